/*
 * Puts one shared wrapper around every POST operation, so handlers deal only with fields and
 * results. A request passes the check of its body kind, then JSON parsing, then the token check,
 * and reaches the handler as a Call. The handler says no by throwing a Refusal, which becomes a
 * reply here, as does a DatabaseError.
 */
#include "Api.h"

#include "DatabaseError.h"
#include "Refusal.h"
#include "TokenCache.h"

#include <httplib.h>

#include <iostream>
#include <optional>

namespace {

bool isFormBody(const httplib::Request& req)
{
    // A prefix test, so "application/x-www-form-urlencoded; charset=utf-8" also counts. A request
    // without the header counts as JSON.
    return req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0;
}

} // namespace

void Api::sendJson(httplib::Response& res, int status, const nlohmann::json& body)
{
    res.status = status;
    // With the default handler dump() throws on invalid UTF-8; replacing the bad bytes lets a
    // reply with damaged text still go out.
    res.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                    "application/json; charset=utf-8");
}

void Api::sendMessage(httplib::Response& res, int status, const std::string& message)
{
    sendJson(res, status, {{"message", message}});
}

nlohmann::json Api::refusal(Shape shape, const std::string& message)
{
    switch (shape) {
    case Shape::ErrorCode:
        return {{"errorCode", "1"}, {"errorMessage", message}};
    case Shape::Errors:
        return {{"errors", nlohmann::json::array({message})}, {"errorMessage", message}};
    case Shape::SmsRequest:
        return {{"statusCode", "0"}, {"statusMessage", message}};
    case Shape::SmsCheck:
        return {{"status_code", "0"}, {"status_message", message}};
    case Shape::ErrorMessage:
        break;
    }
    return {{"errorMessage", message}, {"message", message}};
}

void Api::post(const std::string& path, Access access, Shape shape, Handler handler, Body bodyKind)
{
    // The lambda captures the context, not this: the context must outlive the server, the Api
    // object need not.
    const ServerContext& context = context_;
    server_.Post(path, [&context, access, shape, bodyKind, handler = std::move(handler)](
                           const httplib::Request& req, httplib::Response& res) {
        nlohmann::json body;
        // A form body would mix its fields with the query's; only the token request uses one.
        if (isFormBody(req) != (bodyKind == Body::Form) && !req.body.empty()) {
            sendMessage(res, 415,
                        bodyKind == Body::Form ? "Send the fields form-encoded."
                                               : "Send the fields as JSON.");
            return;
        }
        if (!req.body.empty() && bodyKind == Body::Json) {
            // Exceptions are off, so bad JSON comes back as a discarded value. An empty body skips
            // this and leaves body null.
            body = nlohmann::json::parse(req.body, nullptr, false);
            if (body.is_discarded() || !body.is_object()) {
                sendMessage(res, 400, "The request body is not a valid JSON object.");
                return;
            }
        }
        Call call(req, context, std::move(body));
        try {
            // The token check and the operation read in one transaction.
            std::optional<ConnectionPool::Lease> lease;
            if (access == Access::Bearer) {
                lease.emplace(context.pool.acquire());
                const auto phone = context.tokens.resolve(**lease, call.bearerToken(), call.now());
                if (!phone) {
                    sendMessage(res, 401, "Your session has expired. Please sign in again.");
                    return;
                }
                call.setPhone(*phone);
            }
            const nlohmann::json reply = handler(call);
            lease.reset();
            // A handler may leave finished JSON text in the call; it is sent as it is and the
            // returned value is ignored.
            if (auto& written = call.writtenReply())
                res.set_content(std::move(*written), "application/json; charset=utf-8");
            else
                sendJson(res, 200, reply);
        } catch (const Refusal& refused) {
            // Status 200 marks an ordinary no, told in the operation's own fields. Any other
            // status gets the plain message form.
            if (refused.status() == 200)
                sendJson(res, 200, refusal(shape, refused.what()));
            else
                sendMessage(res, refused.status(), refused.what());
        } catch (const DatabaseError& error) {
            std::cerr << "database error on " << req.path << ": " << error.what() << std::endl;
            sendMessage(res, 500, "The server could not complete the request.");
        }
    });
}
