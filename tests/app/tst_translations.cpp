/*
 * Reads a Qt .ts translation file as XML and lists what is wrong with its messages. problems()
 * walks the file once, remembering the current context and source text, and uses arguments() to
 * compare placeholders. It is first tried on small samples wrapped by ts(). Then lupdate refreshes
 * a copy of the committed file, and the same function has to find nothing in it. That works
 * because lupdate marks new texts as unfinished and removed ones as vanished.
 */
#include <QtTest>

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

// Every text the sources mark for translation has a finished Indonesian
// translation that takes the same arguments, and no translation is left over
// from a text the sources no longer have.
namespace {

// Matches %n, %1 to %99 and the localized form such as %L1. In a set, order and repetition do not
// count: "%1 of %2" and "%2 dari %1" both give {%1, %2}.
QSet<QString> arguments(const QString& text)
{
    static const QRegularExpression argument(QStringLiteral("%(n|L?[1-9][0-9]?)"));
    QSet<QString> found;
    for (auto match = argument.globalMatch(text); match.hasNext();)
        found.insert(match.next().captured(0));
    return found;
}

// What is wrong with a .ts file, one line a message.
QStringList problems(const QByteArray& ts)
{
    QStringList found;
    QXmlStreamReader xml(ts);
    // The last values seen on the way. They fit the translation being read because a context's
    // name comes before its messages, and a message's source before its translation.
    QString context, source;
    bool numerus = false;
    // atEnd() also turns true after a parse error, so broken XML ends the loop and is reported
    // below it.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            // Cleared so that a message without a source is not reported under the text of the one
            // before.
            source.clear();
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString where = context + QStringLiteral(": \"") + source + QStringLiteral("\"");
            // Taken before the text is read, since reading moves the reader past this start
            // element and its attributes.
            const auto type = xml.attributes().value(QLatin1String("type")).toString();
            QStringList forms;
            if (numerus) {
                // Each child element is one plural form; the loop ends at the closing translation
                // tag.
                while (xml.readNextStartElement())
                    forms.append(xml.readElementText());
            } else {
                forms.append(xml.readElementText());
            }
            // This case and the unfinished one below skip the checks on the forms, so an
            // unfinished message with an empty text is reported once and not twice.
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) {
                found.append(where + QStringLiteral(" is no longer in the sources"));
                continue;
            }
            if (type == QLatin1String("unfinished")) {
                found.append(where + QStringLiteral(" has no finished translation"));
                continue;
            }
            for (const QString& form : forms) {
                // Empty is tested first, as an empty form would often lack the source's arguments
                // too. For "%n seat(s)" the form "kursi" gives an empty set against {%n} and is
                // reported.
                if (form.isEmpty())
                    found.append(where + QStringLiteral(" has an empty translation"));
                else if (arguments(form) != arguments(source))
                    found.append(where + QStringLiteral(" is translated with other arguments: \"") +
                                 form + QStringLiteral("\""));
            }
        }
    }
    if (xml.hasError())
        found.append(QStringLiteral("unreadable: ") + xml.errorString());
    return found;
}

QByteArray ts(const QByteArray& messages)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" "
           "language=\"id_ID\"><context><name>Screen</name>" +
           messages + "</context></TS>";
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void findsWhatIsWrong_data()
    {
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<int>("count");
        QTest::newRow("finished") << QByteArray("<message><source>Next</source>"
                                                "<translation>Berikutnya</translation></message>")
                                  << 0;
        QTest::newRow("same arguments, other order")
            << QByteArray("<message><source>%1 of %2</source>"
                          "<translation>%2 dari %1</translation></message>")
            << 0;
        // The text is filled in, but the type alone makes the message count as unfinished.
        QTest::newRow("unfinished") << QByteArray("<message><source>Next</source><translation "
                                                  "type=\"unfinished\">Berikutnya</translation>"
                                                  "</message>")
                                    << 1;
        QTest::newRow("gone from the sources")
            << QByteArray("<message><source>Old</source><translation "
                          "type=\"vanished\">Lama</translation></message>")
            << 1;
        QTest::newRow("empty") << QByteArray("<message><source>Next</source>"
                                             "<translation></translation></message>")
                               << 1;
        QTest::newRow("an argument dropped")
            << QByteArray("<message><source>Code sent to %1</source>"
                          "<translation>Kode terkirim</translation></message>")
            << 1;
        QTest::newRow("an argument added")
            << QByteArray("<message><source>Code sent</source>"
                          "<translation>Kode terkirim ke %1</translation></message>")
            << 1;
        QTest::newRow("a plural form without its count")
            << QByteArray("<message numerus=\"yes\"><source>%n seat(s)</source><translation>"
                          "<numerusform>kursi</numerusform></translation></message>")
            << 1;
        QTest::newRow("a plural form with its count")
            << QByteArray("<message numerus=\"yes\"><source>%n seat(s)</source><translation>"
                          "<numerusform>%n kursi</numerusform></translation></message>")
            << 0;
    }

    void findsWhatIsWrong()
    {
        QFETCH(QByteArray, messages);
        QFETCH(int, count);
        const QStringList found = problems(ts(messages));
        // The joined messages are printed on failure, so a wrong count also shows what was found.
        QVERIFY2(found.size() == count, qPrintable(found.join(u'\n')));
    }

    // The committed translations, refreshed from today's sources into a copy.
    void everyMarkedTextIsTranslated()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // lupdate rewrites the file it is given, so it works on a copy and leaves the committed
        // one as it was.
        const QString copy = dir.filePath(QStringLiteral("vantora_id.ts"));
        QVERIFY(QFile::copy(QStringLiteral(VANTORA_SOURCE_DIR "/i18n/vantora_id.ts"), copy));
        // QFile::copy() carries the permissions over, and from a read-only checkout lupdate could
        // not write to the copy.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        lupdate.start(QStringLiteral(VANTORA_LUPDATE),
                      {QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-silent"), QStringLiteral(VANTORA_SOURCE_DIR "/app/src"),
                       QStringLiteral("-ts"), copy});
        // This is also false if lupdate could not be started, so the exit code is looked at only
        // after a finished run.
        QVERIFY(lupdate.waitForFinished(60000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

        QFile refreshed(copy);
        QVERIFY(refreshed.open(QIODevice::ReadOnly));
        const QByteArray text = refreshed.readAll();
        // A file without messages would give no problems and pass, so this makes sure there is
        // something to check.
        QVERIFY(text.contains("<message"));
        const QStringList found = problems(text);
        QVERIFY2(found.isEmpty(),
                 qPrintable(QStringLiteral("run the vantora_app_lupdate target and translate:\n") +
                            found.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
