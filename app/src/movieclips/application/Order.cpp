#include "movieclips/application/Order.h"

namespace movieclips::application {

Order::Order(Main& main, double areaHeight, QObject* parent)
    : Section(main, QStringLiteral("order"), areaHeight, parent)
{
}

} // namespace movieclips::application
