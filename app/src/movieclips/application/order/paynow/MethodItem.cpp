/*
 * Turns one server record into a selectable method and works out the size of its logo. The
 * subclass names the record fields that hold the name and description, since these differ between
 * kinds of method.
 */
#include "movieclips/application/order/paynow/MethodItem.h"

#include "net/Reply.h"

#include <limits>

namespace movieclips::application::order::paynow {

MethodItem::MethodItem(const QJsonObject& record, const QString& nameField,
                       const QString& descriptionField, QObject* parent)
    : QObject(parent), m_id(net::Reply::textOf(record.value(u"id")).toInt()),
      m_name(net::Reply::textOf(record.value(nameField))),
      m_description(net::Reply::textOf(record.value(descriptionField)))
{
}

bool MethodItem::hasUsableId(const QJsonObject& record)
{
    return net::Reply::wholeOf(record.value(u"id"), 1, std::numeric_limits<int>::max()).has_value();
}

QSizeF MethodItem::logoSize(QSizeF natural)
{
    // Returning here keeps a zero height out of the division below; the result is an invalid size
    // of -1 by -1.
    if (natural.isEmpty())
        return {};
    // A 200 by 100 logo becomes 140 by 70; a 1000 by 100 one would be 700 wide, so it becomes 360
    // by 36.
    QSizeF size = natural * (LOGO_HEIGHT / natural.height());
    if (size.width() > LOGO_MAX_WIDTH)
        size = natural * (LOGO_MAX_WIDTH / natural.width());
    return size;
}

void MethodItem::setState(int state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void MethodItem::setImage(const QImage& image)
{
    m_image = image;
    emit imageChanged();
}

} // namespace movieclips::application::order::paynow
