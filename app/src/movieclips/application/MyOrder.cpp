#include "movieclips/application/MyOrder.h"

namespace movieclips::application {

MyOrder::MyOrder(Main& main, double areaHeight, QObject* parent)
    : Section(main, QStringLiteral("myOrder"), areaHeight, parent)
{
}

} // namespace movieclips::application
