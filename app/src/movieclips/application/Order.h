#pragma once

#include "movieclips/application/Section.h"

#include <QtQml/qqmlregistration.h>

namespace movieclips::application {

// The booking section: the booking flow and its order state.
class Order : public Section
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OrderController)
    QML_UNCREATABLE("Created by the application frame")
public:
    Order(Main& main, double areaHeight, QObject* parent = nullptr);
};

} // namespace movieclips::application
