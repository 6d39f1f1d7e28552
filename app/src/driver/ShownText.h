#pragma once

#include "platform/Language.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace driver {

// What a text of a drive script stands for on screen. Scripts are written in
// English: in another language a text matches what the app shows for it, that
// is the translation of the same source text in any context (a source with
// %1-style arguments matches with the arguments carried over), and a time
// such as "10:00" matches the time as the language writes it. A text always
// matches itself, so server texts and place names match as they are.
class ShownText
{
public:
    // English: every text stands for itself.
    ShownText() = default;
    // The catalogue of the app's compiled translations for `language`.
    explicit ShownText(platform::Language::Code language);
    // The catalogue of a compiled translation file (.qm) as `language`
    // writes its times; no entries when the file cannot be read.
    ShownText(const QString& qmFile, platform::Language::Code language);

    bool matches(const QString& shown, const QString& wanted) const;
    // How many source texts were read.
    qsizetype size() const { return m_bySource.size() + m_templates.size(); }

private:
    struct Template
    {
        QRegularExpression source;
        QList<int> arguments; // the %N of each capture, in order
        QStringList translations;
    };

    void read(const QByteArray& qm);
    void add(const QString& source, const QStringList& translations);
    QStringList translationsOf(const QString& wanted) const;

    platform::Language::Code m_language = platform::Language::English;
    QHash<QString, QStringList> m_bySource;
    QList<Template> m_templates;
};

} // namespace driver
