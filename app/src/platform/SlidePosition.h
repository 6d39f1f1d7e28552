#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace platform {

// Geometry a controller computes and animates (a strip after a swipe, an
// indicator's slide); the view binds its item's position to it.
class SlidePosition : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Positions belong to their screen's controller.")
    Q_PROPERTY(double x READ x WRITE setX NOTIFY xChanged)
    Q_PROPERTY(double y READ y WRITE setY NOTIFY yChanged)
public:
    explicit SlidePosition(QObject* parent = nullptr) : QObject(parent) {}

    double x() const { return m_x; }
    void setX(double x);
    double y() const { return m_y; }
    void setY(double y);

signals:
    void xChanged();
    void yChanged();

private:
    double m_x = 0;
    double m_y = 0;
};

} // namespace platform
