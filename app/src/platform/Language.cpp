/*
 * Holds the current language and keeps the matching translator installed in the application. The
 * constructor starts from the system's language, lets a valid stored code override it, and
 * installs without a signal. Later switches go through apply(), which choose() follows with a
 * write to storage when there is one.
 */
#include "platform/Language.h"

#include "platform/Storage.h"

#include <QCoreApplication>
#include <QFile>

namespace platform {

Language::Language(Storage* storage, const QLocale& system, QObject* parent)
    : QObject(parent), m_storage(storage), m_current(fromLocale(system))
{
    if (m_storage) {
        QFile file(m_storage->path(FILE_NAME));
        if (file.open(QIODevice::ReadOnly)) {
            // Surrounding blanks or a line end are tolerated; an unknown code leaves the system's
            // language in place.
            if (const auto stored = fromCode(QString::fromUtf8(file.read(16)).trimmed()))
                m_current = *stored;
        }
    }
    install();
}

Language::~Language()
{
    // The application keeps only a plain pointer, so the translator is taken out before it is
    // destroyed.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

QString Language::choose(Code language)
{
    apply(language);
    if (!m_storage)
        return {};
    // Written even if apply() had nothing to change, so a language taken from the system becomes a
    // stored choice.
    return Storage::writeAtomically(m_storage->path(FILE_NAME), codeOf(language).toUtf8());
}

void Language::apply(Code language)
{
    if (language == m_current)
        return;
    m_current = language;
    // Comes before the signal, so that listeners fetch their texts from the new translator.
    install();
    emit changed();
}

void Language::install()
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    if (m_current == English)
        return;
    auto translator = std::make_unique<QTranslator>();
    // Kept only once loaded and installed; otherwise it is deleted here and the source texts show,
    // while code() still names the chosen language.
    if (translator->load(QStringLiteral(":/i18n/vantora_") + code() + QStringLiteral(".qm")) &&
        QCoreApplication::installTranslator(translator.get()))
        m_translator = std::move(translator);
}

Language::Code Language::fromLocale(const QLocale& locale)
{
    return locale.language() == QLocale::Indonesian ? Indonesian : English;
}

std::optional<Language::Code> Language::fromCode(const QString& code)
{
    if (code == QLatin1String("id"))
        return Indonesian;
    if (code == QLatin1String("en"))
        return English;
    return std::nullopt;
}

QString Language::codeOf(Code language)
{
    return language == Indonesian ? QStringLiteral("id") : QStringLiteral("en");
}

QLocale Language::localeOf(Code language)
{
    return language == Indonesian ? QLocale(QLocale::Indonesian, QLocale::Indonesia)
                                  : QLocale(QLocale::English, QLocale::UnitedKingdom);
}

} // namespace platform
