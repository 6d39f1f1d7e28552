// Tickets of paid bookings: signed with the key the demo settings name, bound to the
// booking, let on board once, and refused when forged, changed, or left behind by a
// refund, a move or a cancellation.
#include "ServerProcess.h"
#include "TicketSigner.h"

#include <QFile>
#include <QTest>

using nlohmann::json;

namespace {

// The server gets this path through --ticket-key and the test loads the same file into serverKey,
// so a ticket signed here passes the server's signature check.
const QString kDemoKey = QStringLiteral(VANTORA_CONFIG_DIR "/demo-ticket-key.pem");

QByteArray demoSettingsKey()
{
    QFile file(QStringLiteral(VANTORA_CONFIG_DIR "/demo.json"));
    file.open(QIODevice::ReadOnly);
    const json settings = json::parse(file.readAll().toStdString(), nullptr, false);
    return QByteArray::fromBase64(QByteArray::fromStdString(settings.value("ticketPublicKey", "")));
}

// Splits the signed part of a ticket at '|'. The tests rely on the order of the fields: a leading
// "1", booking id, booking number, manifest id, departure time with zone, seats, passenger name.
QList<QByteArray> fieldsOf(const QByteArray& code)
{
    return TicketSigner::payloadOf(code).split('|');
}

} // namespace

// Works against one server whose database fills up as the tests book, pay, refund and board, so
// new seats come from freeSeat() and not from fixed numbers. The usual path is paidBooking(), then
// ticketOf() with its id, a change to the code or to the booking, and board() with a look at
// status and errorMessage.
class TicketsTest : public QObject
{
    Q_OBJECT

    const std::string phone = "081277000001";
    const std::string name = "Sari Wulandari";
    std::string token;
    TicketSigner serverKey;
    // Counts the seats handed out over the whole run. Resetting it between tests would offer seats
    // that earlier bookings still hold.
    int nextSeat = 0;

    // Position of the booking in the list's parallel arrays, where entry i of a field belongs to
    // bookingId[i]. A booking not found gives -1, which listed() turns into null.
    long long index(const json& list, long long bookingId)
    {
        for (size_t i = 0; i < list["bookingId"].size(); ++i)
            if (list["bookingId"][i].get<long long>() == bookingId)
                return static_cast<long long>(i);
        return -1;
    }
    // Fetches the list anew on each call, so the value reflects what the test has done so far.
    json listed(long long bookingId, const char* field)
    {
        const json list = server.bookings(token, phone);
        const long long at = index(list, bookingId);
        return at < 0 ? json() : list[field][static_cast<size_t>(at)];
    }
    QByteArray ticketOf(long long bookingId)
    {
        const json code = listed(bookingId, "ticket");
        return code.is_string() ? QByteArray::fromStdString(code.get<std::string>()) : QByteArray();
    }
    // A fresh departure and seat of the 12-seat route from Blok M for every booking.
    std::pair<long long, std::string> freeSeat()
    {
        // Seats run fastest, then days 3 to 10, then the departure within the day. n = 11 gives
        // seat 12 on day 3, n = 12 gives seat 1 on day 4, and n = 96 is back at seat 1 on day 3
        // with departure index 1.
        const int n = nextSeat++;
        const long long manifest = server.departure(token, 3, 3 + n / 12 % 8, n / 96);
        return {manifest, std::to_string(n % 12 + 1)};
    }
    // Method "2" is the ATM transfer, whose booking reply carries the token that markPaid() needs.
    // The result is 0 when the payment does not go through.
    long long paidBooking(const std::string& method = "2")
    {
        const auto [manifest, seat] = freeSeat();
        const json booked = server.book(token, phone, manifest, seat, method).json;
        if (!server.markPaid(booked.value("token", "none")))
            return 0;
        return booked["bookingId"].get<long long>();
    }
    // The answer has status "1" when the passenger is let on, and "0" with an errorMessage when
    // not.
    json board(const QByteArray& code)
    {
        return server
            .post("/mobile/manifest/board", {}, json{{"ticket", code.toStdString()}}.dump(), token)
            .json;
    }
    // Moves a one-seat booking to another departure of no higher fare: done at once.
    json moveAtOnce(long long booking)
    {
        const long long fare =
            std::stoll(server.dbText("SELECT fare FROM booking WHERE id = ?", booking));
        const std::string from =
            server.dbText("SELECT manifest_id FROM booking WHERE id = ?", booking);
        // Going backwards from day 13 tries the days past freeSeat()'s 3 to 10 first. That keeps
        // the fixed seat 12 below clear of seats booked by other tests, as long as a trip on days
        // 11 to 13 fits the fare.
        for (int day = 13; day > 2; --day)
            for (const json& trip : server.departures(token, 3, day)) {
                const long long manifest = trip["id"].get<long long>();
                if (trip["price"].get<long long>() > fare || std::to_string(manifest) == from)
                    continue;
                return server
                    .post("/mobile/manifest/reschedule",
                          {{"bookingId", std::to_string(booking)},
                           {"manifestId", std::to_string(manifest)},
                           {"shelterDepartureId", server.shelterOf(manifest)},
                           {"seat", "12"}},
                          "{}", token)
                    .json;
            }
        return json();
    }
    // The payload of one booking's ticket with one field replaced, signed with the server's
    // own key: only the booking itself can tell it apart.
    QByteArray resigned(const QByteArray& code, int field, const QByteArray& value)
    {
        // The value must not contain '|', or it would count as several fields. The payload is
        // joined again before signing, so the signature covers the replaced field.
        QList<QByteArray> fields = fieldsOf(code);
        fields[field] = value;
        return serverKey.code(fields.join('|'));
    }

private slots:
    // When this fails, Qt Test skips the test functions, so they can count on a running server, a
    // token and a usable signing key.
    void initTestCase()
    {
        QVERIFY(server.started());
        token = server.newCustomer(phone, name);
        QVERIFY(!token.empty());
        serverKey = TicketSigner::fromPemFile(kDemoKey);
        QVERIFY(serverKey.isValid());
    }

    // The app's deployment settings hold the key the stand-in signs with, and a ticket
    // checks against it alone.
    void theDemoSettingsHoldTheSigningKey()
    {
        const json served = server.post("/mobile/manifest/ticket/key").json;
        const QByteArray settingsKey = demoSettingsKey();
        // Checked before the comparisons, because two missing keys would both be empty and pass as
        // equal.
        QCOMPARE(settingsKey.size(), 32);
        QCOMPARE(QByteArray::fromBase64(QByteArray::fromStdString(served["ticketPublicKey"])),
                 settingsKey);
        QCOMPARE(serverKey.publicKey(), settingsKey);

        const QByteArray code = ticketOf(paidBooking());
        QVERIFY(!code.isEmpty());
        QVERIFY(TicketSigner::fromPublicKey(settingsKey)
                    .verify(TicketSigner::payloadOf(code), TicketSigner::signatureOf(code)));
        QVERIFY(!TicketSigner::generated().verify(TicketSigner::payloadOf(code),
                                                  TicketSigner::signatureOf(code)));
    }

    // Checks the ticket against the list and the database, which describe the same booking. A
    // listed time "2030-01-02 08:00:00" has to read "2030-01-02T08:00:00+07:00" in the ticket.
    void theTicketNamesTheBooking()
    {
        const long long booking = paidBooking();
        const json list = server.bookings(token, phone);
        const auto at = static_cast<size_t>(index(list, booking));
        const QList<QByteArray> fields = fieldsOf(ticketOf(booking));
        QCOMPARE(fields.size(), 7);
        QCOMPARE(fields[0], QByteArray("1"));
        QCOMPARE(fields[1].toLongLong(), booking);
        // Paid by ATM transfer: the number is the virtual account token the success page shows.
        QCOMPARE(fields[2], QByteArray::fromStdString(list["bookingNumber"][at]));
        // The last payment record is this booking's because it was just made; another ATM booking
        // placed before the list is fetched would break the comparison.
        QCOMPARE(fields[2], QByteArray::fromStdString(list["payment"].back()["paymentToken"]));
        QCOMPARE(fields[3].toStdString(),
                 server.dbText("SELECT manifest_id FROM booking WHERE id = ?", booking));
        // The departure with its zone is the listed local time.
        QCOMPARE(fields[4],
                 QByteArray::fromStdString(list["bookingTime"][at]).replace(' ', 'T') + "+07:00");
        QCOMPARE(fields[5].toStdString(),
                 server.dbText("SELECT group_concat(seat) FROM seat_hold WHERE booking_id = ?",
                               booking));
        QCOMPARE(fields[6].toStdString(), name);
        // Unpaid bookings have none.
        const auto [manifest, seat] = freeSeat();
        // Method "0" is paying later. The list then holds a null ticket, while the reply to the
        // booking has no ticket entry at all.
        const json pending = server.book(token, phone, manifest, seat, "0").json;
        QVERIFY(listed(pending["bookingId"].get<long long>(), "ticket").is_null());
        QVERIFY(!pending.contains("ticket"));
    }

    // The server, not the code, keeps track of use: the same bytes are let on the first time and
    // refused the second.
    void boardingOnce()
    {
        const long long booking = paidBooking();
        const QByteArray code = ticketOf(booking);
        const json first = board(code);
        QCOMPARE(text(first["status"]), QString("1"));
        QCOMPARE(first["bookingId"].get<long long>(), booking);
        QCOMPARE(text(first["passengerName"]), QString::fromStdString(name));
        const json second = board(code);
        QCOMPARE(text(second["status"]), QString("0"));
        QVERIFY2(text(second["errorMessage"]).contains("already used"), second.dump().c_str());
        // The list still gives the same code: it is the booking's, not a new one.
        QCOMPARE(ticketOf(booking), code);
    }

    // The kind picks a branch in refusedTickets(); the reason is a fragment of the expected
    // message. Rows with "not genuine" fail at the signature, rows with "does not match" carry a
    // good signature over wrong contents, and the last three are refused for what happened to the
    // booking.
    void refusedTickets_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a byte of the payload changed") << "payload byte"
                                                       << "not genuine";
        QTest::newRow("a byte of the signature changed") << "signature byte"
                                                         << "not genuine";
        QTest::newRow("cut short") << "cut"
                                   << "not genuine";
        QTest::newRow("signed by another key") << "other key"
                                               << "not genuine";
        QTest::newRow("another booking's id, signed") << "other booking"
                                                      << "does not match";
        QTest::newRow("other seats, signed") << "other seats"
                                             << "does not match";
        QTest::newRow("another passenger, signed") << "other name"
                                                   << "does not match";
        QTest::newRow("refunded booking") << "refunded"
                                          << "refunded";
        QTest::newRow("rescheduled booking") << "moved"
                                             << "moved to another trip";
        QTest::newRow("cancelled booking, signed") << "cancelled"
                                                   << "cancelled";
    }
    void refusedTickets()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const long long booking = paidBooking();
        QByteArray code = ticketOf(booking);
        QVERIFY(!code.isEmpty());
        if (kind == "payload byte") {
            // The swap makes sure the character really changes: writing 'A' over an 'A' would
            // leave the ticket genuine.
            code[5] = code[5] == 'A' ? 'B' : 'A';
        } else if (kind == "signature byte") {
            code[code.size() - 3] = code[code.size() - 3] == 'A' ? 'B' : 'A';
        } else if (kind == "cut") {
            code.chop(4);
        } else if (kind == "other key") {
            code = TicketSigner::generated().code(TicketSigner::payloadOf(code));
        } else if (kind == "other booking") {
            // The id is that of a second paid booking, not an invented one, so the refusal has to
            // come from the other fields disagreeing with it.
            code = resigned(code, 1, QByteArray::number(paidBooking()));
        } else if (kind == "other seats") {
            code = resigned(code, 5, fieldsOf(code)[5] == "1" ? "2" : "1");
        } else if (kind == "other name") {
            code = resigned(code, 6, "Budi Santoso");
        } else if (kind == "refunded") {
            const json refunded = server
                                      .post("/mobile/manifest/refund",
                                            {{"bookingId", std::to_string(booking)},
                                             {"refundMethodId", "2"},
                                             {"bankId", ""},
                                             {"reasonId", "1"},
                                             {"accountName", name},
                                             {"accountNumber", phone}},
                                            "{}", token)
                                      .json;
            QCOMPARE(text(refunded["errorCode"]), QString("0"));
        } else if (kind == "moved") {
            // A null payment means nothing more is due. The move makes a booking with its own id,
            // so boarding the fresh ticket leaves the old booking's scan count at zero.
            const json moved = moveAtOnce(booking);
            QVERIFY2(moved["payment"].is_null(), moved.dump().c_str());
            // The new booking has a ticket of its own, which boards.
            const QByteArray fresh = ticketOf(moved["booking"]["bookingId"].get<long long>());
            QVERIFY(fresh != code);
            QCOMPARE(text(board(fresh)["status"]), QString("1"));
        } else if (kind == "empty") {
            code.clear();
        } else if (kind == "cancelled") {
            const auto [manifest, seat] = freeSeat();
            const json pending = server.book(token, phone, manifest, seat, "0").json;
            const long long id = pending["bookingId"].get<long long>();
            QVERIFY(!server
                         .post("/mobile/manifest/cancel", {{"bookingId", std::to_string(id)}}, "{}",
                               token)
                         .json.contains("errorMessage"));
            // The pay-later booking had no ticket, so one is built from the paid booking's payload
            // with the cancelled id and manifest. The seat is still the paid booking's, so the
            // cancellation has to be reported ahead of that mismatch.
            QList<QByteArray> fields = fieldsOf(code);
            fields[1] = fields[2] = QByteArray::number(id);
            fields[3] = QByteArray::number(manifest);
            code = serverKey.code(fields.join('|'));
        }
        const json answer = board(code);
        QCOMPARE(text(answer["status"]), QString("0"));
        QVERIFY2(text(answer["errorMessage"]).contains(reason), answer.dump().c_str());
        // Nothing was let on board on the booking's behalf.
        QCOMPARE(server.dbText("SELECT COUNT(*) FROM ticket_scan WHERE booking_id = ?", booking),
                 std::string("0"));
    }

    // Without a key file the database keeps one: the same server on the same database
    // checks what it issued before, and another database's server does not.
    void theDatabaseKeepsItsKey()
    {
        ServerProcess first;
        QVERIFY(first.started());
        const std::string firstToken = first.tokenFor(ServerProcess::kDemoPhone);
        const json list = first.bookings(firstToken, ServerProcess::kDemoPhone);
        QByteArray code;
        for (const json& t : list["ticket"])
            if (t.is_string())
                code = QByteArray::fromStdString(t.get<std::string>());
        QVERIFY(!code.isEmpty());
        const json firstKey = first.post("/mobile/manifest/ticket/key").json["ticketPublicKey"];
        QVERIFY(QByteArray::fromBase64(QByteArray::fromStdString(firstKey)) != demoSettingsKey());

        // The first server is still in scope, so both run on one database file. No key file is
        // named, which leaves the database as the source of the key.
        ServerProcess again({"--db", first.dbPath()});
        QVERIFY(again.started());
        QCOMPARE(again.post("/mobile/manifest/ticket/key").json["ticketPublicKey"], firstKey);
        const json boarded =
            again
                .post("/mobile/manifest/board", {}, json{{"ticket", code.toStdString()}}.dump(),
                      again.tokenFor(ServerProcess::kDemoPhone))
                .json;
        QCOMPARE(text(boarded["status"]), QString("1"));

        // The signature is judged ahead of the booking: the answer is "not genuine", whatever this
        // server's own database holds under the ticket's booking id.
        const json elsewhere = board(code);
        QCOMPARE(text(elsewhere["status"]), QString("0"));
        QVERIFY2(text(elsewhere["errorMessage"]).contains("not genuine"), elsewhere.dump().c_str());
    }

private:
    ServerProcess server{{"--ticket-key", kDemoKey}};
};

QTEST_GUILESS_MAIN(TicketsTest)
#include "tst_tickets.moc"
