#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace platform {

// Shows an image that a controller holds (banners, logos), scaled to the
// item; with `smooth` (on by default) scaling is filtered.
class ImageItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(FillMode fillMode READ fillMode WRITE setFillMode NOTIFY fillModeChanged)
    // Rounds the corners of the item's area; the image is cut to it.
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    // A picture of the app (file or resource URL) shown while `image` is null.
    Q_PROPERTY(QUrl placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged)
public:
    enum FillMode {
        Stretch,            // fills the item, ignoring the image's proportions
        PreserveAspectFit,  // whole image inside the item, bands left empty
        PreserveAspectCrop, // fills the item, the overflow cut off centred
    };
    Q_ENUM(FillMode)

    explicit ImageItem(QQuickItem* parent = nullptr);

    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);
    FillMode fillMode() const { return m_fillMode; }
    void setFillMode(FillMode mode);
    double radius() const { return m_radius; }
    void setRadius(double radius);
    const QUrl& placeholder() const { return m_placeholder; }
    void setPlaceholder(const QUrl& placeholder);

    void paint(QPainter* painter) override;

signals:
    void imageChanged();
    void fillModeChanged();
    void radiusChanged();
    void placeholderChanged();

private:
    const QImage& shown() const;
    QRectF sourceRect(const QSizeF& target) const;
    QRectF targetRect() const;
    QImage decodeFor(const QString& file, QSize drawn) const;

    QImage m_image;
    FillMode m_fillMode = Stretch;
    double m_radius = 0;
    QUrl m_placeholder;
    mutable QImage m_placeholderImage;
    mutable QSize m_placeholderFor; // the item size it was decoded for
};

} // namespace platform
