#include "platform/ImageItem.h"

#include <QPainter>

namespace platform {

ImageItem::ImageItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    connect(this, &QQuickItem::smoothChanged, this, [this] { update(); });
}

void ImageItem::setImage(const QImage& image)
{
    if (image == m_image)
        return;
    m_image = image;
    emit imageChanged();
    update();
}

void ImageItem::setFillMode(FillMode mode)
{
    if (mode == m_fillMode)
        return;
    m_fillMode = mode;
    emit fillModeChanged();
    update();
}

void ImageItem::paint(QPainter* painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth());
    const QRectF target = targetRect();
    painter->drawImage(target, m_image, sourceRect(target.size()));
}

QRectF ImageItem::targetRect() const
{
    const QRectF bounds(0, 0, width(), height());
    if (m_fillMode != PreserveAspectFit)
        return bounds;
    QSizeF fitted = QSizeF(m_image.size()).scaled(bounds.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), fitted);
    target.moveCenter(bounds.center());
    return target;
}

QRectF ImageItem::sourceRect(const QSizeF& target) const
{
    const QRectF whole(QPointF(), QSizeF(m_image.size()));
    if (m_fillMode != PreserveAspectCrop)
        return whole;
    // The largest part of the image with the item's proportions, centred.
    QRectF cropped(QPointF(), target.scaled(whole.size(), Qt::KeepAspectRatio));
    cropped.moveCenter(whole.center());
    return cropped;
}

} // namespace platform
