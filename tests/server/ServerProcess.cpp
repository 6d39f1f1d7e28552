/*
 * Runs the server program as a child process on a loopback port with a temporary database, and
 * gives tests short calls for its HTTP interface. The constructor writes the settings, starts the
 * program and learns the port from its log; only then is there a client, so post() and get() need
 * a start that worked. The customer helpers build on each other, from a verified phone to a token
 * to a booking. Two groups go round the client: rawExchange talks over a bare socket, and the SQL
 * helpers open the server's database file while it runs.
 */
#include "ServerProcess.h"
#include "../support/StopServer.h"

#include <httplib.h>
#include <sqlite3.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <map>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// What the picker wants to know beside the route's own id. The values have to agree with the
// server's demo data.
struct RouteInfo
{
    int city;
    const char* shelter;
    int vehicleClass;
};

// The demo routes as the trip picker reaches them.
const std::map<int, RouteInfo> kRoutes = {
    {1, {3, "SH", 3}}, {2, {2, "DU", 3}}, {3, {1, "BL", 2}}, {4, {2, "PS", 2}},
    {5, {1, "KG", 1}}, {6, {2, "DU", 1}}, {7, {3, "SH", 2}},
};

// Pairs keep their order, and an empty query leaves the path as it is. Names and values are both
// encoded: a=1 and b=x y become ?a=1&b=x%20y.
std::string withQuery(const std::string& path, const ServerProcess::Query& query)
{
    std::string url = path;
    for (size_t i = 0; i < query.size(); ++i)
        url += (i == 0 ? "?" : "&") + percentEncode(query[i].first) + "=" +
               percentEncode(query[i].second);
    return url;
}

ServerProcess::Reply toReply(const httplib::Result& result)
{
    ServerProcess::Reply reply;
    // No answer at all, such as a refused connection, leaves the reply at its default values.
    if (!result)
        return reply;
    reply.status = result->status;
    reply.body = result->body;
    reply.contentType = result->get_header_value("Content-Type");
    // Parsing without exceptions: a body that is not JSON gives a discarded value, so pages and
    // plain text can pass through here too.
    reply.json = nlohmann::json::parse(reply.body, nullptr, false);
    return reply;
}

// Cuts complete responses off the front of the bytes read so far.
void takeResponses(std::string& bytes, std::vector<RawAnswer::Response>& out)
{
    // Loops because one read can bring several responses. What is left over is an unfinished one,
    // and it stays in bytes until the caller has added more.
    for (;;) {
        const size_t headEnd = bytes.find("\r\n\r\n");
        if (headEnd == std::string::npos || bytes.rfind("HTTP/1.1 ", 0) != 0)
            return;
        RawAnswer::Response response;
        // Keeps the line break after the last header, so that closes() can look for a header with
        // a line break on both sides wherever it stands.
        response.head = bytes.substr(0, headEnd + 2);
        // The status follows the nine characters of the version and its space.
        response.status = std::atoi(bytes.c_str() + 9);
        size_t length = 0;
        // Header names may come in any case, so the search runs on a lowered copy. The line break
        // in front makes sure a name is matched from its start.
        const std::string lowered =
            QByteArray::fromStdString(response.head).toLower().toStdString();
        // Skips the 17 characters searched for. Without this header the body counts as empty.
        if (const size_t at = lowered.find("\r\ncontent-length:"); at != std::string::npos)
            length = std::stoul(lowered.substr(at + 17));
        // Nothing has been cut off yet, so the next call starts again from the same head. With the
        // head ending at 40 and a length of 10, 54 bytes are needed.
        if (bytes.size() < headEnd + 4 + length)
            return;
        response.body = bytes.substr(headEnd + 4, length);
        bytes.erase(0, headEnd + 4 + length);
        out.push_back(std::move(response));
    }
}

} // namespace

bool RawAnswer::Response::closes() const
{
    return QByteArray::fromStdString(head).toLower().contains("\r\nconnection: close\r\n");
}

// Sends the bytes just as given, so a test can send requests an HTTP client would never form, or
// several in one go. Reading ends when the server closes or stays silent for waitMs. The wait
// starts anew after each read, and on a connection that is kept open the call always lasts at
// least that long.
RawAnswer rawExchange(int port, const std::string& bytes, int waitMs)
{
    RawAnswer answer;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return answer;
    }
    ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    std::string received;
    char buffer[4096];
    pollfd p{fd, POLLIN, 0};
    while (::poll(&p, 1, waitMs) > 0) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        // Zero bytes means the server closed in good order. An error also ends the reading but
        // does not count as a close.
        if (n <= 0) {
            answer.closedByServer = n == 0;
            break;
        }
        received.append(buffer, static_cast<size_t>(n));
        takeResponses(received, answer.responses);
    }
    ::close(fd);
    return answer;
}

std::string percentEncode(const std::string& value)
{
    std::string out;
    static constexpr char hex[] = "0123456789ABCDEF";
    // Taken as unsigned, so bytes above 127 stay within the range isalnum accepts and the hex
    // table below. A character of several UTF-8 bytes becomes several escapes.
    for (const unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            // The high half of the byte, then the low half: a plus sign, 0x2B, becomes %2B.
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// Reports no error itself. If the server does not come up, port_ stays unset and there is no
// client.
ServerProcess::ServerProcess(const QStringList& extraArgs)
{
    const QString settings = dir_.filePath("settings.json");
    QFile file(settings);
    file.open(QIODevice::WriteOnly);
    file.write(nlohmann::json{{"HOST_NAME", "http://127.0.0.1"},
                              {"clientId", kClientId},
                              {"clientSecret", kClientSecret},
                              {"servicePhoneNumber", kServicePhone},
                              {"customerServicePhone", "0210000000"}}
                   .dump()
                   .c_str());
    // Closed before the start, so that the server finds the settings complete.
    file.close();
    // The server must not outlive a test that crashes.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // Written to files and not to pipes, so the log can be read again and again while the server
    // runs and nobody has to empty it.
    process_.setStandardOutputFile(dir_.filePath("server.log"));
    process_.setStandardErrorFile(dir_.filePath("server.err"));
    // Port 0 lets the system pick a free one, so servers of several tests can run side by side.
    // The caller's arguments come last.
    process_.start(VANTORA_SERVER_PATH,
                   QStringList{"--listen", "127.0.0.1:0", "--db", dbPath(), "--settings", settings,
                               "--dev", "--threads", "8"} +
                       extraArgs);
    if (!process_.waitForStarted(5000))
        return;
    QElapsedTimer timer;
    timer.start();
    // Asks every 20 ms for up to 15 seconds, and gives up early if the server has ended.
    while (timer.elapsed() < 15000 && process_.state() == QProcess::Running) {
        const QString first = logText().section('\n', 0, 0);
        // Waiting for the line break guards against a line that is half written, in which port
        // 40123 could read as 40.
        if (logText().contains('\n') && first.startsWith("listening on ")) {
            port_ = first.section(':', -1).toInt();
            break;
        }
        QThread::msleep(20);
    }
    if (port_ > 0) {
        client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
        client_->set_read_timeout(30, 0);
    }
}

int ServerProcess::exitStatusOf(const QStringList& args)
{
    return runToEnd(args).status;
}

ServerProcess::Finished ServerProcess::runToEnd(const QStringList& args)
{
    // For runs that are expected to end by themselves. The status is set only on a normal exit, so
    // a crash or a run stopped after ten seconds keeps the default, while the output up to then is
    // still returned.
    Finished finished;
    QProcess process;
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process.start(VANTORA_SERVER_PATH, args);
    if (process.waitForFinished(10000)) {
        if (process.exitStatus() == QProcess::NormalExit)
            finished.status = process.exitCode();
    } else {
        process.kill();
        process.waitForFinished(5000);
    }
    finished.out = process.readAllStandardOutput();
    finished.err = process.readAllStandardError();
    return finished;
}

void ServerProcess::kill()
{
    // Ends the server with no chance to finish its work, for tests of what is left behind. The
    // flag tells the destructor that there is no running server left to stop. The directory stays
    // until this object goes, so the database can still be read.
    killed_ = true;
    process_.kill();
    process_.waitForFinished(5000);
}

ServerProcess::~ServerProcess()
{
    if (killed_)
        return;
    // The error output is passed as a function, so the file is read when stopServer asks for it
    // and not before.
    testing::stopServer(process_, [this] {
        QFile err(dir_.filePath("server.err"));
        err.open(QIODevice::ReadOnly);
        return err.readAll();
    });
}

QString ServerProcess::logText() const
{
    // Reads the whole file anew each time, so it holds all that was logged up to the call.
    QFile file(dir_.filePath("server.log"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

ServerProcess::Reply ServerProcess::post(const std::string& path, const Query& query,
                                         const std::string& body, const std::string& token,
                                         const std::string& contentType)
{
    // The fields travel in the query even for a POST, and the body is separate. An empty token
    // sends no Authorization header at all.
    httplib::Headers headers;
    if (!token.empty())
        headers.emplace("Authorization", "bearer " + token);
    return toReply(
        client_->Post(withQuery(path, query).c_str(), headers, body, contentType.c_str()));
}

ServerProcess::Reply ServerProcess::get(const std::string& path)
{
    return toReply(client_->Get(path.c_str()));
}

ServerProcess::Reply ServerProcess::tokenRequest(const std::string& phone,
                                                 const std::string& clientSecret)
{
    // Only the phone and the secret are encoded here, since tests choose them freely. The
    // constants go in as they are, and the accept value is already written in encoded form.
    const std::string form = "phone=" + percentEncode(phone) +
                             "&grant_type=password&phone_number=" + kServicePhone +
                             "&accept=application%2Fx-www-form-urlencoded&client_id=" + kClientId +
                             "&client_secret=" + percentEncode(clientSecret);
    return post("/oauth/token", {}, form, "", "application/x-www-form-urlencoded");
}

std::string ServerProcess::tokenFor(const std::string& phone)
{
    const Reply reply = tokenRequest(phone);
    // A refusal gives an empty token, which post() then treats as no token.
    if (reply.status != 200 || !reply.json.contains("access_token"))
        return {};
    return reply.json["access_token"].get<std::string>();
}

bool ServerProcess::verifyPhone(const std::string& phone)
{
    // The two steps name their result differently: statusCode here, status_code in the check at
    // the end.
    if (post("/mobile/apps/smsRequest", {{"mobile", phone}}).json.value("statusCode", "") != "1")
        return false;
    // Reads the code that was sent to the phone from the server, which has to happen between
    // asking for it and entering it.
    const Reply code = get("/dev/sms/" + phone);
    if (code.status != 200)
        return false;
    const Reply check = post("/mobile/apps/validate",
                             {{"mobile", phone}, {"otp", code.json["code"].get<std::string>()}});
    return check.json.value("status_code", "") == "1";
}

std::string ServerProcess::newCustomer(const std::string& phone, const std::string& name)
{
    // Three steps in fixed order: verify the phone, register, then fetch a token. An empty string
    // means one of them failed, without telling which.
    if (!verifyPhone(phone))
        return {};
    const Reply reg = post("/mobile/register/customer", {{"customerId", ""},
                                                         {"phoneList", phone},
                                                         {"name", name},
                                                         {"email", "budi@example.com"},
                                                         {"address", ""}});
    if (!reg.json.contains("id"))
        return {};
    return tokenFor(phone);
}

void ServerProcess::advanceClock(long long seconds)
{
    // Moves the server's clock only. The test's own clock, and with it wibDate, stays where it is.
    post("/dev/clock/advance", {{"seconds", std::to_string(seconds)}});
}

long long ServerProcess::serverNow()
{
    // Moving the clock by zero seconds reads it without changing it. An unreadable reply gives 0.
    const Reply reply = post("/dev/clock/advance", {{"seconds", "0"}});
    return reply.isJson() ? reply.json.value("now", 0LL) : 0;
}

// Turns the whole database into one text, so that a test can compare it before and after a request
// and see whether anything changed. Tables are sorted by name to give both texts the same order.
std::string ServerProcess::snapshot() const
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(dbPath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string out;
    std::vector<std::string> tables;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1,
                       &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const auto& table : tables) {
        out += "[" + table + "]\n";
        sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\"").c_str(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto* text = sqlite3_column_text(st, c);
                // Tells a missing value from an empty one: a row of 5, null and an empty text
                // becomes 5|NULL||.
                out += text ? reinterpret_cast<const char*>(text) : "NULL";
                out += '|';
            }
            out += '\n';
        }
        // Released for each table, since the same variable takes the next statement.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

std::string ServerProcess::wibDate(int daysAhead)
{
    // Takes the day at seven hours ahead of UTC, whatever zone the machine is in: at 18:30 UTC it
    // is already 01:30 of the next day there.
    const QDate day = QDateTime::currentDateTimeUtc().addSecs(7 * 3600).date().addDays(daysAhead);
    // Month and day are written without leading zeros, so the seventh of March ends in 3-7.
    return QString("%1-%2-%3").arg(day.year()).arg(day.month()).arg(day.day()).toStdString();
}

std::vector<nlohmann::json> ServerProcess::departures(const std::string& token, int route,
                                                      int daysAhead)
{
    // A route outside the table throws here instead of sending a request that finds nothing.
    const RouteInfo& info = kRoutes.at(route);
    const Reply reply = post("/mobile/manifest/picker",
                             {{"shelterCityId", std::to_string(info.city)},
                              {"shelterDepartureId", info.shelter},
                              {"routeId", std::to_string(route)},
                              {"vehicleClassId", std::to_string(info.vehicleClass)},
                              {"date", wibDate(daysAhead)}},
                             "{}", token);
    // Closed departures, and those without a status, are left out, so positions in the result
    // count open ones only.
    std::vector<nlohmann::json> open;
    if (reply.isJson() && reply.json.contains("manifests"))
        for (const auto& m : reply.json["manifests"])
            if (m.value("status", false))
                open.push_back(m);
    return open;
}

long long ServerProcess::departure(const std::string& token, int route, int daysAhead, int index)
{
    const auto open = departures(token, route, daysAhead);
    // The index counts from 0 among the open departures, and 0 as the answer means there are not
    // that many.
    return static_cast<int>(open.size()) > index
               ? open[static_cast<size_t>(index)]["id"].get<long long>()
               : 0;
}

void ServerProcess::execSql(const char* sql, const std::vector<long long>& values) const
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(dbPath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The server has the same file open, so a lock is waited for up to ten seconds instead of
    // failing at once.
    sqlite3_busy_timeout(db, 10000);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    // SQL parameters are numbered from 1, the values from 0.
    for (size_t i = 0; i < values.size(); ++i)
        sqlite3_bind_int64(st, static_cast<int>(i + 1), values[i]);
    // Kept before the statement is released. Only a statement that runs to its end passes, so one
    // that returns rows counts as failed, and a failure ends the whole test program, as nothing
    // after it could be relied on.
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    sqlite3_close(db);
    if (rc != SQLITE_DONE)
        qFatal("fixture statement failed: %s", sql);
}

namespace {

// One text column of the first row of a read-only query with one integer parameter.
std::string readOne(const QString& dbPath, const char* sql, long long value)
{
    std::string out;
    sqlite3* db = nullptr;
    sqlite3_open_v2(dbPath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    sqlite3_bind_int64(st, 1, value);
    // A missing row and a null column both come back as an empty string; the second check keeps a
    // null pointer out of the assignment.
    if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
        out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

} // namespace

std::string ServerProcess::dbText(const char* sql, long long value) const
{
    return readOne(dbPath(), sql, value);
}

std::string ServerProcess::shelterOf(long long manifest) const
{
    return readOne(dbPath(),
                   "SELECT r.from_shelter FROM manifest m JOIN route r ON r.id = m.route_id "
                   "WHERE m.id = ?",
                   manifest);
}

long long ServerProcess::departAt(long long manifest) const
{
    const std::string at =
        readOne(dbPath(), "SELECT depart_at FROM manifest WHERE id = ?", manifest);
    // The time was read as text, so a manifest that does not exist is caught here before the
    // conversion, which would throw on an empty string.
    return at.empty() ? 0 : std::stoll(at);
}

ServerProcess::Reply ServerProcess::book(const std::string& token, const std::string& phone,
                                         long long manifest, const std::string& seats,
                                         const std::string& method, const std::string& promo)
{
    // The location comes from the manifest's route, as the app would have picked it.
    const std::string shelter = shelterOf(manifest);
    // Derived from the method so that the two agree: method 0 sends 0, an empty method sends an
    // empty field, and any other, such as 2, sends 1.
    const std::string payNow = method == "0" ? "0" : method.empty() ? "" : "1";
    return post("/mobile/manifest/book",
                {{"phone", phone},
                 {"manifestId", std::to_string(manifest)},
                 {"shelterDepartureId", shelter},
                 {"seat", seats},
                 {"payNow", payNow},
                 {"paymentMethod", method},
                 {"promoCode", promo}},
                "{}", token);
}

bool ServerProcess::markPaid(const std::string& paymentToken)
{
    // A payment that went through is answered with a redirect, so 303 is the success here and 200
    // is not.
    return post("/receipt/payment/" + paymentToken + "/pay", {}, "", "",
                "application/x-www-form-urlencoded")
               .status == 303;
}

nlohmann::json ServerProcess::bookings(const std::string& token, const std::string& phone)
{
    return post("/mobile/customer/booking", {{"phone", phone}}, "{}", token).json;
}

int ServerProcess::statusOf(const std::string& token, const std::string& phone, long long id)
{
    // The reply holds parallel lists, so the status is found at the same index as the id. A
    // booking that is not listed gives 0, and so does a reply without the list.
    const auto list = bookings(token, phone);
    if (!list.contains("bookingId"))
        return 0;
    for (size_t i = 0; i < list["bookingId"].size(); ++i)
        if (list["bookingId"][i].get<long long>() == id)
            return list["bookingStatus"][i].get<int>();
    return 0;
}
