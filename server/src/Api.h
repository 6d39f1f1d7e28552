#pragma once

#include "Call.h"
#include "ServerContext.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace httplib {
class Server;
struct Response;
} // namespace httplib

// Registers the operations: checks the body and the bearer token, runs the handler and
// turns its refusals into the fields that the operation uses to say no.
class Api
{
public:
    enum class Access { Public, Bearer };
    enum class Body { Json, Form };
    enum class Shape {
        ErrorMessage, // {"errorMessage"}
        ErrorCode,    // {"errorCode": "1", "errorMessage"}
        Errors,       // {"errors": [...], "errorMessage"}
        SmsRequest,   // {"statusCode": "0", "statusMessage"}
        SmsCheck,     // {"status_code": "0", "status_message"}
    };
    using Handler = std::function<nlohmann::json(Call&)>;

    Api(httplib::Server& server, const ServerContext& context) : server_(server), context_(context)
    {
    }

    void post(const std::string& path, Access access, Shape shape, Handler handler,
              Body bodyKind = Body::Json);

    static void sendJson(httplib::Response& res, int status, const nlohmann::json& body);
    static void sendMessage(httplib::Response& res, int status, const std::string& message);
    static nlohmann::json refusal(Shape shape, const std::string& message);

private:
    httplib::Server& server_;
    const ServerContext& context_;
};
