#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Percent-encodes everything but unreserved characters, as a query value.
std::string percentEncode(const std::string& value);

// Answers read off one raw connection: every complete response that arrived before the
// server closed the connection or `waitMs` passed without a byte.
struct RawAnswer
{
    struct Response
    {
        int status = 0;
        std::string head;
        std::string body;
        bool closes() const; // says "Connection: close"
    };
    std::vector<Response> responses;
    bool closedByServer = false;
};
// Writes the bytes on a fresh loopback connection, leaves it open for writing and reads.
RawAnswer rawExchange(int port, const std::string& bytes, int waitMs = 5000);

// A reply value as text for comparisons: strings as they are, anything else as JSON.
inline QString text(const nlohmann::json& value)
{
    return QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
}

// A vantora-server of the test's own: a fresh database in a temporary folder, a free
// loopback port, --dev on, stopped (by its own handle) when the fixture goes.
class ServerProcess
{
public:
    using Query = std::vector<std::pair<std::string, std::string>>;
    struct Reply
    {
        int status = 0;
        std::string body;
        std::string contentType;
        nlohmann::json json; // discarded when the body is not JSON
        bool isJson() const { return !json.is_discarded(); }
    };

    static constexpr const char* kClientId = "987654321";
    static constexpr const char* kClientSecret = "t3st0secret0abcdefgh";
    static constexpr const char* kServicePhone = "628000000009";
    static constexpr const char* kDemoPhone = "081200000001";

    explicit ServerProcess(const QStringList& extraArgs = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Runs the server with only these arguments and gives its exit status (-1: it kept
    // running or did not start).
    static int exitStatusOf(const QStringList& args);
    struct Finished
    {
        int status = -1;
        QByteArray out, err;
    };
    static Finished runToEnd(const QStringList& args);

    // Ends the server with SIGKILL, as a crash would.
    void kill();

    bool started() const { return port_ > 0; }
    int port() const { return port_; }
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
    QString dbPath() const { return dir_.filePath("server.db"); }
    QString logText() const;

    Reply post(const std::string& path, const Query& query = {}, const std::string& body = "{}",
               const std::string& token = "", const std::string& contentType = "application/json");
    Reply get(const std::string& path);

    // Token request as the app makes it, for any phone.
    Reply tokenRequest(const std::string& phone, const std::string& clientSecret = kClientSecret);
    std::string tokenFor(const std::string& phone);
    // SMS code request, the code from the dev endpoint, and the code check.
    bool verifyPhone(const std::string& phone);
    // Verifies, registers and signs in a new customer; returns the token.
    std::string newCustomer(const std::string& phone, const std::string& name = "Budi Santoso");
    void advanceClock(long long seconds);
    // The server's clock, advanced or not, in seconds since the epoch.
    long long serverNow();

    // Every row of every table, as text: equal snapshots mean nothing was written.
    std::string snapshot() const;

    // Trip-picker helpers.
    static std::string wibDate(int daysAhead);
    // Open departures of a route on a day.
    std::vector<nlohmann::json> departures(const std::string& token, int route, int daysAhead);
    // The first open departure of a route that day.
    long long departure(const std::string& token, int route, int daysAhead, int index = 0);
    // The departure location and the departure time of a manifest, read from the database.
    std::string shelterOf(long long manifest) const;
    // The first column of the first row of a read-only query with one integer parameter.
    std::string dbText(const char* sql, long long value) const;
    long long departAt(long long manifest) const;
    // Runs one writing statement with integer parameters on the server's database: a
    // fixture the demo data does not reach (an odd fare, a departure moved closer).
    void execSql(const char* sql, const std::vector<long long>& values) const;
    Reply book(const std::string& token, const std::string& phone, long long manifest,
               const std::string& seats, const std::string& method = "0",
               const std::string& promo = "");
    nlohmann::json bookings(const std::string& token, const std::string& phone);
    // The "Mark as paid (demo)" button of a payment page: true when it paid.
    bool markPaid(const std::string& paymentToken);
    // Status of one booking in the customer's list; 0 when it is not listed.
    int statusOf(const std::string& token, const std::string& phone, long long bookingId);

private:
    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
    bool killed_ = false;
    std::unique_ptr<httplib::Client> client_;
};
