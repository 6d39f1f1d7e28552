#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QTranslator>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace platform {

class Storage;

// The language of the app's own texts and of the dates, amounts and times it
// forms: the customer's choice, kept in the app's storage, or else the phone's.
// Texts sent to the server never go through it.
class Language : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LanguageController)
    QML_UNCREATABLE("Owned by the application root")
    Q_PROPERTY(QString code READ code NOTIFY changed)
public:
    enum Code { English, Indonesian };
    Q_ENUM(Code)

    static inline const QString FILE_NAME = QStringLiteral("language");

    // Reads the stored choice; without one, follows `system`.
    explicit Language(Storage* storage, const QLocale& system = QLocale::system(),
                      QObject* parent = nullptr);
    ~Language() override;

    Code current() const { return m_current; }
    // "en" or "id".
    QString code() const { return codeOf(m_current); }
    QLocale locale() const { return localeOf(m_current); }

    // Switches now and keeps the choice; "" on success, else why the choice
    // could not be kept (the switch still happens).
    QString choose(Code language);
    // Switches without keeping the choice (the command line's --lang).
    void apply(Code language);

    static Code fromLocale(const QLocale& locale);
    static std::optional<Code> fromCode(const QString& code);
    static QString codeOf(Code language);
    static QLocale localeOf(Code language);

signals:
    // The app's texts are to be formed again.
    void changed();

private:
    void install();

    Storage* m_storage;
    Code m_current = English;
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace platform
