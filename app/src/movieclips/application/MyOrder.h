#pragma once

#include "movieclips/application/Section.h"

#include <QtQml/qqmlregistration.h>

namespace movieclips::application {

// The My bookings section: the customer's bookings by status, and the reschedule
// and refund flows started from one of them.
class MyOrder : public Section
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MyOrderController)
    QML_UNCREATABLE("Created by the application frame")
public:
    MyOrder(Main& main, double areaHeight, QObject* parent = nullptr);
};

} // namespace movieclips::application
