#pragma once

#include "movieclips/application/Refund.h"
#include "movieclips/application/refund/ReTermsAndConditions.h"

#include <QObject>
#include <QtQml/qqml.h>

// The QML names of the refund twins. The pay-now package has a `Refund` and
// the reschedule flow a `ReTermsAndConditions` of its own, and the generated
// type registration includes headers by their bare file names, so these two
// are registered from this uniquely named header instead of their own.
namespace movieclips::application::refund {

struct RefundContainerQml
{
    Q_GADGET
    QML_FOREIGN(movieclips::application::Refund)
    QML_NAMED_ELEMENT(RefundController)
    QML_UNCREATABLE("Created by My bookings")
};

struct RefundTermsQml
{
    Q_GADGET
    QML_FOREIGN(movieclips::application::refund::ReTermsAndConditions)
    QML_NAMED_ELEMENT(RefundTermsController)
    QML_UNCREATABLE("Made by the refund container")
};

} // namespace movieclips::application::refund
