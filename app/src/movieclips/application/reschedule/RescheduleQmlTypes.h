#pragma once

#include "movieclips/application/reschedule/ReTermsAndConditions.h"

#include <QObject>
#include <QtQml/qqml.h>

// The QML name of the reschedule terms. The refund flow has a
// `ReTermsAndConditions` of its own, and the generated type registration
// includes headers by their bare file names, so this one is registered from
// this uniquely named header instead of its own.
namespace movieclips::application::reschedule {

struct RescheduleTermsQml
{
    Q_GADGET
    QML_FOREIGN(movieclips::application::reschedule::ReTermsAndConditions)
    QML_NAMED_ELEMENT(RescheduleTermsController)
    QML_UNCREATABLE("Made by the reschedule container")
};

} // namespace movieclips::application::reschedule
