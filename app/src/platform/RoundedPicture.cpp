/*
 * Draws rounded rectangles into images and shows them as textures shared within one window.
 * Setters and size changes only ask for a repaint; updatePaintNode then finds the item's
 * whole-pixel rectangle, builds a Look from it and takes the matching texture from the window's
 * Pictures, which calls picture() when it has none. A mutex guards the map from window to
 * Pictures; a set leaves that map when the scene graph is invalidated, so a new scene graph starts
 * with fresh textures.
 */
#include "platform/RoundedPicture.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <unordered_map>

namespace platform {

namespace {

// Everything that decides a drawn picture, and so the key under which its texture is shared.
// Doubles are compared exactly. A new argument of picture() that affects the drawing needs a field
// here, in the comparison and in the hash, or different pictures would share one texture.
struct Look
{
    QSize pixels;
    QRgb color;
    QRgb borderColor;
    double radius;
    double borderWidth;
    double scale;

    bool operator==(const Look& other) const
    {
        return std::tie(pixels, color, borderColor, radius, borderWidth, scale) ==
               std::tie(other.pixels, other.color, other.borderColor, other.radius,
                        other.borderWidth, other.scale);
    }
};

struct LookHash
{
    size_t operator()(const Look& look) const
    {
        return qHashMulti(0, look.pixels.width(), look.pixels.height(), look.color,
                          look.borderColor, look.radius, look.borderWidth, look.scale);
    }
};

// The pictures of one window's scene graph, made and dropped on the thread
// that renders it.
class Pictures
{
public:
    QSGTexture* get(QQuickWindow* window, const Look& look)
    {
        auto& texture = m_textures[look];
        if (!texture) {
            const QImage image = RoundedPicture::picture(
                look.pixels, look.scale, QColor::fromRgba(look.color), look.radius,
                look.borderWidth, QColor::fromRgba(look.borderColor));
            texture.reset(window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        }
        return texture.get();
    }

private:
    std::unordered_map<Look, std::unique_ptr<QSGTexture>, LookHash> m_textures;
};

// Windows may render on threads of their own.
QMutex picturesLock;
QHash<const QQuickWindow*, std::shared_ptr<Pictures>> picturesOf;

// Finds or makes the window's set under the lock. The shared pointer lets the caller go on using
// the set after the lock is released.
std::shared_ptr<Pictures> picturesFor(QQuickWindow* window)
{
    const QMutexLocker locker(&picturesLock);
    auto& pictures = picturesOf[window];
    if (!pictures) {
        pictures = std::make_shared<Pictures>();
        // Once per set of pictures: a scene graph made again makes new ones.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(
            window, &QQuickWindow::sceneGraphInvalidated, window,
            [window, connection] {
                // The handler runs directly on the emitting render thread, where textures have to
                // be freed. It disconnects itself because the next set adds a connection of its
                // own.
                QObject::disconnect(*connection);
                const QMutexLocker locker(&picturesLock);
                picturesOf.remove(window);
            },
            Qt::DirectConnection);
    }
    return pictures;
}

} // namespace

RoundedPicture::RoundedPicture(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void RoundedPicture::setColor(const QColor& color)
{
    if (m_color != color) {
        m_color = color;
        changeLook();
    }
}

void RoundedPicture::setRadius(double radius)
{
    if (m_radius != radius) {
        m_radius = radius;
        changeLook();
    }
}

void RoundedPicture::setBorderWidth(double width)
{
    if (m_borderWidth != width) {
        m_borderWidth = width;
        changeLook();
    }
}

void RoundedPicture::setBorderColor(const QColor& color)
{
    if (m_borderColor != color) {
        m_borderColor = color;
        changeLook();
    }
}

void RoundedPicture::changeLook()
{
    update();
    emit lookChanged();
}

void RoundedPicture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QImage RoundedPicture::picture(QSize pixels, double scale, const QColor& color, double radius,
                               double borderWidth, const QColor& borderColor)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(0, 0, pixels.width(), pixels.height());
    // Half the shorter side is the most a corner or border may take: 100 by 40 pixels at scale 2
    // with radius 30 gives min(60, 20) = 20.
    const double outer = std::min(radius * scale, std::min(whole.width(), whole.height()) / 2);
    const double border =
        std::min(borderWidth * scale, std::min(whole.width(), whole.height()) / 2);
    painter.setPen(Qt::NoPen);
    if (border > 0 && borderColor.alpha() > 0) {
        painter.setBrush(borderColor);
        painter.drawRoundedRect(whole, outer, outer);
        // The fill replaces the border beneath it, so that a see-through fill
        // does not show the border through it.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Keeps the two curves concentric: an outer corner of 20 with a border of 6 leaves 14, and
        // a border as wide as the corner leaves square inner corners.
        const double inner = std::max(0.0, outer - border);
        painter.setBrush(color);
        painter.drawRoundedRect(whole.adjusted(border, border, -border, -border), inner, inner);
    } else {
        painter.setBrush(color);
        painter.drawRoundedRect(whole, outer, outer);
    }
    return image;
}

QSGNode* RoundedPicture::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    // The item's place on the screen, in pixels; the picture is drawn to
    // whole pixels so that it is shown unscaled.
    const double pixelRatio = window()->effectiveDevicePixelRatio();
    const QRectF onScreen = mapRectToScene(boundingRect());
    const QRectF device(onScreen.topLeft() * pixelRatio, onScreen.size() * pixelRatio);
    // Rounds the edges, not the size, so that neighbours sharing an edge still meet. QRect's
    // second corner is inclusive, hence the 1 taken off: edges at 10.4 and 30.6 become 10 and 31,
    // stored as 10 to 30, 21 pixels wide.
    const QRect pixels(QPoint(qRound(device.left()), qRound(device.top())),
                       QPoint(qRound(device.right()), qRound(device.bottom())) - QPoint(1, 1));
    if (pixels.isEmpty() || width() <= 0 || height() <= 0) {
        // An item that gives back no node must delete the old one itself.
        delete node;
        return nullptr;
    }
    const double scale = device.width() / width();
    const Look look{pixels.size(), m_color.rgba(), m_borderColor.rgba(),
                    m_radius,      m_borderWidth,  scale};
    auto* image = static_cast<QSGImageNode*>(node);
    if (!image) {
        image = window()->createImageNode();
        // Many nodes may show this texture, and the window's Pictures owns it.
        image->setOwnsTexture(false);
        image->setFiltering(QSGTexture::Nearest);
    }
    image->setTexture(picturesFor(window())->get(window(), look));
    // The snapped rectangle goes back to scene units and then to the item's own, so the texture
    // lands on the pixels it was drawn for.
    const QRectF shown(QPointF(pixels.topLeft()) / pixelRatio, QSizeF(pixels.size()) / pixelRatio);
    image->setRect(mapRectFromScene(shown));
    return image;
}

} // namespace platform
