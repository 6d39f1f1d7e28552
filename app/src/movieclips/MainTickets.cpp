/*
 * Pages through the tickets stored on the phone, one card per ticket. The store is read once, in
 * the constructor, so the count stays fixed while the screen lives. Taps only move m_index, and
 * indexChanged makes the page text and the shown card be read again.
 */
#include "movieclips/MainTickets.h"

#include "Main.h"
#include "movieclips/application/TicketCard.h"
#include "net/Connect.h"
#include "utils/TicketStore.h"

namespace movieclips {

MainTickets::MainTickets(Main& main, QObject* parent)
    : Screen(parent), m_main(main),
      m_none(new application::TicketCard({}, QString(), main.screenScale(), this))
{
    const utils::TicketStore store(main.platform().storage, main.platform().clock);
    const QString key = net::Connect::setup().ticketPublicKey;
    m_none->setLanguage(main.language());
    for (const utils::TicketStore::Ticket& ticket : store.tickets()) {
        auto* card = new application::TicketCard(
            {ticket.bookingId, ticket.code, ticket.from, ticket.to, ticket.amountPaid}, key,
            main.screenScale(), this);
        card->setLanguage(main.language());
        m_tickets.append(card);
    }
    // The index has not moved here; the signal makes the translated page text be read again.
    connect(main.language(), &platform::Language::changed, this, &MainTickets::indexChanged);
}

double MainTickets::screenScale() const
{
    return m_main.screenScale();
}

double MainTickets::visibleHeight() const
{
    return m_main.visibleHeight();
}

QString MainTickets::textPage() const
{
    //: Which of the kept tickets shows: %1 is its place, %2 how many there are.
    return m_tickets.size() > 1 ? tr("%1 of %2").arg(m_index + 1).arg(m_tickets.size()) : QString();
}

application::TicketCard* MainTickets::ticketMc() const
{
    // The index stays inside a filled list, so the fallback card appears only when no ticket is
    // kept.
    return m_tickets.value(m_index, m_none);
}

void MainTickets::tap(const QString& name)
{
    // With two tickets the index goes from 0 to 1, and a further tap on next does nothing.
    if (name == QLatin1String("nextTicketBtn") && m_index + 1 < m_tickets.size()) {
        ++m_index;
        emit indexChanged();
    } else if (name == QLatin1String("prevTicketBtn") && m_index > 0) {
        --m_index;
        emit indexChanged();
    } else if (name == QLatin1String("backBtn")) {
        // Signed in: home. Without a login yet: the splash, which tries again.
        m_main.show(net::Connect::accessToken().isEmpty() ? QStringLiteral("splashScreen")
                                                          : QStringLiteral("mainMenu"));
    }
}

} // namespace movieclips
