#pragma once

namespace httplib {
class Server;
}
struct ServerContext;

// Development only: the last SMS code of a number and a clock that can be moved forward.
class DevRoutes
{
public:
    static void install(httplib::Server& server, const ServerContext& context);
};
