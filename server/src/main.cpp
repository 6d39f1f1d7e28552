/*
 * Starts the server process: reads the options and settings, loads the ticket key and opens the
 * log where a path is given, then runs ServerApp until it is stopped or fails. Exit code 2 stands
 * for unusable options, settings or key, 1 for a log that cannot be opened or an exception.
 */
#include "Options.h"
#include "RequestLog.h"
#include "ServerApp.h"
#include "Settings.h"
#include "TicketKey.h"

#include <csignal>
#include <filesystem>
#include <iostream>
#include <pthread.h>
#include <thread>

namespace {

std::string besideExecutable(const char* name)
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, the bare name is used, relative to the working directory.
    return ec ? std::string(name) : (exe.parent_path() / name).string();
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    auto options = Options::parse(argc, argv, error);
    if (!options) {
        std::cerr << "vantora-server: " << error << "\n" << Options::usage();
        return 2;
    }
    if (options->help) {
        std::cout << Options::usage();
        return 0;
    }
    if (options->staticDir.empty())
        options->staticDir = besideExecutable("static");
    auto settings = Settings::load(options->settingsPath, error);
    if (!settings) {
        std::cerr << "vantora-server: " << error << std::endl;
        return 2;
    }

    std::unique_ptr<TicketKey> ticketKey;
    if (!options->ticketKeyPath.empty()) {
        ticketKey = TicketKey::fromPemFile(options->ticketKeyPath, error);
        if (!ticketKey) {
            std::cerr << "vantora-server: " << error << std::endl;
            return 2;
        }
    }
    if (!options->logPath.empty() && !RequestLog::open(options->logPath, error)) {
        std::cerr << "vantora-server: " << error << std::endl;
        return 1;
    }

    // SIGINT and SIGTERM are taken by one thread that stops the server cleanly.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Must precede ServerApp and the waiter: new threads inherit the mask, and one without it
    // could receive SIGTERM and end the process before app.stop() runs.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        ServerApp app(std::move(*options), std::move(*settings), std::move(ticketKey));
        std::thread waiter([&app, signals] {
            int received = 0;
            sigwait(&signals, &received);
            app.stop();
        });
        const int rc = app.run();
        // run() failed without a signal, so the waiter may still sit in sigwait; this wakes it, or
        // the join would hang.
        if (rc != 0)
            pthread_kill(waiter.native_handle(), SIGTERM);
        waiter.join();
        RequestLog::flush();
        return rc;
    } catch (const std::exception& e) {
        RequestLog::flush();
        std::cerr << "vantora-server: " << e.what() << std::endl;
        return 1;
    }
}
