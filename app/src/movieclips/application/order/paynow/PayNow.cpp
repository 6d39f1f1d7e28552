/*
 * Fills a method from the pay-now fields of its record, then starts loading its logo, so the item
 * is usable before the image arrives.
 */
#include "movieclips/application/order/paynow/PayNow.h"

#include "net/Reply.h"
#include "utils/LoadImage.h"

#include <QPointer>

namespace movieclips::application::order::paynow {

PayNow::PayNow(const QJsonObject& record, QObject* parent)
    : MethodItem(record, QStringLiteral("paymentMethod"), QStringLiteral("description"), parent)
{
    const QString image = net::Reply::textOf(record.value(u"image"));
    if (image.isEmpty())
        return;
    // The load may end after this item is deleted, so the callback checks a QPointer; without a
    // loaded image the item stays logo-less.
    utils::LoadImage::loadRemote(image,
                                 [self = QPointer<PayNow>(this)](std::optional<QImage> loaded) {
                                     if (self && loaded)
                                         self->setImage(*loaded);
                                 });
}

} // namespace movieclips::application::order::paynow
