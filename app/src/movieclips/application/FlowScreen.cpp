/*
 * Gives the screens of a flow their common scrolling, trip day text and Back handling. One scroll
 * content, made in the constructor, serves each window set through scrollIn, and once destroy has
 * cleared the listening flag the back key is no longer taken.
 */
#include "movieclips/application/FlowScreen.h"

#include "Main.h"
#include "movieclips/application/TripFlow.h"
#include "platform/Fling.h"
#include "utils/ScrollContent.h"
#include "utils/ScrollList.h"
#include "utils/TripTime.h"

#include <QDate>

namespace movieclips::application {

FlowScreen::FlowScreen(Main& main, TripFlow& flow, QObject* parent)
    : Screen(parent), m_main(main), m_flow(flow),
      m_contentMc(new utils::ScrollContent(main.platform().clock, this))
{
    // The lambda calls the virtual method when the signal comes, so a derived screen's override
    // runs.
    connect(main.language(), &platform::Language::changed, this, [this] { languageChanged(); });
}

platform::Language::Code FlowScreen::language() const
{
    return m_main.language()->current();
}

QString FlowScreen::tripDateLabel() const
{
    const TripState& trip = m_flow.trip();
    const QDate day = QDate::fromString(trip.date, QStringLiteral("yyyy-M-d"));
    return day.isValid() ? utils::TripTime::longDate(day, language()) : trip.tempDateLabel;
}

double FlowScreen::screenHeight() const
{
    return m_flow.screenHeight();
}

void FlowScreen::scrollInStandardWindow()
{
    scrollIn(QRectF(0, 0, 480, screenHeight() - BOTTOM_BAR_SPACE));
}

void FlowScreen::scrollIn(const QRectF& window)
{
    utils::ScrollList::init(*m_contentMc, window);
}

void FlowScreen::scrollToTop()
{
    // A flick still coasting would carry the new page on past its top.
    m_contentMc->fling().stop();
    m_contentMc->setY(m_contentMc->fullyUp());
}

void FlowScreen::destroy()
{
    m_listening = false;
}

// This class declares no tap, so the call goes by name to the derived screen, which must make tap
// invokable with one QString.
bool FlowScreen::backKey()
{
    if (!m_listening || !showsBack())
        return false;
    // Every flow screen takes its taps by name; Back is one of them.
    return QMetaObject::invokeMethod(this, "tap", Q_ARG(QString, QStringLiteral("backBtn")));
}

} // namespace movieclips::application
