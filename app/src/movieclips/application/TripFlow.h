#pragma once

#include "movieclips/application/TripState.h"
#include "net/Handling.h"

#include <QString>

class QObject;

class Main;

namespace movieclips::application {

// What the twin screens of the booking and reschedule flows need of their
// container: the root, the state they choose into and a way on.
class TripFlow
{
public:
    virtual ~TripFlow() = default;
    virtual Main& main() const = 0;
    virtual TripState& trip() = 0;
    // The height of the flow's screens in design units: the area they
    // have below the frame's bars.
    virtual double screenHeight() const = 0;
    virtual void switchTo(const QString& label) = 0;
    // Asks, for `context`, which pay-now methods this flow offers.
    virtual void requestPayNowMethods(QObject* context, net::Handling handling) = 0;
};

} // namespace movieclips::application
