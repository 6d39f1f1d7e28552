/*
 * Starts and runs the HTTP server. The constructor migrates the database, settles the ticket key,
 * offers the database to the demo data loader, then sets the HTTP limits and registers the routes.
 * run() binds the socket, prints the address and blocks while serving, until stop(). Handlers work
 * through context_, which refers to the other members instead of copying them.
 */
#include "ServerApp.h"

#include "AccountRoutes.h"
#include "Api.h"
#include "BookingRoutes.h"
#include "DemoData.h"
#include "DevRoutes.h"
#include "HttpServer.h"
#include "ReceiptRoutes.h"
#include "RefundRoutes.h"
#include "RequestLog.h"
#include "RescheduleRoutes.h"
#include "Schema.h"
#include "TicketRoutes.h"
#include "TripRoutes.h"

#include <httplib.h>

#include <iostream>

#include <sys/socket.h>

namespace {

// The schema must be current before the key can be read from the database.
std::unique_ptr<TicketKey> migrated(ConnectionPool& pool, std::unique_ptr<TicketKey> key)
{
    auto db = pool.acquire();
    // Also needed when a key was passed in: the rest of the server uses the same tables.
    Schema::migrate(*db);
    return key ? std::move(key) : TicketKey::fromDatabase(*db);
}

} // namespace

// Members are built in the order of the header, not of this list: pool_ reads its path from
// options_, migrated() needs pool_, and context_ dereferences ticketKey_, so each must follow the
// one it uses. The key cannot be null by then, as fromDatabase() throws instead of returning none.
ServerApp::ServerApp(Options options, Settings settings, std::unique_ptr<TicketKey> ticketKey)
    : options_(std::move(options)), settings_(std::move(settings)), pool_(options_.dbPath),
      mailbox_(options_.dev ? std::make_unique<DevMailbox>() : nullptr),
      ticketKey_(migrated(pool_, std::move(ticketKey))), context_{options_,       settings_,
                                                                  pool_,          clock_,
                                                                  mailbox_.get(), *ticketKey_,
                                                                  tokens_},
      server_(std::make_unique<HttpServer>(static_cast<size_t>(options_.threads)))
{
    auto db = pool_.acquire();
    DemoData::loadIfEmpty(*db, clock_.now(), options_.paymentTtl);
    installLimits();
    installRoutes();
}

// Defaulted here because the header only declares HttpServer, and unique_ptr needs the complete
// type to delete it.
ServerApp::~ServerApp() = default;

void ServerApp::installLimits()
{
    server_->set_payload_max_length(kMaxBody);
    // A client keeps its connection for many requests, as the app does, but not idle for long.
    server_->set_keep_alive_max_count(kKeepAliveRequests);
    server_->set_keep_alive_timeout(kKeepAliveIdleSeconds);
    // Small answers go out at once instead of waiting on the client's delayed ACK.
    server_->set_tcp_nodelay(true);
    // The library listens with a backlog of five, which drops connections of a burst of
    // clients; the socket is remembered here and listened on again with a longer queue.
    server_->set_socket_options([this](socket_t sock) {
        // Setting a callback replaces the library's own, so its defaults are applied by hand.
        httplib::default_socket_options(sock);
        listenSocket_ = sock;
    });
    server_->set_read_timeout(10, 0);
    server_->set_write_timeout(10, 0);
    server_->set_pre_routing_handler([](const httplib::Request&, httplib::Response& res) {
        RequestLog::start();
        return HttpServer::refuseUnframed(res) ? httplib::Server::HandlerResponse::Handled
                                               : httplib::Server::HandlerResponse::Unhandled;
    });
    server_->set_logger(RequestLog::write);
    // Answers that the HTTP layer makes itself (unknown path, too large) get a JSON body too.
    server_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // Comes before the body check, so it also covers error answers that a route wrote itself;
        // their body is then left alone.
        HttpServer::closeIfUnreadable(res);
        if (!res.body.empty())
            return;
        const char* message = res.status == 404   ? "There is nothing at this address."
                              : res.status == 413 ? "The request is too large."
                              : res.status == 414 ? "The address is too long."
                              : res.status == 411 ? "Send the body with a Content-Length."
                              : res.status == 405 ? "This method is not allowed here."
                              : res.status == 400 ? "The request could not be read."
                                                  : "The request could not be handled.";
        Api::sendMessage(res, res.status, message);
    });
    server_->set_exception_handler(
        [](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
            // Rethrowing is the way to reach the message, which goes to the error output only; the
            // client gets a general text.
            try {
                if (ep)
                    std::rethrow_exception(ep);
            } catch (const std::exception& e) {
                std::cerr << "error on " << RequestLog::redactedPath(req.path) << ": " << e.what()
                          << std::endl;
            } catch (...) {
            }
            Api::sendMessage(res, 500, "The server could not complete the request.");
        });
}

void ServerApp::installRoutes()
{
    // This object ends with the function, so a handler must not keep a reference to it; server_
    // and context_ stay.
    Api api(*server_, context_);
    AccountRoutes::install(api);
    TripRoutes::install(api);
    BookingRoutes::install(api);
    RescheduleRoutes::install(api);
    RefundRoutes::install(api);
    TicketRoutes::install(api);
    ReceiptRoutes::install(*server_, context_);
    if (options_.dev)
        DevRoutes::install(*server_, context_);
    if (!server_->set_mount_point("/static", options_.staticDir))
        std::cerr << "warning: no static files at " << options_.staticDir << std::endl;
}

int ServerApp::run()
{
    // Both ways of binding end in one variable: above zero is a bound port, -1 a failure. Port 0
    // lets the system choose.
    int port = options_.port;
    if (port == 0) {
        port = server_->bind_to_any_port(options_.host);
    } else if (!server_->bind_to_port(options_.host, port)) {
        port = -1;
    }
    // The socket callback ran during the bind, so listenSocket_ is set by now.
    if (port > 0 && listenSocket_ >= 0 && ::listen(listenSocket_, SOMAXCONN) != 0)
        port = -1;
    if (port <= 0) {
        std::cerr << "cannot listen on " << options_.host << ":" << options_.port << std::endl;
        return 1;
    }
    // Written back because context_ refers to options_: after an automatic choice its readers
    // would otherwise still see 0.
    options_.port = port;
    std::cout << "listening on http://" << options_.host << ":" << port << std::endl;
    return server_->listen_after_bind() ? 0 : 1;
}

void ServerApp::stop()
{
    server_->stop();
}
