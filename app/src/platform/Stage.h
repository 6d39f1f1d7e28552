#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace platform {

// Press, move and release anywhere on the display, in root units (display
// pixels). Controllers listen here for what does not belong to one control:
// a strip that follows the finger, a release anywhere that ends a swipe.
// Fed by StageInput in the app and by tests directly.
class Stage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The stage is created by the application root.")
    Q_PROPERTY(QPointF pointer READ pointer NOTIFY pointerChanged)
    Q_PROPERTY(bool down READ isDown NOTIFY downChanged)
public:
    explicit Stage(QObject* parent = nullptr) : QObject(parent) {}

    QPointF pointer() const { return m_pointer; }
    bool isDown() const { return m_down; }

    // A press while already down (a second finger) is taken as a move, and a
    // release while up is dropped, so listeners always see press, moves,
    // release in that order.
    Q_INVOKABLE void press(QPointF p);
    Q_INVOKABLE void move(QPointF p);
    Q_INVOKABLE void release(QPointF p);

signals:
    void pointerChanged();
    void downChanged();
    void pressed(QPointF p);
    void moved(QPointF p);
    void released(QPointF p);

private:
    void setPointer(QPointF p);
    void setDown(bool down);

    QPointF m_pointer;
    bool m_down = false;
};

} // namespace platform
