#include "movieclips/application/Location.h"

#include "Main.h"

#include <QHash>

namespace movieclips::application {

namespace {

const QHash<QString, QString>& placePages()
{
    static const QHash<QString, QString> byButton{
        {QStringLiteral("jakartaBtn"), QStringLiteral("jakarta")},
        {QStringLiteral("bandungBtn"), QStringLiteral("bandung")},
        {QStringLiteral("soekarnoHattaBtn"), QStringLiteral("soekarnoHatta")},
    };
    return byButton;
}

} // namespace

Location::Location(Main& main, double areaHeight, QObject* parent)
    : Section(main, QStringLiteral("location"), areaHeight, parent)
{
}

void Location::show()
{
    Section::show();
    gotoState({});
}

void Location::tap(const QString& name)
{
    if (!isListening() || !m_main.isClicked())
        return;
    if (name == QLatin1String("backBtn")) {
        gotoState({});
        return;
    }
    const auto page = placePages().constFind(name);
    if (page != placePages().constEnd())
        gotoState(*page);
}

void Location::gotoState(const QString& state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
    emit pathChanged();
}

} // namespace movieclips::application
