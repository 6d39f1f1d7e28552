#pragma once

#include <string>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

// One line per request: method, path, status, time. Never the query, the body or a header:
// they carry phone numbers, codes, tokens and the client secret.
class RequestLog
{
public:
    static void start();
    static void write(const httplib::Request& req, const httplib::Response& res);
    // Paths that hold a secret of their own are cut at the secret.
    static std::string redactedPath(const std::string& path);
};
