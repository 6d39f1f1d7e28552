#pragma once

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace platform {
class Clock;
class Fling;
} // namespace platform

namespace utils {

// The content of one drag-scroll list, owned by its screen's controller:
// where its top is, how tall it is and the viewport it scrolls in. ScrollList
// moves it; a ScrollViewport draws it. See ScrollList.h for how a screen
// uses it.
class ScrollContent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Scroll contents belong to their screen's controller.")
    // The content's top, in the container's coordinates.
    Q_PROPERTY(double y READ y WRITE setY NOTIFY yChanged)
    // The content's top below the viewport's top: 0 fully up, -overlap fully down.
    Q_PROPERTY(double offset READ offset NOTIFY yChanged)
    Q_PROPERTY(QRectF viewport READ viewport NOTIFY viewportChanged)
    Q_PROPERTY(
        double contentHeight READ contentHeight WRITE setContentHeight NOTIFY contentHeightChanged)
    Q_PROPERTY(bool clipped READ isClipped NOTIFY clippedChanged)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
public:
    ScrollContent(platform::Clock& clock, QObject* parent = nullptr);
    ~ScrollContent() override;

    double y() const { return m_viewport.top() + m_offset; }
    void setY(double y);
    double offset() const { return m_offset; }
    const QRectF& viewport() const { return m_viewport; }
    // Places the viewport without making this the active list; the content
    // keeps its place relative to the viewport's top.
    void setViewport(const QRectF& viewport);
    double contentHeight() const { return m_contentHeight; }
    void setContentHeight(double height);

    // Only content taller than its viewport is clipped, and only once it has
    // a viewport; an ended list keeps its clip so that nothing spills over
    // the screen's bars while a popup covers it.
    bool isClipped() const { return m_hasViewport && isTaller(); }
    bool isTaller() const { return m_contentHeight > m_viewport.height(); }
    // How far the content can scroll: content height less viewport height, at least 0.
    double yOverlap() const;
    // The allowed range of `y`.
    double fullyUp() const { return m_viewport.top(); }
    double fullyDown() const { return m_viewport.top() - yOverlap(); }

    bool isActive() const { return m_active; }
    bool isFlinging() const;

    platform::Clock& clock() const { return m_clock; }
    platform::Fling& fling() const { return *m_fling; }

signals:
    void yChanged();
    void viewportChanged();
    void contentHeightChanged();
    void clippedChanged();
    void activeChanged();

private:
    friend class ScrollList;
    void setActive(bool active);
    // Between drags, a content that lost height comes back inside its range.
    void keepInRange();
    void updateClipped(bool wasClipped);

    platform::Clock& m_clock;
    platform::Fling* m_fling;
    QRectF m_viewport;
    double m_offset = 0;
    double m_contentHeight = 0;
    bool m_hasViewport = false;
    bool m_active = false;
    bool m_dragging = false;
};

} // namespace utils
