/*
 * Runs the whole app on a test platform, with storage, clock and HTTP in the test's hands, to
 * check what signed tickets kept on the phone lead to. Tickets are signed and put in storage
 * first. Then a Main is built on the same platform and its dialog, tickets screen or main menu is
 * tapped and read. The public key set up in net::Connect decides whether a kept ticket counts, and
 * the clock decides whether its trip is still to come, so both are in place before Main starts.
 */
#include "Main.h"
#include "TestPlatform.h"
#include "TicketSigner.h"
#include "mobile/popup/ConfirmationDialog.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/MainMenu.h"
#include "movieclips/MainTickets.h"
#include "movieclips/application/TicketCard.h"
#include "net/Connect.h"
#include "utils/TicketStore.h"

#include <QFile>
#include <QtTest>

using movieclips::MainMenu;
using movieclips::MainTickets;
using testing::TicketSigner;

namespace {

// Seven hours in seconds, 25200. It is the same offset as the +07:00 in the departures below, so
// clock and departure times can be compared by eye.
const QTimeZone JAKARTA(7 * 3600);

} // namespace

// The tickets kept on the phone: offered when start-up finds no connection,
// shown without the server, and the next trip on the main menu.
class TestKeptTickets : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::TestPlatform> t;
    // Signs the tickets of one test. Its public key goes into the setup in init(), which is what
    // makes those tickets check out.
    std::unique_ptr<TicketSigner> signer;
    // Empty after init(). Each test builds it after keeping its tickets, so that start-up finds
    // them in storage.
    std::unique_ptr<Main> main;

    // Signs a ticket and stores it as the app would find it. A failed QVERIFY in here ends this
    // helper, not the calling test, though the test is still marked as failed.
    void keep(const QString& bookingId, const QString& departure, const QString& from = "Blok M",
              const QString& to = "Pasteur", std::optional<qint64> amountPaid = std::nullopt)
    {
        // The booking number is the prefix with the id appended: 203 becomes 10081000000203. Every
        // ticket has seats 5 and 6.
        const QString code = signer->code(TicketSigner::payload(
            bookingId, "10081000000" + bookingId, departure, "5,6", "Dewi Lestari"));
        // make() can come back empty, hence the check before it is dereferenced. Without an amount
        // paid the ticket card leaves that text empty.
        const auto ticket = utils::TicketStore::Ticket::make(bookingId, code, from, to, amountPaid);
        QVERIFY(ticket);
        QVERIFY(utils::TicketStore(t->storage, t->clock).keep(*ticket));
    }
    // Takes the app to the point where its token request is out and unanswered, so that the caller
    // picks the answer. Tickets have to be kept before this call.
    void startUpToToken()
    {
        QFile file(t->storage.path(QStringLiteral("mobile20")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("081200000001");
        file.close();
        main = std::make_unique<Main>(t->platform);
        main->start(480, 800);
        // The wait passes on the test clock, not in real time. Exactly one token request must be
        // out afterwards, since the tests go on to answer it.
        t->clock.advance(1000);
        QCOMPARE(t->tokenHttp.count(), 1);
    }
    mobile::popup::ConfirmationDialog* dialog() const
    {
        return main->mainPopup()->confirmationDialog();
    }
    // Null when the current screen is of another type, so a test that uses the result unchecked
    // relies on having reached the right screen.
    template <typename T> T* shown() const { return qobject_cast<T*>(main->screen()); }

private slots:
    // Runs before each test and each data row. The signer comes before the setup because the setup
    // carries its key.
    void init()
    {
        t = std::make_unique<testing::TestPlatform>();
        signer = std::make_unique<TicketSigner>();
        net::Setup setup{
            QStringLiteral("https://api.test.example"), "client", "secret", "0800", {}, {}};
        setup.ticketPublicKey = signer->publicKeyBase64();
        net::Connect::attach(setup, t->http, t->tokenHttp);
        // The tests' now is 10:00 on 24 December. A 09:00 departure that day has left, and 08:00
        // on the 25th is still to come.
        t->clock.setDateTime(QDateTime(QDate(2026, 12, 24), QTime(10, 0), JAKARTA));
    }
    void cleanup()
    {
        // Taken down in reverse: Main and net::Connect both work with parts of the platform, so
        // the platform goes last.
        main.reset();
        net::Connect::detach();
        signer.reset();
        t.reset();
    }

    void noConnectionAtStartUpOffersTheKeptTickets()
    {
        keep("203", "2026-12-26T19:30:00+07:00", "Blok M", "Pasteur", 270000);
        startUpToToken();
        // Status 0 stands for no answer at all, unlike an HTTP error such as the 500 tested
        // further down.
        QVERIFY(t->tokenHttp.respond(0));
        QVERIFY(dialog());
        QCOMPARE(dialog()->header(), QStringLiteral("Connetion lost"));
        QVERIFY(dialog()->isActionShown());
        QCOMPARE(dialog()->actionControl(), QStringLiteral("myTicketsBtn"));
        dialog()->tap(QStringLiteral("myTicketsBtn"));
        QCOMPARE(main->label(), QStringLiteral("tickets"));
        MainTickets* tickets = shown<MainTickets>();
        QVERIFY(tickets);
        QCOMPARE(tickets->count(), 1);
        QVERIFY(tickets->ticketMc()->isValid());
        QCOMPARE(tickets->ticketMc()->textBookingNumber(), QStringLiteral("10081000000203"));
        QCOMPARE(tickets->ticketMc()->textRoute(), QStringLiteral("Blok M - Pasteur"));
        QCOMPARE(tickets->ticketMc()->textAmountPaid(), QStringLiteral("IDR 270,000"));
        QCOMPARE(t->http.count(), 0); // nothing asked of the server
        // Back: the splash, which tries the login again.
        tickets->tap(QStringLiteral("backBtn"));
        QCOMPARE(main->label(), QStringLiteral("splashScreen"));
        // The count runs from the start of the test, so the second request is the new attempt made
        // after going back.
        t->clock.advance(1000);
        QCOMPARE(t->tokenHttp.count(), 2);
    }

    // With the action on offer, OK still just closes the dialog: the popup is blank and the screen
    // stays where it was.
    void okOnTheDialogLeavesTheSplashAsBefore()
    {
        keep("203", "2026-12-26T19:30:00+07:00");
        startUpToToken();
        QVERIFY(t->tokenHttp.respond(0));
        dialog()->tap(QStringLiteral("okBtn"));
        QCOMPARE(main->label(), QStringLiteral("splashScreen"));
        QCOMPARE(main->mainPopup()->state(), QStringLiteral("blank"));
    }

    // Status 0 gives the lost connection header, while another status is named in the header by
    // its number, as 500 is.
    void theDialogIsAsBeforeWithoutKeptTicketsOrWithAnotherFailure_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("header");
        QTest::newRow("no tickets kept") << false << 0 << "Connetion lost";
        QTest::newRow("only past trips kept") << true << 0 << "Connetion lost";
        QTest::newRow("a server error") << true << 500 << "Vantora error(500)";
    }
    void theDialogIsAsBeforeWithoutKeptTicketsOrWithAnotherFailure()
    {
        QFETCH(bool, kept);
        QFETCH(int, status);
        QFETCH(QString, header);
        if (kept)
            keep("203", "2026-12-24T09:00:00+07:00"); // left an hour ago
        startUpToToken();
        QVERIFY(t->tokenHttp.respond(status));
        QCOMPARE(dialog()->header(), header);
        QVERIFY(!dialog()->isActionShown());
        // Tapping the control while it is not shown must do nothing, so the splash screen stays.
        dialog()->tap(QStringLiteral("myTicketsBtn"));
        QCOMPARE(main->label(), QStringLiteral("splashScreen"));
    }

    // Kept in the opposite order to their departures, the 28th before the 25th, so page 1 showing
    // the 25th proves sorting by departure and not by time of keeping.
    void severalTicketsAreShownOneAtATimeTheSoonestFirst()
    {
        keep("301", "2026-12-28T06:00:00+07:00", "Pasteur", "Blok M");
        keep("302", "2026-12-25T08:00:00+07:00");
        main = std::make_unique<Main>(t->platform);
        main->start(480, 800);
        main->show(QStringLiteral("tickets"));
        MainTickets* tickets = shown<MainTickets>();
        QCOMPARE(tickets->count(), 2);
        QCOMPARE(tickets->textPage(), QStringLiteral("1 of 2"));
        QCOMPARE(tickets->ticketMc()->textDate(), QStringLiteral("Fri, 25 Dec 2026"));
        QCOMPARE(tickets->ticketMc()->textAmountPaid(), QString()); // kept without it
        // The pages do not wrap round: back from the first stays at index 0, and next from the
        // last stays at index 1.
        tickets->tap(QStringLiteral("prevTicketBtn"));
        QCOMPARE(tickets->index(), 0);
        tickets->tap(QStringLiteral("nextTicketBtn"));
        QCOMPARE(tickets->textPage(), QStringLiteral("2 of 2"));
        QCOMPARE(tickets->ticketMc()->textRoute(), QStringLiteral("Pasteur - Blok M"));
        tickets->tap(QStringLiteral("nextTicketBtn"));
        QCOMPARE(tickets->index(), 1);
    }

    void theMainMenuShowsTheNextTripAndOpensItsTicket()
    {
        keep("301", "2026-12-28T06:00:00+07:00", "Pasteur", "Blok M");
        keep("302", "2026-12-25T08:00:00+07:00");
        main = std::make_unique<Main>(t->platform);
        main->start(480, 800);
        // A stored token makes the app signed in, which is why back leads to the main menu here
        // and to the splash screen in the start-up test.
        net::Connect::storeToken(QStringLiteral("tok"), QStringLiteral("Bearer"));
        main->show(QStringLiteral("mainMenu"));
        MainMenu* menu = shown<MainMenu>();
        QVERIFY(menu->isNextTripShown());
        QCOMPARE(menu->textNextTripRoute(), QStringLiteral("Blok M - Pasteur"));
        QCOMPARE(menu->textNextTripWhen(), QStringLiteral("Fri, 25 Dec 2026, 08:00"));
        QCOMPARE(menu->textNextTripSeats(), QStringLiteral("Seats 5, 6"));
        menu->tap(QStringLiteral("nextTripBtn"));
        QCOMPARE(main->label(), QStringLiteral("tickets"));
        QCOMPARE(shown<MainTickets>()->ticketMc()->textDate(), QStringLiteral("Fri, 25 Dec 2026"));
        // Signed in: back leads home.
        shown<MainTickets>()->tap(QStringLiteral("backBtn"));
        QCOMPARE(main->label(), QStringLiteral("mainMenu"));
    }

    // An empty departure means that no ticket is kept. otherKey swaps the public key after
    // keeping, so a trip still to come fails on its signature alone.
    void theMainMenuIsAsBeforeWithoutATripToCome_data()
    {
        QTest::addColumn<QString>("departure");
        QTest::addColumn<bool>("otherKey");
        QTest::newRow("none kept") << QString() << false;
        QTest::newRow("only a trip that has left") << "2026-12-24T09:00:00+07:00" << false;
        QTest::newRow("a ticket that does not check out") << "2026-12-25T08:00:00+07:00" << true;
    }
    void theMainMenuIsAsBeforeWithoutATripToCome()
    {
        QFETCH(QString, departure);
        QFETCH(bool, otherKey);
        if (!departure.isEmpty())
            keep("302", departure);
        if (otherKey) {
            net::Setup setup = net::Connect::setup();
            // Relies on a second signer having a key of its own. The ticket was signed with the
            // first one, and the new key must be attached before Main is built.
            setup.ticketPublicKey = TicketSigner().publicKeyBase64();
            net::Connect::attach(setup, t->http, t->tokenHttp);
        }
        main = std::make_unique<Main>(t->platform);
        main->start(480, 800);
        main->show(QStringLiteral("mainMenu"));
        MainMenu* menu = shown<MainMenu>();
        QVERIFY(!menu->isNextTripShown());
        menu->tap(QStringLiteral("nextTripBtn"));
        QCOMPARE(main->label(), QStringLiteral("mainMenu"));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it, or
// the test does not link.
QTEST_MAIN(TestKeptTickets)
#include "tst_kept_tickets.moc"
