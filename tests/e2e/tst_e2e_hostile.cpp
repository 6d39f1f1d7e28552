/*
 * Starts the app as a child process against a local stub, replaces chosen replies with huge,
 * endless, slow or senseless ones, and checks that a scripted walk still ends well. The data slots
 * build the replies and scripts with the helpers at the top; the test slots install them in a
 * fresh StubOperator and call play, which writes the settings and script files and hands over to
 * runApp. That returns the exit code, time, peak memory and error output. initTestCase first
 * measures an undisturbed walk, and the later memory checks are relative to its peak, so it must
 * succeed before they mean anything.
 */
#include "BookingLists.h"
#include "StandIn.h"
#include "StubOperator.h"
#include "Trips.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <vector>

// Handed to execve, so the app runs with the same environment as the test.
extern char** environ;

using testing::StubOperator;

// Lets an Answer be stored in a QVariant, which the test data columns and QFETCH need.
Q_DECLARE_METATYPE(StubOperator::Answer)

namespace {
using Replacements = QList<std::pair<QByteArray, StubOperator::Answer>>;
}
// The alias is needed because the comma inside std::pair would split the macro's argument in two.
// The macro specialises a Qt template, so it stands outside the unnamed namespace, which is closed
// before it and opened again after.
Q_DECLARE_METATYPE(Replacements)

namespace {

// The 64-bit type carries through the products below: 4 * GiB is 4294967296, which a 32-bit
// integer cannot hold.
constexpr qint64 MiB = 1024 * 1024;
constexpr qint64 GiB = 1024 * MiB;
constexpr rlim_t ADDRESS_SPACE = 4 * GiB;
// How far past a sane walk's peak a hostile one may go. AddressSanitizer
// keeps up to 256 MiB of freed memory in quarantine on top.
#ifdef __SANITIZE_ADDRESS__
constexpr qint64 PEAK_ALLOWANCE_KIB = 512 * 1024;
#else
// Counted in KiB, like the peak it is added to: 256 * 1024 KiB are 256 MiB.
constexpr qint64 PEAK_ALLOWANCE_KIB = 256 * 1024;
#endif

// One run of the app as its own process, measured from outside.
struct Run
{
    // Stays -1 when the child could not be forked, and is set to -1 when a signal ended it, so a
    // crash or a kill cannot pass for a clean exit.
    int exitCode = -1;
    qint64 ms = 0;
    qint64 peakKiB = 0;
    QString errors;
};

// Blocks the caller until the child has ended, but keeps this thread's event loop running
// meanwhile. A child still running after limitMs is killed, and the error text then says so.
Run runApp(const QStringList& arguments, const QString& errorFile, int limitMs)
{
    // Owns the bytes that argv points to. The list is complete before the first pointer is taken
    // and must stay unchanged until execve.
    std::vector<QByteArray> words{QByteArrayLiteral(VANTORA_APP_PATH)};
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    // execve finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    // Converted before the fork, so that the child needs no Qt call and no heap allocation between
    // fork and execve.
    const QByteArray errorPath = errorFile.toLocal8Bit();
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open("/dev/null", O_WRONLY);
        const int err = open(errorPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Leaves with _exit, not exit, so the child neither runs the test's exit handlers nor
        // flushes its copied output buffers. Code 126 reports a failed preparation and 127 a
        // failed start, as shells do.
        if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
            _exit(126);
#ifndef __SANITIZE_ADDRESS__
        // A child that breaks its limits all the same must not take the
        // machine with it: past this much address space it fails instead.
        // (AddressSanitizer reserves terabytes for its shadow, so not there.)
        const rlimit space{ADDRESS_SPACE, ADDRESS_SPACE};
        // The limit survives execve and so holds for the app. Soft and hard limit are the same, so
        // an app without privileges cannot raise it again.
        if (setrlimit(RLIMIT_AS, &space) != 0)
            _exit(126);
#endif
        execve(argv[0], argv.data(), environ);
        // Reached only when execve fails, since on success it does not return.
        _exit(127);
    }
    Run run;
    if (pid < 0)
        return run;

    // The stub answers on this thread, so the loop keeps turning while the
    // child runs; wait4 gives that child's own peak memory.
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    bool killed = false;
    // Runs every 5 ms on this thread, between the stub's own events. A blocking wait here would
    // keep the stub from answering, and the app would wait for it in turn.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        int status = 0;
        rusage usage{};
        // With WNOHANG the call returns 0 while the child runs and its pid once it has ended. That
        // also reaps it, so this branch is entered once and then leaves the loop.
        if (wait4(pid, &status, WNOHANG, &usage) == pid) {
            run.ms = clock.elapsed();
            // Linux gives ru_maxrss in KiB, so no conversion is needed.
            run.peakKiB = usage.ru_maxrss;
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            loop.quit();
        } else if (!killed && clock.elapsed() > limitMs) {
            // The kill does not end the loop: a later tick collects the dead child with its time
            // and memory. The flag keeps the signal from being sent twice.
            kill(pid, SIGKILL);
            killed = true;
        }
    });
    poll.start(5);
    loop.exec();
    // Read only after the child has ended, when everything it wrote is in the file.
    QFile errors(errorFile);
    if (errors.open(QIODevice::ReadOnly))
        run.errors = QString::fromUtf8(errors.readAll());
    if (killed)
        run.errors += QStringLiteral("\n(killed after %1 ms)").arg(limitMs);
    return run;
}

// PNG stores its numbers with the highest byte first: 30000 is 0x7530 and becomes 00 00 75 30.
QByteArray bigEndian(quint32 value)
{
    const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

// A chunk is its length, type, data and checksum. The checksum covers type and data but not the
// length, hence the joined copy; the length counts the data alone.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    const QByteArray typed = type + data;
    const auto crc =
        crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()));
    return bigEndian(quint32(data.size())) + typed + bigEndian(quint32(crc));
}

const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);

QByteArray pngHeader(quint32 width, quint32 height, char depth, char colour)
{
    // The header data is 13 bytes: 4 for the width, 4 for the height, one each for depth and
    // colour, and three zeros for compression, filter and interlace method.
    return pngChunk("IHDR", bigEndian(width) + bigEndian(height) + QByteArray(1, depth) +
                                QByteArray(1, colour) + QByteArray(3, '\0'));
}

// A whole, valid black picture of side by side pixels, in one bit or eight
// bits of grey a pixel: about a thousandth of its size in bytes.
QByteArray blackPng(int side, int depth)
{
    z_stream stream{};
    deflateInit(&stream, Z_BEST_SPEED);
    // One filter byte, then the pixels rounded up to whole bytes. For 30000 pixels of one bit that
    // is 1 + 3750 = 3751 bytes, for 5000 of eight bits 1 + 5000 = 5001. Zeros serve for both
    // parts: filter type none, and black in grey.
    QByteArray row(1 + (qsizetype(side) * depth + 7) / 8, '\0');
    QByteArray packed;
    char out[64 * 1024];
    // The same row is fed in again for every line, so the unpacked picture, about 107 MiB for a
    // side of 30000 at one bit, is never held in memory. The side must be at least 1, as the
    // stream is finished with the last row.
    for (int y = 0; y < side; ++y) {
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = uInt(row.size());
        // Z_FINISH may come only with the last row; it makes deflate write the end of the stream
        // and its checksum.
        const int flush = y + 1 == side ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled buffer may mean that more output is waiting, so deflate is called
        // again until it leaves room. By then it has taken in the whole row, and next_in can be
        // set afresh.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out);
            stream.avail_out = sizeof out;
            deflate(&stream, flush);
            packed.append(out, qsizetype(sizeof out - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    // Colour type 0 is grey. The packed rows go into a single IDAT chunk, and an empty IEND closes
    // the file.
    return pngSignature + pngHeader(quint32(side), quint32(side), char(depth), 0) +
           pngChunk("IDAT", packed) + pngChunk("IEND", {});
}

// The banner list with its first address replaced.
std::function<QByteArray(const QByteArray&)> firstBanner(const QString& address)
{
    // Captures the address by value, because the function is called long after firstBanner has
    // returned. The other banners keep their addresses, so they can still load and show that one
    // bad entry does not cost the rest.
    return [address](const QByteArray& body) {
        QJsonObject reply = QJsonDocument::fromJson(body).object();
        QJsonArray urls = reply.value(u"bannerUrl").toArray();
        // An empty list has no first entry to assign to, so it passes through without a banner.
        if (!urls.isEmpty())
            urls[0] = address;
        reply[u"bannerUrl"] = urls;
        return QJsonDocument(reply).toJson(QJsonDocument::Compact);
    };
}

// Every pay-now method with its logo at `address`.
std::function<QByteArray(const QByteArray&)> everyLogo(const QString& address)
{
    // The body is an array at its top level here, unlike the banner reply, which is an object
    // holding one.
    return [address](const QByteArray& body) {
        QJsonArray methods = QJsonDocument::fromJson(body).array();
        for (qsizetype i = 0; i < methods.size(); ++i) {
            QJsonObject method = methods[i].toObject();
            method[u"image"] = address;
            // toObject gave a copy, so the changed method has to be put back into the array.
            methods[i] = method;
        }
        return QJsonDocument(methods).toJson(QJsonDocument::Compact);
    };
}

// For replies that should stay realistic but for one detail: the function receives a body and
// returns the one to send in its place.
StubOperator::Answer rewritten(std::function<QByteArray(const QByteArray&)> rewrite)
{
    StubOperator::Answer answer;
    answer.kind = StubOperator::Answer::Rewritten;
    answer.rewrite = std::move(rewrite);
    return answer;
}

// Holds only a recipe: the opening bytes, one filler character and a length. An answer of several
// GiB therefore takes no memory to describe here.
StubOperator::Answer endless(const QByteArray& opening, char filler, qint64 length,
                             const QByteArray& type = "application/json")
{
    StubOperator::Answer answer;
    answer.kind = StubOperator::Answer::Endless;
    answer.opening = opening;
    answer.filler = filler;
    answer.length = length;
    answer.type = type;
    return answer;
}

// The script pieces end with a line break so that they can be joined in any number. This one stops
// right after the tap, because what appears next, a dialog or the list, depends on the reply being
// tested.
const QString toMyBookings = QStringLiteral("wait mainMenu 20\n"
                                            "tap profileBtn\n"
                                            "wait main/myProfile\n"
                                            "tap myOrderBtn\n");
// The connection-lost dialog closes and the screen below answers again.
const QString connectionLost = QStringLiteral("wait-popup dialog 20\n"
                                              "expect textHeader Connetion lost\n"
                                              "expect textMessage Please make sure you have an "
                                              "internet connection and try again.\n"
                                              "tap okBtn\n");
// Reaching the profile screen shows that the menu still reacts to taps, beyond being drawn.
const QString menuStillWorks = QStringLiteral("wait mainMenu 20\n"
                                              "expect textWelcome Welcome, Dewi Lestari\n"
                                              "tap profileBtn\n"
                                              "wait main/myProfile\n");
// The scripts below are built from this one in turn. Globals of one source file are initialised
// from top to bottom, so their order must be kept.
const QString toSchedule = testing::toBlokMToPasteurDepartures(QStringLiteral("day +1\n"), 2);
const QString toPassengerData = toSchedule + QStringLiteral("tap-text 16:00\n"
                                                            "tap-text 19:30\n"
                                                            "tap nextBtn\n"
                                                            "wait main/order/seat\n"
                                                            "tap seat7\n"
                                                            "tap nextBtn\n"
                                                            "tap seat8\n"
                                                            "tap nextBtn\n"
                                                            "wait main/order/enterPassengerData\n");
const QString toPaymentMethod =
    toPassengerData + QStringLiteral("tap nextBtn\n"
                                     "wait main/order/paymentMethod 20\n");

// The body is sent whatever the app asked for, in contrast to rewritten, which works from a body
// it is given.
StubOperator::Answer fixed(const QByteArray& body)
{
    StubOperator::Answer answer;
    answer.kind = StubOperator::Answer::Fixed;
    answer.body = body;
    return answer;
}

// A refusal whose text is `size` bytes of words.
StubOperator::Answer refusalOf(qsizetype size)
{
    QByteArray text;
    // Whole sentences are added until the size is reached, so the text can run over by less than
    // one sentence. The number is the length so far: "Seat 0", then "Seat 26", as the first
    // sentence has 26 characters.
    while (text.size() < size)
        text += "Seat " + QByteArray::number(text.size()) + " is no longer free. ";
    // The words contain no quote, backslash or control character, so they can stand in the JSON
    // string without escaping.
    return fixed(R"({"errorMessage":")" + text + R"("})");
}

// The departures of the schedule query, each put through `change`.
StubOperator::Answer departures(std::function<void(QJsonObject&)> change)
{
    // The change is captured by value, since it is called after departures has returned.
    return rewritten([change](const QByteArray& body) {
        QJsonObject reply = QJsonDocument::fromJson(body).object();
        // A reply without departures is passed on unchanged, byte for byte, so that other queries
        // to the same path keep their answers.
        if (!reply.contains(u"manifests"))
            return body;
        QJsonArray list = reply.value(u"manifests").toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            QJsonObject departure = list[i].toObject();
            change(departure);
            // Both levels are copies: the departure goes back into the list here, and the list
            // into the reply below. Without either step the change would be lost.
            list[i] = departure;
        }
        reply[u"manifests"] = list;
        return QJsonDocument(reply).toJson(QJsonDocument::Compact);
    });
}

// One paid booking of one seat that may be moved, as the list sends it.
const QByteArray onePaidBooking =
    R"({"bookingStatus":[2],"bookingTime":["2026-12-30 10:00:00"],)"
    R"("shelterDepartureName":["Blok M"],"shelterDestinationName":["Pasteur"],)"
    R"("bookingQuantity":[1],"bookingId":[901],"canReschedule":[1],"canRefund":[1],)"
    R"("payment":[]})";

// Opens the first row of the paid list, so it needs a paid booking that may be moved, as
// onePaidBooking gives. It ends before the last tap on nextBtn, which the data row makes itself to
// check what comes of it.
const QString toRescheduleSummary =
    toMyBookings + QStringLiteral("wait main/myOrder 20\n"
                                  "tap statusBtn\n"
                                  "wait-popup bookingStatus\n"
                                  "tap paidBtn\n"
                                  "wait main/myOrder\n"
                                  "tap bookingRow0\n"
                                  "wait main/myOrder/detail\n"
                                  "tap rescheduleBtn\n"
                                  "wait main/myOrder/reschedule/termsAndConditions\n"
                                  "drag textTitle 0 -600 300\n"
                                  "sleep 600\n"
                                  "tap checkBoxBtn\n"
                                  "tap nextBtn\n"
                                  "wait main/myOrder/reschedule/route\n"
                                  "tap dateBtn\n"
                                  "wait-popup calender\n"
                                  "day +5\n"
                                  "tap setBtn\n"
                                  "wait main/myOrder/reschedule/route\n"
                                  "tap cityBtn\n"
                                  "wait-popup itemList\n"
                                  "tap-text Jakarta\n"
                                  "wait main/myOrder/reschedule/route\n"
                                  "tap-text Departure Location\n"
                                  "wait-popup itemList\n"
                                  "tap-text Blok M\n"
                                  "wait main/myOrder/reschedule/route\n"
                                  "tap routeBtn\n"
                                  "wait-popup itemList\n"
                                  "tap-text Blok M - Pasteur\n"
                                  "wait main/myOrder/reschedule/route\n"
                                  "tap nextBtn\n"
                                  "wait main/myOrder/reschedule/schedule\n"
                                  "tap-text 10:00\n"
                                  "tap-text 13:00\n"
                                  "tap nextBtn\n"
                                  "wait main/myOrder/reschedule/seat\n"
                                  "tap seat5\n"
                                  "tap seat6\n"
                                  "tap nextBtn\n"
                                  "wait main/myOrder/reschedule/enterPassengerData\n");

// Ids count from 1 and codes from 100: for i = 1 the bank has id 2, code 101 and the name "Bank
// 2". The script for the long bank list relies on this numbering.
QByteArray manyBanks(int count)
{
    QJsonArray banks;
    for (int i = 0; i < count; ++i)
        banks.append(QJsonObject{{"id", i + 1},
                                 {"bankCode", QString::number(100 + i)},
                                 {"bankName", QStringLiteral("Bank %1").arg(i + 1)}});
    return QJsonDocument(QJsonObject{{"errorCode", 0}, {"errorMessage", ""}, {"refund", banks}})
        .toJson(QJsonDocument::Compact);
}

// Carries on where toMyBookings stops, so it has to be joined after that and does not work by
// itself.
const QString toTheBankList = QStringLiteral("wait main/myOrder 20\n"
                                             "tap statusBtn\n"
                                             "wait-popup bookingStatus\n"
                                             "tap paidBtn\n"
                                             "wait main/myOrder\n"
                                             "tap bookingRow0\n"
                                             "wait main/myOrder/detail\n"
                                             "tap refundBtn\n"
                                             "wait main/myOrder/refund/terms\n"
                                             "drag contentMc 0 -600 300\n"
                                             "sleep 600\n"
                                             "tap checkBoxBtn\n"
                                             "tap nextBtn\n"
                                             "wait main/myOrder/refund/method 20\n"
                                             "tap-text Bank Transfer\n"
                                             "tap nextBtn\n"
                                             "wait main/myOrder/refund/bank\n"
                                             "tap selectBankBtn\n"
                                             "wait main/myOrder/refund/selectBank 20\n");

} // namespace

// The real app, as its own process, against an operator that answers every
// request sanely but one. Whatever that one answer is, the app neither
// freezes nor swells, shows no success for it, and can be used on.
class TestE2eHostile : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::StandIn> server;
    quint16 standInPort = 0;
    // Both pictures are packed once in initTestCase and reused by all rows, which saves
    // compressing them for each one.
    QByteArray hugePicture;
    QByteArray largePicture;
    // Set by initTestCase from the undisturbed walk; later peaks may exceed it by
    // PEAK_ALLOWANCE_KIB.
    qint64 sanePeakKiB = 0;

    struct Played
    {
        Run run;
        // Counts the files left in the storage folder once the known ones are taken off.
        int cachedBanners = 0;
    };

    // Runs one script in a new folder with its own settings. If the preparation fails the result
    // is a default Played, whose exit code of -1 fails the caller's first check.
    Played play(StubOperator& stub, const QString& script, double deadlineSeconds = 4,
                qint64 maxReplyBytes = 0)
    {
        // A new folder for each run, so banners cached by an earlier one are not counted. It is
        // removed on return, after runApp has seen the child end.
        QTemporaryDir dir;
        const QString storage = dir.filePath(QStringLiteral("storage"));
        QDir().mkpath(storage);
        if (!testing::StandIn::signInDemoCustomer(storage))
            return {};
        const net::Setup setup = server->setup();
        QFile settings(dir.filePath(QStringLiteral("settings.json")));
        QFile drive(dir.filePath(QStringLiteral("script.drive")));
        if (!settings.open(QIODevice::WriteOnly) || !drive.open(QIODevice::WriteOnly))
            return {};
        QJsonObject values{
            {"HOST_NAME", stub.origin()},
            {"clientId", setup.clientId},
            {"clientSecret", setup.clientSecret},
            {"servicePhoneNumber", setup.servicePhoneNumber},
            {"requestDeadlineSeconds", deadlineSeconds},
        };
        // Zero means not given: the setting is then left out of the file and the app's own value
        // applies. A double holds sizes such as 64 MiB exactly.
        if (maxReplyBytes > 0)
            values[u"maxReplyBytes"] = double(maxReplyBytes);
        settings.write(QJsonDocument(values).toJson());
        // Both files are closed before the app starts, as written data may otherwise still sit in
        // QFile's buffer when the app reads them.
        settings.close();
        drive.write(script.toUtf8());
        drive.close();
        Played played;
        // The limit of 60 seconds is twice what the slots accept. A run of 40 seconds thus still
        // ends by itself and is reported as too slow, with its real time; a longer one is killed.
        played.run =
            runApp({QStringLiteral("--settings"), settings.fileName(), QStringLiteral("--storage"),
                    storage, QStringLiteral("--drive"), drive.fileName()},
                   dir.filePath(QStringLiteral("errors.txt")), 60000);
        // Less the session file and the kept tickets.
        QStringList files = QDir(storage).entryList(QDir::Files);
        // Removing a name that is not there does nothing, so a run that kept no tickets is counted
        // correctly too.
        files.removeAll(QStringLiteral("mobile20"));
        files.removeAll(QStringLiteral("tickets.json"));
        played.cachedBanners = int(files.size());
        return played;
    }

    // The pictures are offered in every row of oneHostileAnswer, but matter only where the banner
    // list points to them. The endless one announces a chunk of 0x7fffffff bytes, the largest
    // length PNG allows, so a decoder has no early end of data to expect.
    void serveHostilePictures(StubOperator& stub)
    {
        // A picture header, then bytes without end.
        stub.replace("/hostile/endless.png", endless(pngSignature + pngHeader(1000, 1000, 8, 2) +
                                                         bigEndian(0x7fffffff) + "IDAT",
                                                     '\0', 8 * GiB, "image/png"));
        // Leaves kind at its default and sets just the type and body.
        StubOperator::Answer huge;
        huge.type = "image/png";
        huge.body = hugePicture;
        stub.replace("/hostile/huge.png", huge);
        // The copy keeps the image type, so only the body has to be exchanged.
        StubOperator::Answer large = huge;
        large.body = largePicture;
        stub.replace("/hostile/large.png", large);
    }

private slots:
    void initTestCase()
    {
        server = std::make_unique<testing::StandIn>();
        QVERIFY(server->isRunning());
        standInPort = quint16(QUrl(server->setup().HOST_NAME).port());
        // 900 million pixels, about 107 MiB at one bit each, and 3.6 billion bytes if a decoder
        // spends four bytes a pixel.
        hugePicture = blackPng(30000, 1);
        // Small enough for Qt's own allocation limit to let it through.
        largePicture = blackPng(5000, 8);
        // Keeps the files themselves small, so that what these rows test is the size after
        // decoding and not the transfer.
        QVERIFY(hugePicture.size() < 4 * MiB && largePicture.size() < 4 * MiB);

        // The same walk against a sane operator, for the memory it takes.
        StubOperator stub(standInPort);
        // Must run before the data rows, because the peak taken here is the base for all their
        // memory checks.
        const Played sane = play(stub, toMyBookings + "wait main/myOrder 20\n");
        QVERIFY2(sane.run.exitCode == 0, qPrintable(sane.run.errors));
        // Two cached files is the normal count. Rows that spoil one banner therefore expect 1, and
        // rows that leave the banners alone expect 2.
        QCOMPARE(sane.cachedBanners, 2);
        sanePeakKiB = sane.run.peakKiB;
        qInfo("a sane walk: %lld ms, peak %lld MiB", sane.run.ms, sane.run.peakKiB / 1024);
    }

    void cleanupTestCase() { server.reset(); }

    // An empty watched or untouched path switches that check off for the row, and sentAtMost is
    // then not looked at.
    void oneHostileAnswer_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<StubOperator::Answer>("answer");
        QTest::addColumn<double>("deadline");
        QTest::addColumn<QString>("script");
        // Of the answer to `watched`, at most this much is ever sent: the
        // app gave it up early.
        QTest::addColumn<QByteArray>("watched");
        QTest::addColumn<qint64>("sentAtMost");
        // A path the app must never ask for.
        QTest::addColumn<QByteArray>("untouched");
        QTest::addColumn<int>("cachedBanners");

        // Well under the 1 GiB sent, yet loose enough for the kernel's socket
        // buffers and a loaded machine's delay before the app lets go.
        const qint64 givenUp = 256 * MiB;
        const QByteArray bookings = "/mobile/customer/booking";
        const QByteArray banners = "/mobile/apps/banner";
        // An opening bracket followed by spaces is the start of valid JSON that never gets any
        // further, so a parser finds no mistake to stop at. The app has to give up by size or
        // time, before a quarter of the 1 GiB is sent.
        QTest::newRow("booking list of 1 GiB") << bookings << endless("[", ' ', GiB) << 4.0
                                               << toMyBookings + connectionLost +
                                                      "wait main/myOrder\n"
                                                      "tap statusBtn\n"
                                                      "wait-popup bookingStatus\n"
                                               << bookings << givenUp << QByteArray() << 2;

        // 100000 bytes at one a second would take more than 27 hours. Something keeps arriving, so
        // a limit on silence alone would not end it; the whole request needs a deadline, 3 seconds
        // in this row.
        StubOperator::Answer trickle;
        trickle.kind = StubOperator::Answer::Trickle;
        trickle.opening = "[";
        trickle.length = 100000;
        trickle.trickleMs = 1000;
        QTest::newRow("booking list a byte a second")
            << bookings << trickle << 3.0
            << toMyBookings + connectionLost +
                   "wait main/myOrder\n"
                   "tap statusBtn\n"
                   "wait-popup bookingStatus\n"
            << bookings << qint64(100) << QByteArray() << 2;

        // The walk ends on the splash screen: without a token the customer's details must not be
        // asked for, and no banner is cached, hence the 0.
        QTest::newRow("token of 1 GiB")
            << QByteArray("/oauth/token") << endless(R"({"access_token":")", 'a', GiB) << 4.0
            << connectionLost + "wait splashScreen\n"
            << QByteArray("/oauth/token") << givenUp << QByteArray("/mobile/customer/detail") << 0;

        // Reading /dev/zero never reaches an end, so an app that opened the address as a local
        // file would hang or fill its memory. The stub would see no request, so the run itself and
        // the cached count have to show it.
        QTest::newRow("banner file:///dev/zero")
            << banners << rewritten(firstBanner("file:///dev/zero")) << 4.0 << menuStillWorks
            << QByteArray() << qint64(0) << QByteArray() << 1;

        // The same device without a scheme, for code that takes a bare path for a file name.
        QTest::newRow("banner in a local path")
            << banners << rewritten(firstBanner("/dev/zero")) << 4.0 << menuStillWorks
            << QByteArray() << qint64(0) << QByteArray() << 1;

        // The banners are untouched in this row, so both are cached. The script goes on past the
        // payment methods to show that a logo that fails does not block the choice.
        QTest::newRow("logo file:///dev/zero")
            << QByteArray("/mobile/payment/method") << rewritten(everyLogo("file:///dev/zero"))
            << 4.0
            << toPaymentMethod + "tap-text ATM Transfer\n"
                                 "tap nextBtn\n"
                                 "wait main/order/termsAndConditions\n"
            << QByteArray() << qint64(0) << QByteArray() << 2;

        // {stub} is filled in by oneHostileAnswer, as the stub and its port do not exist yet when
        // the rows are built.
        QTest::newRow("endless picture")
            << banners << rewritten(firstBanner("{stub}/hostile/endless.png")) << 4.0
            << menuStillWorks << QByteArray("/hostile/endless.png") << givenUp << QByteArray() << 1;

        // The transfer is short and complete, so nothing is watched. The memory peak and the
        // cached count tell whether the picture was refused.
        QTest::newRow("picture of 30000 by 30000 pixels")
            << banners << rewritten(firstBanner("{stub}/hostile/huge.png")) << 4.0 << menuStillWorks
            << QByteArray() << qint64(0) << QByteArray() << 1;

        QTest::newRow("picture of 5000 by 5000 pixels")
            << banners << rewritten(firstBanner("{stub}/hostile/large.png")) << 4.0
            << menuStillWorks << QByteArray() << qint64(0) << QByteArray() << 1;

        // A name of this machine that leads to loopback, yet by its name is
        // another host: were it fetched, the stub would see the request.
        const QString name = QHostInfo::localHostName();
        const QList<QHostAddress> addresses = QHostInfo::fromName(name).addresses();
        // The row exists only where the machine's name leads to loopback; elsewhere the request
        // would not reach the stub and its count would prove nothing. The test for an empty list
        // comes before first(), which needs an entry.
        if (!name.isEmpty() && !addresses.isEmpty() && addresses.first().isLoopback() &&
            name.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
            QTest::newRow("banner over plain http to another host")
                << banners
                << rewritten(
                       firstBanner("http://" + name + ":{port}/static/image/banner/plain.jpg"))
                << 4.0 << menuStillWorks << QByteArray() << qint64(0)
                << QByteArray("/static/image/banner/plain.jpg") << 1;
    }

    // Answers that make no sense take the failure path: a refusal of any
    // length closes, an amount that cannot be read is no free booking and no
    // payment step, a departure that cannot be read is not offered.
    void nonsenseTakesTheFailurePath_data()
    {
        QTest::addColumn<Replacements>("replacements");
        QTest::addColumn<QString>("script");
        // A path the app must never ask for.
        QTest::addColumn<QByteArray>("untouched");

        const QByteArray bookings = "/mobile/customer/booking";
        // Opening the status popup shows that the screen under the closed dialog takes taps again.
        const QString listStillWorks = QStringLiteral("wait main/myOrder\n"
                                                      "tap statusBtn\n"
                                                      "wait-popup bookingStatus\n");
        // Four rows combine two lengths with the ways to close the dialog: the button for both,
        // the back key for the short text and Escape for the long one.
        QTest::newRow("refusal of 18 KB, OK")
            << Replacements{{bookings, refusalOf(18 * 1024)}}
            << toMyBookings + "wait-popup dialog 20\ntap okBtn\n" + listStillWorks << QByteArray();
        QTest::newRow("refusal of 18 KB, back key")
            << Replacements{{bookings, refusalOf(18 * 1024)}}
            << toMyBookings + "wait-popup dialog 20\nkey Back\n" + listStillWorks << QByteArray();
        QTest::newRow("refusal of 1 MB, OK")
            << Replacements{{bookings, refusalOf(1024 * 1024)}}
            << toMyBookings + "wait-popup dialog 20\ntap okBtn\n" + listStillWorks << QByteArray();
        QTest::newRow("refusal of 1 MB, Escape")
            << Replacements{{bookings, refusalOf(1024 * 1024)}}
            << toMyBookings + "wait-popup dialog 20\nkey Escape\n" + listStillWorks << QByteArray();

        // The total is an object where a number belongs, while the rest of the reply is in order.
        // Code that falls back to 0 for it would offer a free booking, so the script checks that
        // "IDR 0" is absent and that the walk still leads to the payment methods.
        QTest::newRow("promo with a total to pay that cannot be read")
            << Replacements{{"/mobile/manifest/voucher/check",
                             fixed(
                                 R"({"promoValid":"1","totalDiscount":50000,"totalPayment":{"v":0}})")}}
            << toPassengerData + "drag textRoute 0 -400 300\n"
                                 "sleep 400\n"
                                 "tap addPromoCodeBtn\n"
                                 "type textPromoCode HEMAT20\n"
                                 "tap applyPromoCodeBtn\n"
                                 "wait-popup dialog 20\n"
                                 "expect textHeader Vantora error(200)\n"
                                 "tap okBtn\n"
                                 "wait main/order/enterPassengerData\n"
                                 "absent IDR 0\n"
                                 "tap nextBtn\n"
                                 "wait main/order/paymentMethod 20\n"
            << QByteArray();

        // An ordered comparison with NaN is false, whichever way round, so a plain test of the
        // amount against zero may let it through. The script looks for a missing payment button,
        // and the untouched path shows that the payment step was not begun.
        QTest::newRow("reschedule leaving NaN to pay")
            << Replacements{{bookings, fixed(onePaidBooking)},
                            {"/mobile/manifest/reschedule",
                             fixed(R"({"errorCode":"0","booking":{"bookingId":"902"},)"
                                   R"("payment":{"insufficientPayment":"NaN"}})")}}
            << toRescheduleSummary + "tap nextBtn\n"
                                     "wait-popup dialog 20\n"
                                     "tap okBtn\n"
                                     "wait main/myOrder 20\n"
                                     "absent Continue to payment\n"
            << QByteArray("/mobile/manifest/check");

        // Spoils two departures in different fields. The first must vanish for its price although
        // its time is fine; the second may appear neither under its old time nor under the
        // impossible one.
        QTest::newRow("departures at a price of -1 and at 25:61")
            << Replacements{{"/mobile/manifest/picker", departures([](QJsonObject& departure) {
                                 // Read before anything is changed, so both conditions look at the
                                 // time the server sent. It carries seconds as well, hence the
                                 // comparison of the beginning only.
                                 const QString time = departure.value(u"departureTime").toString();
                                 if (time.startsWith(QLatin1String("16:00")))
                                     departure[u"price"] = -1;
                                 if (time.startsWith(QLatin1String("19:30")))
                                     departure[u"departureTime"] = QStringLiteral("25:61:00");
                             })}}
            << toSchedule + "absent 16:00\n"
                            "absent 25:61\n"
                            "absent 19:30\n"
                            "tap backBtn\n"
                            "wait main/order/route\n"
            << QByteArray();
    }

    void nonsenseTakesTheFailurePath()
    {
        QFETCH(Replacements, replacements);
        QFETCH(QString, script);
        QFETCH(QByteArray, untouched);
        StubOperator stub(standInPort);
        // All replacements are in place before the app starts, so already its first request can
        // meet one.
        for (const auto& [path, answer] : replacements)
            stub.replace(path, answer);
        const Played played = play(stub, script);
        qInfo("%lld ms, peak %lld MiB", played.run.ms, played.run.peakKiB / 1024);
        // The exit code covers every line of the script, as a failed step ends the run with
        // another code. The app's error output is printed to tell which step it was.
        QVERIFY2(played.run.exitCode == 0, qPrintable(played.run.errors));
        QVERIFY2(played.run.ms < 30000, qPrintable(QString::number(played.run.ms)));
        if (!untouched.isEmpty())
            QCOMPARE(stub.requests(untouched), 0);
    }

    void oneHostileAnswer()
    {
        QFETCH(QByteArray, path);
        QFETCH(StubOperator::Answer, answer);
        QFETCH(double, deadline);
        QFETCH(QString, script);
        QFETCH(QByteArray, watched);
        QFETCH(qint64, sentAtMost);
        QFETCH(QByteArray, untouched);
        QFETCH(int, cachedBanners);

        // A new stub for each row, so the counts of requests and sent bytes belong to this run
        // alone.
        StubOperator stub(standInPort);
        serveHostilePictures(stub);
        if (answer.rewrite) {
            // A copy of the row's own function is needed, because the member is about to be
            // overwritten with a wrapper that calls it.
            const auto inner = answer.rewrite;
            const QByteArray origin = stub.origin().toUtf8();
            const QByteArray port = QByteArray::number(stub.port());
            // Fills in the address once the stub has its port: "{stub}/hostile/huge.png" becomes
            // the stub's origin followed by that path. The replacement runs on the rewritten body,
            // since the marks are put in by the inner function.
            answer.rewrite = [inner, origin, port](const QByteArray& body) {
                return inner(body).replace("{stub}", origin).replace("{port}", port);
            };
        }
        stub.replace(path, answer);

        const Played played = play(stub, script, deadline);
        qInfo("%lld ms, peak %lld MiB", played.run.ms, played.run.peakKiB / 1024);
        QVERIFY2(played.run.exitCode == 0, qPrintable(played.run.errors));
        QVERIFY2(played.run.ms < 30000, qPrintable(QString::number(played.run.ms)));
        // Bounded by the limits, not by what the server sends.
        QVERIFY2(played.run.peakKiB < sanePeakKiB + PEAK_ALLOWANCE_KIB,
                 qPrintable(QStringLiteral("peak %1 MiB, a sane walk %2 MiB")
                                .arg(played.run.peakKiB / 1024)
                                .arg(sanePeakKiB / 1024)));
        if (!watched.isEmpty()) {
            // Without this check an app that never asked for the path would pass the next one with
            // 0 bytes sent.
            QVERIFY(stub.requests(watched) >= 1);
            QVERIFY2(stub.sent(watched) <= sentAtMost,
                     qPrintable(QString::number(stub.sent(watched))));
        }
        if (!untouched.isEmpty())
            QCOMPARE(stub.requests(untouched), 0);
        // A refused picture is not cached as if it had loaded.
        QCOMPARE(played.cachedBanners, cachedBanners);
    }

    // A deployment that lets replies be long: a list far longer than any
    // screen shows is cut, shown at once, and the app goes on working.
    void aHugeListIsCutAndTheAppGoesOn_data()
    {
        // Both lists are well-formed and only long, so unlike in the other slots the app has to
        // show them and not report a failure.
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("script");
        // The first row must open as booking 1 and the status popup must still come up after going
        // back, so the walk covers the list both before and after a detail screen.
        QTest::newRow("100,000 bookings")
            << QByteArray("/mobile/customer/booking")
            << testing::bookingList(100000, 0, QStringLiteral("Blok M"), QStringLiteral("Pasteur"))
            << toMyBookings + "wait main/myOrder 20\n"
                              "expect textRoute Route: Blok M - Pasteur\n"
                              "tap bookingRow0\n"
                              "wait main/myOrder/detail\n"
                              "expect textBookingId 1\n"
                              "tap backBtn\n"
                              "wait main/myOrder\n"
                              "tap statusBtn\n"
                              "wait-popup bookingStatus\n";
        // Buttons count from 0 and names from 1, so bankBtn1 is "Bank 2". Finding that text on the
        // form afterwards shows that the right entry was taken over.
        QTest::newRow("10,000 banks")
            << QByteArray("/mobile/manifest/refund/bank") << manyBanks(10000)
            << toMyBookings + toTheBankList +
                   "tap bankBtn1\n"
                   "tap nextBtn\n"
                   "wait main/myOrder/refund/bank\n"
                   "tap-text Bank 2\n"
                   "wait main/myOrder/refund/selectBank\n";
    }

    void aHugeListIsCutAndTheAppGoesOn()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, script);
        StubOperator stub(standInPort);
        stub.replace(path, fixed(body));
        // The deadline is raised to 20 seconds and the reply limit to 64 MiB, so that neither cuts
        // the long reply short and the handling of the list itself is tested.
        const Played played = play(stub, script, 20, 64 * MiB);
        qInfo("reply of %lld KiB: %lld ms, peak %lld MiB", qint64(body.size() / 1024),
              played.run.ms, played.run.peakKiB / 1024);
        QVERIFY2(played.run.exitCode == 0, qPrintable(played.run.errors));
        // Exactly one request: coming back from the detail or bank form must not fetch the long
        // list again.
        QCOMPARE(stub.requests(path), 1);
        QVERIFY2(played.run.ms < 30000, qPrintable(QString::number(played.run.ms)));
        // The same allowance as for the hostile answers, so a long list may not cost more memory
        // than a refused one.
        QVERIFY2(played.run.peakKiB < sanePeakKiB + PEAK_ALLOWANCE_KIB,
                 qPrintable(QStringLiteral("peak %1 MiB, a sane walk %2 MiB")
                                .arg(played.run.peakKiB / 1024)
                                .arg(sanePeakKiB / 1024)));
    }
};

// The windows belong to the child process; this one needs only an event loop for the stub and the
// polling timer.
QTEST_GUILESS_MAIN(TestE2eHostile)
#include "tst_e2e_hostile.moc"
