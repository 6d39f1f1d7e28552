/*
 * Joins the shared terms screen to the reschedule state. The acceptance flag is read at
 * construction and set before the switch to the route, so a screen built later starts from it.
 */
#include "movieclips/application/reschedule/ReTermsAndConditions.h"

#include "movieclips/application/Reschedule.h"

namespace movieclips::application::reschedule {

ReTermsAndConditions::ReTermsAndConditions(Main& main, Reschedule& reschedule, QObject* parent)
    : TermsScreen(main, reschedule, reschedule.isTempTermDataReady, parent),
      m_reschedule(reschedule)
{
}

void ReTermsAndConditions::next()
{
    m_reschedule.isTempTermDataReady = true;
    m_reschedule.switchTo(QStringLiteral("route"));
}

void ReTermsAndConditions::back()
{
    m_reschedule.hide();
}

} // namespace movieclips::application::reschedule
