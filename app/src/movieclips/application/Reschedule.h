#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movieclips::application {

// The reschedule flow of one paid booking, laid over My bookings. For now it
// only takes the booking it is handed; its screens come with the flow.
class Reschedule : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RescheduleController)
    QML_UNCREATABLE("Created by My bookings")
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
public:
    explicit Reschedule(QObject* parent = nullptr) : QObject(parent) {}

    // Handed over by My bookings before `show`.
    QString bookingId;
    QString tempQty;

    int state() const { return m_state; }
    bool isVisible() const { return m_visible; }

    void show();
    // Hidden and back in its first state.
    void close();

signals:
    void stateChanged();
    void visibleChanged();

private:
    void setState(int state);
    void setVisible(bool visible);

    int m_state = 1;
    bool m_visible = false;
};

} // namespace movieclips::application
