#pragma once

namespace httplib {
class Server;
}
struct ServerContext;

// The payment page that the app opens in the browser. With --dev it has a button that
// marks the payment paid, so a demo can reach a paid booking.
class ReceiptRoutes
{
public:
    static void install(httplib::Server& server, const ServerContext& context);
};
