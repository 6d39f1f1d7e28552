#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace platform {

// A filled rounded rectangle with an optional border inside its edge, drawn
// from a picture that every item of the same look and drawn size shares in
// its window: the software renderer otherwise paints the corners of each
// rounded rectangle apart, and on OpenGL a shared picture draws in one batch.
// The picture is drawn at the item's size on the screen, pixel for pixel; it
// is drawn again when the item changes, not when an ancestor is rescaled.
class RoundedPicture : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY lookChanged)
    Q_PROPERTY(double borderWidth READ borderWidth WRITE setBorderWidth NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY lookChanged)
public:
    explicit RoundedPicture(QQuickItem* parent = nullptr);

    const QColor& color() const { return m_color; }
    void setColor(const QColor& color);
    double radius() const { return m_radius; }
    void setRadius(double radius);
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);
    const QColor& borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);

    // The picture of a look at a size in pixels, `scale` pixels a unit.
    static QImage picture(QSize pixels, double scale, const QColor& color, double radius,
                          double borderWidth, const QColor& borderColor);

signals:
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void changeLook();

    QColor m_color = Qt::white;
    double m_radius = 0;
    double m_borderWidth = 0;
    QColor m_borderColor = Qt::black;
};

} // namespace platform
