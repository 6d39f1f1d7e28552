/*
 * Paints one image into the item's area, stretched, fitted or cropped, with optional rounded
 * corners. The setters drop unchanged values, then store, signal and ask for a repaint. paint()
 * gets its picture from shown(), which prefers the set image and otherwise decodes the placeholder
 * on demand into a mutable cache. targetRect() and sourceRect() then choose where to draw and
 * which part of the picture to use.
 */
#include "platform/ImageItem.h"

#include <QPainter>
#include <QImageReader>
#include <QPainterPath>
#include <QQmlFile>
#include <QQuickWindow>

namespace platform {

ImageItem::ImageItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    // paint() turns smooth() into a render hint, so what is already painted is out of date once it
    // changes.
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
    // The decoded size depends on the fill mode; a null cache makes shown() decode again.
    m_placeholderImage = QImage();
    emit fillModeChanged();
    update();
}

void ImageItem::setRadius(double radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void ImageItem::setPlaceholder(const QUrl& placeholder)
{
    if (placeholder == m_placeholder)
        return;
    m_placeholder = placeholder;
    m_placeholderImage = QImage(); // decoded when first shown: most pages get a banner
    emit placeholderChanged();
    update();
}

const QImage& ImageItem::shown() const
{
    if (!m_image.isNull())
        return m_image;
    // Item sizes are in logical units: 100 by 50 at a ratio of 2 needs 200 by 100 pixels. A new
    // size or ratio therefore also outdates the cache.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize drawn = (QSizeF(width(), height()) * ratio).toSize();
    if (!m_placeholder.isEmpty() && (m_placeholderImage.isNull() || m_placeholderFor != drawn)) {
        m_placeholderImage = decodeFor(QQmlFile::urlToLocalFileOrQrc(m_placeholder), drawn);
        m_placeholderFor = drawn;
    }
    // Null without a placeholder, since setPlaceholder() empties the cache.
    return m_placeholderImage;
}

// Decodes no more pixels than the item draws (a JPEG is scaled while it is
// decoded): the picture, scaled by the fill mode to the item, never enlarged.
QImage ImageItem::decodeFor(const QString& file, QSize drawn) const
{
    QImageReader reader(file);
    const QSize full = reader.size();
    // Without a size known in advance, or with an empty item, the picture is read at full size.
    if (full.isValid() && !drawn.isEmpty()) {
        const auto mode = m_fillMode == PreserveAspectCrop  ? Qt::KeepAspectRatioByExpanding
                          : m_fillMode == PreserveAspectFit ? Qt::KeepAspectRatio
                                                            : Qt::IgnoreAspectRatio;
        // A 1000 by 500 picture for 200 by 200 pixels is decoded at 400 by 200 to crop, 200 by 100
        // to fit and 200 by 200 to stretch.
        const QSize scaled = full.scaled(drawn, mode);
        if (scaled.width() < full.width() && scaled.height() < full.height())
            reader.setScaledSize(scaled);
    }
    return reader.read();
}

void ImageItem::paint(QPainter* painter)
{
    const QImage& image = shown();
    if (image.isNull() || width() <= 0 || height() <= 0)
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth());
    if (m_radius > 0) {
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(0, 0, width(), height()), m_radius, m_radius);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setClipPath(rounded);
    }
    const QRectF target = targetRect();
    painter->drawImage(target, image, sourceRect(target.size()));
}

QRectF ImageItem::targetRect() const
{
    const QRectF bounds(0, 0, width(), height());
    if (m_fillMode != PreserveAspectFit)
        return bounds;
    // A 400 by 200 image in a 100 by 100 item becomes 100 by 50, placed at y = 25.
    QSizeF fitted = QSizeF(shown().size()).scaled(bounds.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), fitted);
    target.moveCenter(bounds.center());
    return target;
}

QRectF ImageItem::sourceRect(const QSizeF& target) const
{
    const QRectF whole(QPointF(), QSizeF(shown().size()));
    if (m_fillMode != PreserveAspectCrop)
        return whole;
    // The largest part of the image with the item's proportions, centred.
    QRectF cropped(QPointF(), target.scaled(whole.size(), Qt::KeepAspectRatio));
    // For a 400 by 200 image on a square item this is the 200 by 200 part starting at x = 100.
    cropped.moveCenter(whole.center());
    return cropped;
}

} // namespace platform
