#pragma once

#include "movieclips/Screen.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class Main;

namespace movieclips::application {
class TicketCard;
}

namespace movieclips {

// The tickets kept on the phone, opened without the server: one at a time,
// the soonest trip first, each checked as it was when shown from My bookings.
class MainTickets : public movieclips::Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MainTicketsController)
    QML_UNCREATABLE("Shown by the root")
    Q_MOC_INCLUDE("movieclips/application/TicketCard.h")
    Q_PROPERTY(double screenScale READ screenScale CONSTANT)
    Q_PROPERTY(double visibleHeight READ visibleHeight CONSTANT)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(QString textPage READ textPage NOTIFY indexChanged)
    Q_PROPERTY(movieclips::application::TicketCard* ticketMc READ ticketMc NOTIFY indexChanged)
public:
    explicit MainTickets(Main& main, QObject* parent = nullptr);

    double screenScale() const;
    double visibleHeight() const;
    int count() const { return int(m_tickets.size()); }
    int index() const { return m_index; }
    // "1 of 2"; "" for a single ticket.
    QString textPage() const;
    application::TicketCard* ticketMc() const;

    // `prevTicketBtn`, `nextTicketBtn`, `backBtn`.
    Q_INVOKABLE void tap(const QString& name);

signals:
    void indexChanged();

private:
    Main& m_main;
    QList<application::TicketCard*> m_tickets;
    application::TicketCard* m_none;
    int m_index = 0;
};

} // namespace movieclips
