#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Command line of vantora-server.
struct Options
{
    std::string host = "127.0.0.1";
    int port = 8787;
    std::string dbPath;
    std::string settingsPath;
    std::string staticDir; // default: "static" beside the executable
    bool dev = false;
    std::int64_t tokenTtl = 24 * 3600;
    std::int64_t paymentTtl = 60 * 60;
    std::int64_t smsTtl = 5 * 60;
    // Request threads; each serves any number of connections.
    static constexpr int kMaxThreads = 256;
    int threads = 16;
    std::string logPath; // empty: the request log goes to standard output
    bool help = false;
    // With --dev only: every SMS code is this one, so scripts register without reading it.
    std::optional<std::string> smsCode;
    // A PEM file with the Ed25519 key that signs tickets; without it the database keeps one.
    std::string ticketKeyPath;

    // nullopt with a message in `error` when the command line is not usable.
    static std::optional<Options> parse(int argc, char** argv, std::string& error);
    static std::string usage();
};
