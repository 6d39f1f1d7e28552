#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Main;

namespace movieclips::application {

// The reschedule flow of one paid booking, laid over My bookings. For now it
// only takes the booking it is handed; its screens come with the flow.
class Reschedule : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RescheduleController)
    QML_UNCREATABLE("Created by My bookings")
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
public:
    Reschedule(Main& main, double areaHeight, QObject* parent = nullptr);

    // Handed over by My bookings before `show`.
    QString bookingId;
    QString tempQty;

    bool isVisible() const { return m_visible; }
    // Visible; the flow starts.
    void show();
    // Hidden and back to its blank state; the fields stay.
    void hide();
    // "" while blank, else "reschedule/<screen>".
    QString path() const { return {}; }

signals:
    void visibleChanged();
    void pathChanged();
    // A reschedule ended: the booking list reloads.
    void finished();

private:
    void setVisible(bool visible);

    bool m_visible = false;
};

} // namespace movieclips::application
