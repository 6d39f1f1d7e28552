#pragma once

#include <string>
#include <string_view>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

// One line per request: method, path, status, time. Never the query, the body or a header:
// they carry phone numbers, codes, tokens and the client secret.
//
// Lines are gathered in one buffer and written by whichever thread finds no write under
// way, so under load one write carries the lines of many requests and no request waits on
// another's output. Nothing waits for a timer: a line is written before its request's answer
// is sent, or by the write under way when it arrived, right after that one.
class RequestLog
{
public:
    // Sends the log to a file (appended to) instead of standard output.
    static bool open(const std::string& path, std::string& error);
    static void start();
    static void write(const httplib::Request& req, const httplib::Response& res);
    // A line of its own, such as a stand-in SMS.
    static void note(std::string_view line);
    // Writes out what is still gathered; for the end of the process.
    static void flush();
    // Paths that hold a secret of their own are cut at the secret.
    static std::string redactedPath(const std::string& path);
};
