// How the server holds its connections: a client keeps one for many requests, a client
// that sends slowly holds up nobody else, and a crash under booking load loses no booking
// that was answered.
#include "ServerProcess.h"

#include <QTest>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Stops before the blank line that ends the headers, so a test can add a header of its own before
// "\r\n{}". The length of 2 is that of "{}". There is no Authorization header, which is why the
// tests expect 401.
const std::string kBanner = "POST /mobile/apps/banner HTTP/1.1\r\nHost: x\r\n"
                            "Content-Type: application/json\r\nContent-Length: 2\r\n";

// Returns a connected loopback socket that the caller must close, or -1 when the connection fails.
// A receiveBuffer of 0 keeps the system's default size.
int connectTo(int port, int receiveBuffer = 0)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Set before connecting, because the buffer size takes part in the window that TCP agrees on
    // during the handshake.
    if (receiveBuffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A connection that sent the start of a request and then nothing.
int stalledConnection(int port)
{
    const int fd = connectTo(port);
    // Breaks off in the middle of a header name. Without the blank line the server cannot take the
    // request as complete and has to keep waiting.
    const std::string start = "POST /mobile/apps/banner HTTP/1.1\r\nHost: x\r\nContent-";
    ::send(fd, start.data(), start.size(), MSG_NOSIGNAL);
    return fd;
}

} // namespace

class ConnectionsTest : public QObject
{
    Q_OBJECT

private slots:
    // The shared server is a member, constructed before any test runs. A failure here makes Qt
    // Test skip the tests that depend on it.
    void initTestCase() { QVERIFY(server.started()); }

    void oneConnectionServesManyRequests()
    {
        constexpr int kRequests = 40;
        std::string bytes;
        for (int i = 0; i < kRequests; ++i)
            bytes += kBanner + "\r\n{}";
        // Only this last request asks for the connection to close. Answers 0 to 39 must leave it
        // open, and the 41st must end it.
        bytes += kBanner + "Connection: close\r\n\r\n{}";
        const RawAnswer answer = rawExchange(server.port(), bytes);
        QCOMPARE(static_cast<int>(answer.responses.size()), kRequests + 1);
        for (int i = 0; i < kRequests; ++i) {
            QCOMPARE(answer.responses[i].status, 401);
            QVERIFY2(!answer.responses[i].closes(), answer.responses[i].head.c_str());
        }
        QVERIFY(answer.responses.back().closes());
        QVERIFY(answer.closedByServer);
    }

    // However fast it sends, a client gets a bounded number of answers on one connection.
    void aConnectionEndsAfterItsLastRequest()
    {
        // Five requests more than the limit are sent, so the test sees both that answers stop at
        // 1000 and that the surplus gets none.
        constexpr int kLimit = 1000;
        std::string bytes;
        for (int i = 0; i < kLimit + 5; ++i)
            bytes += kBanner + "\r\n{}";
        const RawAnswer answer = rawExchange(server.port(), bytes);
        QCOMPARE(static_cast<int>(answer.responses.size()), kLimit);
        // Index 998 is the 999th answer and must still keep the connection open; the next one, the
        // last, announces the close.
        QVERIFY(!answer.responses[kLimit - 2].closes());
        QVERIFY(answer.responses.back().closes());
        QVERIFY(answer.closedByServer);
    }

    // More stalled connections than request threads: a whole request is still answered at
    // once, not after the stalled ones time out.
    void stalledClientsHoldUpNobody()
    {
        // A server of its own with two threads, so that six stalled connections outnumber them
        // three to one.
        ServerProcess few({"--threads", "2"});
        QVERIFY(few.started());
        std::vector<int> stalled;
        for (int i = 0; i < 6; ++i)
            stalled.push_back(stalledConnection(few.port()));
        const RawAnswer answer =
            rawExchange(few.port(), kBanner + "Connection: close\r\n\r\n{}", 3000);
        // Closed before the checks, since a failing QCOMPARE returns from the test at once and
        // would leave the sockets open.
        for (const int fd : stalled)
            ::close(fd);
        QCOMPARE(answer.responses.size(), size_t(1));
        QCOMPARE(answer.responses.front().status, 401);
    }

    // A client that asks for pictures and reads none of them holds up nobody either, even
    // on the one request thread that serves both connections.
    void aClientThatDoesNotReadHoldsUpNobody()
    {
        ServerProcess one({"--threads", "1"});
        QVERIFY(one.started());
        // With a small receive buffer and no reads, the answers to 200 picture requests soon have
        // nowhere to go, and the server's writes to this client stall.
        const int fd = connectTo(one.port(), 4096);
        std::string requests;
        for (int i = 0; i < 200; ++i)
            requests += "GET /static/image/banner/banner1.jpg HTTP/1.1\r\nHost: x\r\n\r\n";
        ::send(fd, requests.data(), requests.size(), MSG_NOSIGNAL);
        const RawAnswer answer =
            rawExchange(one.port(), kBanner + "Connection: close\r\n\r\n{}", 3000);
        ::close(fd);
        QCOMPARE(answer.responses.size(), size_t(1));
        QCOMPARE(answer.responses.front().status, 401);
    }

    // Customers book seats on several connections until the server is killed; every
    // booking that was answered is in the database with its seat afterwards.
    void aKillLosesNoAnsweredBooking()
    {
        // A separate server, because this test kills it and the shared one must outlive the test.
        ServerProcess victim;
        QVERIFY(victim.started());
        const std::string phone = ServerProcess::kDemoPhone;
        const std::string token = victim.tokenFor(phone);
        struct Seat
        {
            long long manifest;
            std::string shelter;
            int seat;
        };
        std::vector<Seat> seats;
        for (int route = 1; route <= 7; ++route)
            for (int day = 1; day <= 3; ++day)
                for (const auto& m : victim.departures(token, route, day)) {
                    const long long id = m["id"].get<long long>();
                    const std::string shelter = victim.shelterOf(id);
                    for (int seat = 2; seat <= 8; ++seat)
                        seats.push_back({id, shelter, seat});
                }
        // Each departure adds seven seats, 2 to 8, so more than 200 entries takes at least 29
        // departures (29 * 7 = 203). That leaves plenty of bookings still to be made when the kill
        // comes.
        QVERIFY(seats.size() > 200);

        std::mutex mutex;
        std::condition_variable enough;
        std::vector<long long> answered;
        // Hands out positions in the seat list. The atomic increment gives each position to one
        // thread only, so customers do not compete for the same entry.
        std::atomic<size_t> next{0};
        std::vector<std::thread> customers;
        for (int c = 0; c < 6; ++c)
            customers.emplace_back([&] {
                httplib::Client client("127.0.0.1", victim.port());
                client.set_read_timeout(10, 0);
                const httplib::Headers headers{{"Authorization", "Bearer " + token}};
                for (size_t i = next++; i < seats.size(); i = next++) {
                    const Seat& s = seats[i];
                    const std::string path = "/mobile/manifest/book?phone=" + phone +
                                             "&manifestId=" + std::to_string(s.manifest) +
                                             "&shelterDepartureId=" + percentEncode(s.shelter) +
                                             "&seat=" + std::to_string(s.seat) +
                                             "&payNow=&paymentMethod=&promoCode=GRATIS";
                    const auto res = client.Post(path, headers, "{}", "application/json");
                    if (!res)
                        return; // the server is gone
                    // Parsed with exceptions off: one that escaped a thread would end the whole
                    // test program. Unparsable text gives a value in which contains() is false.
                    const auto reply = nlohmann::json::parse(res->body, nullptr, false);
                    if (res->status == 200 && reply.contains("bookingId")) {
                        // Guards the list of answered bookings, which six threads append to and
                        // the waiting main thread measures.
                        std::lock_guard lock(mutex);
                        answered.push_back(reply["bookingId"].get<long long>());
                        enough.notify_all();
                    }
                }
            });
        {
            std::unique_lock lock(mutex);
            // Waiting releases the mutex, so customers can go on recording. The condition is
            // tested again at each wake-up, and after 60 seconds the wait ends even if too few
            // were answered.
            enough.wait_for(lock, std::chrono::seconds(60), [&] { return answered.size() >= 60; });
        }
        // The kill falls while customers are still sending. The lock has been released by now, so
        // a customer with an answer in hand can record it and finish.
        victim.kill();
        for (auto& customer : customers)
            customer.join();
        // After the joins nobody else touches the list, so it is read without the mutex. This
        // check also catches a wait that ran out of time.
        QVERIFY(answered.size() >= 60);
        for (const long long id : answered) {
            // Exactly one booking row and one seat hold for each answered id: a missing row and a
            // doubled one both fail.
            QCOMPARE(victim.dbText("SELECT COUNT(*) FROM booking WHERE id = ?", id),
                     std::string("1"));
            QCOMPARE(victim.dbText("SELECT COUNT(*) FROM seat_hold WHERE booking_id = ?", id),
                     std::string("1"));
        }
    }

private:
    ServerProcess server;
};

QTEST_GUILESS_MAIN(ConnectionsTest)
#include "tst_connections.moc"
