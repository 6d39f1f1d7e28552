/*
 * Checks how tickets are stored, sorted, replaced, expired and dropped. init() gives each test an
 * empty temporary directory and a clock set by hand, and a TicketStore is built on both. Several
 * tests then open a second store on the same directory to see what really reached the file. Test
 * tickets come from ticket(), which signs a code for the wanted booking and departure. Two tests
 * write the file themselves to try content such as broken JSON or odd amounts.
 */
#include "TicketSigner.h"
#include "platform/Clock.h"
#include "platform/Storage.h"
#include "utils/TicketStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using testing::TicketSigner;
using utils::TicketStore;

namespace {

// Keeps the order of the list, so comparing ids also checks the sorting.
QStringList idsOf(const QList<TicketStore::Ticket>& tickets)
{
    QStringList ids;
    for (const TicketStore::Ticket& ticket : tickets)
        ids << ticket.bookingId;
    return ids;
}

} // namespace

class TestTicketStore : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and each data row, but after the _data function, which therefore must
    // not rely on the storage or the clock. The storage takes its path from the directory, so the
    // directory comes first; replacing the old QTemporaryDir removes the files of the test before.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_storage = std::make_unique<platform::Storage>(m_dir->path());
        m_clock = std::make_unique<platform::ManualClock>();
        // 2026-12-26 10:00 in Jakarta.
        m_clock->setDateTime(QDateTime(QDate(2026, 12, 26), QTime(3, 0), Qt::UTC));
    }

    void keepsTicketsForLaterSoonestFirst()
    {
        TicketStore store(*m_storage, *m_clock);
        QVERIFY(store.tickets().isEmpty());
        // Kept in reverse order of departure, so the 1, 2 expected below cannot come from the
        // order of the calls.
        QVERIFY(store.keep(ticket("2", "2026-12-28T08:00:00+07:00")));
        QVERIFY(store.keep(ticket("1", "2026-12-26T19:30:00+07:00")));

        // Another store on the same directory: what a fresh start reads.
        const TicketStore reopened(*m_storage, *m_clock);
        QCOMPARE(idsOf(reopened.tickets()), QStringList({"1", "2"}));
        const auto first = reopened.ticket("1");
        QVERIFY(first);
        QCOMPARE(*first, ticket("1", "2026-12-26T19:30:00+07:00"));
        QCOMPARE(first->from, QString("Jakarta"));
        QVERIFY(!reopened.ticket("3"));
    }

    void aNewTicketForABookingReplacesItsOldOne()
    {
        TicketStore store(*m_storage, *m_clock);
        store.keep(ticket("1", "2026-12-26T19:30:00+07:00"));
        store.keep(ticket("1", "2026-12-27T19:30:00+07:00"));
        // The booking id is the key: the later keep() wins, as the departure on the 27th shows.
        QCOMPARE(store.tickets().size(), 1);
        QCOMPARE(store.ticket("1")->departure,
                 QDateTime(QDate(2026, 12, 27), QTime(12, 30), Qt::UTC));
    }

    void dropsATicketOnceItsTripHasLeft()
    {
        TicketStore store(*m_storage, *m_clock);
        store.keep(ticket("1", "2026-12-26T11:00:00+07:00"));
        store.keep(ticket("2", "2026-12-26T19:30:00+07:00"));
        // Ticket 1 leaves at 11:00, an hour (3600 * 1000 ms) after the clock's 10:00. This stops
        // one millisecond short of the end of its keeping time, and the next advance(1) reaches
        // it, so the limit itself already counts as over. Nothing is kept in between: tickets()
        // applies the clock when it is asked.
        m_clock->advance(3600 * 1000 + TicketStore::KEPT_AFTER_DEPARTURE_MS - 1, 60 * 1000);
        QCOMPARE(idsOf(store.tickets()), QStringList({"1", "2"}));
        m_clock->advance(1);
        QCOMPARE(idsOf(store.tickets()), QStringList({"2"}));
        // A trip that has already left is not kept at all.
        QVERIFY(store.keep(ticket("3", "2026-12-25T19:30:00+07:00")));
        QCOMPARE(idsOf(store.tickets()), QStringList({"2"}));
    }

    void aFreshListKeepsOnlyThePaidBookingsTickets()
    {
        TicketStore store(*m_storage, *m_clock);
        store.keep(ticket("1", "2026-12-27T08:00:00+07:00"));
        store.keep(ticket("2", "2026-12-28T08:00:00+07:00"));
        store.keep(ticket("3", "2026-12-29T08:00:00+07:00"));
        store.keep(ticket("5", "2026-12-29T09:00:00+07:00"));
        // 2 was cancelled or refunded, 3 moved: its move 4 is paid now. 5 is
        // still paid though the list sent no ticket for it.
        QVERIFY(store.keepOnly({"1", "4", "5"}, {ticket("1", "2026-12-27T08:00:00+07:00"),
                                                 ticket("4", "2026-12-30T08:00:00+07:00")}));
        // 2 and 3 are gone, 5 stays with the ticket already held, and 4 is new. The order follows
        // the departures on the 27th, 29th and 30th, not the ids.
        QCOMPARE(idsOf(TicketStore(*m_storage, *m_clock).tickets()), QStringList({"1", "5", "4"}));
        // A ticket of a booking the list does not call paid is not taken.
        QVERIFY(store.keepOnly({"1"}, {ticket("1", "2026-12-27T08:00:00+07:00"),
                                       ticket("6", "2026-12-30T08:00:00+07:00")}));
        QCOMPARE(idsOf(store.tickets()), QStringList({"1"}));
    }

    void dropsOneOrAll()
    {
        TicketStore store(*m_storage, *m_clock);
        store.keep(ticket("1", "2026-12-27T08:00:00+07:00"));
        store.keep(ticket("2", "2026-12-28T08:00:00+07:00"));
        QVERIFY(store.drop("1"));
        QCOMPARE(idsOf(store.tickets()), QStringList({"2"}));
        QVERIFY(store.clear());
        // A new store has to read the file, so this shows that clear() emptied more than memory.
        QVERIFY(TicketStore(*m_storage, *m_clock).tickets().isEmpty());
    }

    void refusesATicketWhoseCodeNamesAnotherBooking()
    {
        const QString code = m_signer.code(TicketSigner::payload("7"));
        // make() compares the id it is given with the one inside the code, and gives nothing if
        // they differ or the code cannot be read.
        QVERIFY(!TicketStore::Ticket::make("8", code, "Jakarta", "Bandung"));
        QVERIFY(!TicketStore::Ticket::make("7", "not a code", "Jakarta", "Bandung"));
        QVERIFY(TicketStore::Ticket::make("7", code, "Jakarta", "Bandung"));
    }

    // What was paid comes back as it was kept, a free booking's 0 included; an entry
    // written without it, or with one that does not read, still opens and shows none.
    void keepsWhatWasPaid()
    {
        TicketStore store(*m_storage, *m_clock);
        TicketStore::Ticket paid = ticket("1", "2026-12-27T08:00:00+07:00");
        paid.amountPaid = 270000;
        TicketStore::Ticket free = ticket("2", "2026-12-28T08:00:00+07:00");
        free.amountPaid = 0;
        const TicketStore::Ticket unknown = ticket("3", "2026-12-29T08:00:00+07:00");
        for (const auto& t : {paid, free, unknown})
            QVERIFY(store.keep(t));
        // The extra parentheses keep the commas in the list from splitting the macro's arguments.
        QCOMPARE(TicketStore(*m_storage, *m_clock).tickets(),
                 (QList<TicketStore::Ticket>{paid, free, unknown}));

        QJsonArray entries;
        // Entry 4 has no amount, 5 has a text and 6 a negative number. A null value here means
        // that the key is left out of the entry.
        for (const auto& [id, amount] : {std::pair<QString, QJsonValue>{"4", QJsonValue()},
                                         {"5", QJsonValue("a lot")},
                                         {"6", QJsonValue(-5)}}) {
            QJsonObject entry{{"bookingId", id},
                              {"code", ticket(id, "2026-12-30T08:00:00+07:00").code},
                              {"from", "Jakarta"},
                              {"to", "Bandung"}};
            if (!amount.isNull())
                entry.insert("amountPaid", amount);
            entries.append(entry);
        }
        // Written straight over the store's file, so tickets 1 to 3 are not in the next read.
        QFile file(m_storage->path(TicketStore::FILE_NAME));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{"tickets", entries}}).toJson());
        file.close();
        const QList<TicketStore::Ticket> read = TicketStore(*m_storage, *m_clock).tickets();
        QCOMPARE(idsOf(read), QStringList({"4", "5", "6"}));
        for (const auto& t : read)
            QVERIFY(!t.amountPaid);
    }

    void aFileThatDoesNotReadHoldsNoTickets_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("ids");
        // payload() supplies the departure here. It has to be late enough for the clock set in
        // init() and earlier than that of ticket 9, or the expected ids would change.
        const QString code = m_signer.code(TicketSigner::payload("1"));
        const QJsonObject entry{
            {"bookingId", "1"}, {"code", code}, {"from", "Jakarta"}, {"to", "Bandung"}};
        const QByteArray whole =
            QJsonDocument(QJsonObject{{"tickets", QJsonArray{entry}}}).toJson();
        // 42 is no object, and the second entry has a number as its id and no code. Both are
        // skipped without losing the good third one.
        const QByteArray oneOfThreeReads =
            QJsonDocument(
                QJsonObject{{"tickets", QJsonArray{42, QJsonObject{{"bookingId", 1}}, entry}}})
                .toJson();
        QTest::newRow("whole") << whole << QStringList{"1"};
        QTest::newRow("cut short") << whole.left(whole.size() / 2) << QStringList{};
        QTest::newRow("empty") << QByteArray() << QStringList{};
        // The length is given because the literal starts with a zero byte, where the text would
        // otherwise end and leave an empty array.
        QTest::newRow("not text") << QByteArray("\x00\xff\x13\x37", 4) << QStringList{};
        QTest::newRow("a list, not an object") << QByteArray("[1,2]") << QStringList{};
        QTest::newRow("one entry of the wrong kind") << oneOfThreeReads << QStringList{"1"};
    }

    void aFileThatDoesNotReadHoldsNoTickets()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, ids);
        QFile file(m_storage->path(TicketStore::FILE_NAME));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        TicketStore store(*m_storage, *m_clock);
        QCOMPARE(idsOf(store.tickets()), ids);
        // The next ticket is kept in a whole file again.
        QVERIFY(store.keep(ticket("9", "2026-12-31T08:00:00+07:00")));
        QCOMPARE(idsOf(TicketStore(*m_storage, *m_clock).tickets()), ids + QStringList{"9"});
    }

    void saysWhenATicketCouldNotBeKept()
    {
        // A directory where the file belongs: no write can succeed, for any user.
        QVERIFY(QDir(m_storage->dir()).mkdir(TicketStore::FILE_NAME));
        TicketStore store(*m_storage, *m_clock);
        QVERIFY(!store.keep(ticket("1", "2026-12-27T08:00:00+07:00")));
        QVERIFY(!store.clear());
        // After the failed write the ticket is not listed either, so nobody is shown one that
        // would be lost at the next start.
        QVERIFY(store.tickets().isEmpty());
    }

private:
    TicketStore::Ticket ticket(const QString& id, const QString& departure) const
    {
        const QString code = m_signer.code(TicketSigner::payload(id, "10081" + id, departure));
        // The dereference needs make() to succeed, which it does because the code was signed for
        // this same id.
        return *TicketStore::Ticket::make(id, code, "Jakarta", "Bandung");
    }

    TicketSigner m_signer;
    // Declared before the storage and so destroyed after it, as members go in reverse order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<platform::Storage> m_storage;
    std::unique_ptr<platform::ManualClock> m_clock;
};

QTEST_GUILESS_MAIN(TestTicketStore)
#include "tst_ticketstore.moc"
