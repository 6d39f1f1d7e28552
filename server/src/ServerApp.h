#pragma once

#include "Clock.h"
#include "ConnectionPool.h"
#include "DevMailbox.h"
#include "Options.h"
#include "ServerContext.h"
#include "Settings.h"
#include "TicketKey.h"
#include "TokenCache.h"

#include <ctime>
#include <memory>

class HttpServer;

// The whole server: database, operations, static files and the HTTP limits.
class ServerApp
{
public:
    static constexpr size_t kMaxBody = 64 * 1024;
    static constexpr size_t kKeepAliveRequests = 1000;
    static constexpr time_t kKeepAliveIdleSeconds = 5;

    // Without a ticket key the one kept in the database signs tickets.
    ServerApp(Options options, Settings settings, std::unique_ptr<TicketKey> ticketKey = nullptr);
    ~ServerApp();
    ServerApp(const ServerApp&) = delete;
    ServerApp& operator=(const ServerApp&) = delete;

    // Binds, prints the address on the first line of output and serves until stop().
    int run();
    void stop();

private:
    void installRoutes();
    void installLimits();

    Options options_;
    Settings settings_;
    ConnectionPool pool_;
    Clock clock_;
    std::unique_ptr<DevMailbox> mailbox_;
    std::unique_ptr<TicketKey> ticketKey_;
    TokenCache tokens_;
    ServerContext context_;
    std::unique_ptr<HttpServer> server_;
    int listenSocket_ = -1;
};
