#pragma once

#include <QImage>
#include <QQuickPaintedItem>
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

    void paint(QPainter* painter) override;

signals:
    void imageChanged();
    void fillModeChanged();

private:
    QRectF sourceRect(const QSizeF& target) const;
    QRectF targetRect() const;

    QImage m_image;
    FillMode m_fillMode = Stretch;
};

} // namespace platform
