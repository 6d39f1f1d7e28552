/*
 * Turns the command line into an Options value, or into an error text when it is not usable.
 * parse() walks the arguments once, left to right, so a repeated option overwrites the earlier
 * value. Rules that span several options are checked after the walk, which lets the options come
 * in any order.
 */
#include "Options.h"

#include "TextRules.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

// Accepts the text only if the whole of it is a number within min and max, both included. "12x"
// fails because from_chars stops before the x, and empty text fails with an error code. On failure
// `out` keeps its old value.
bool parseNumber(std::string_view text, std::int64_t& out, std::int64_t min, std::int64_t max)
{
    std::int64_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || value < min || value > max)
        return false;
    out = value;
    return true;
}

bool parseListen(std::string_view text, Options& options)
{
    // The last colon splits host from port, so a host may contain colons itself: "[::1]:8787"
    // gives "[::1]" and 8787. An empty host is refused, while port 0 is accepted.
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        return false;
    std::int64_t port = 0;
    if (!parseNumber(text.substr(colon + 1), port, 0, 65535))
        return false;
    options.host = std::string(text.substr(0, colon));
    options.port = static_cast<int>(port);
    return true;
}

} // namespace

std::string Options::usage()
{
    return "usage: vantora-server --listen HOST:PORT --db FILE --settings FILE [--dev]\n"
           "                      [--token-ttl SECONDS] [--payment-ttl SECONDS]\n"
           "                      [--sms-ttl SECONDS] [--static DIR] [--threads N]\n"
           "                      [--ticket-key FILE] [--log FILE]\n"
           "                      [--sms-code CODE (with --dev only)]\n"
           "       vantora-server --help\n";
}

std::optional<Options> Options::parse(int argc, char** argv, std::string& error)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // Each call moves i on to the next argument, so a branch must call it exactly once, and
        // only after the hasValue check below has passed.
        const auto value = [&]() { return std::string_view(argv[++i]); };
        std::int64_t number = 0;
        // Returns at once, so help works without --db and --settings, and whatever follows it is
        // not looked at.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return options;
        } else if (arg == "--dev") {
            // Options without a value must be handled above this check; otherwise they would be
            // refused when they come last.
            options.dev = true;
        } else if (!hasValue) {
            error = "missing value for " + std::string(arg);
            return std::nullopt;
        } else if (arg == "--listen") {
            if (!parseListen(value(), options)) {
                error = "--listen wants HOST:PORT";
                return std::nullopt;
            }
        } else if (arg == "--db") {
            options.dbPath = value();
        } else if (arg == "--settings") {
            options.settingsPath = value();
        } else if (arg == "--sms-code") {
            const std::string_view code = value();
            if (!TextRules::isDigits(code) || code.size() < 4 || code.size() > 8) {
                error = "--sms-code wants 4 to 8 digits";
                return std::nullopt;
            }
            options.smsCode = std::string(code);
        } else if (arg == "--ticket-key") {
            options.ticketKeyPath = value();
        } else if (arg == "--static") {
            options.staticDir = value();
        } else if (arg == "--log") {
            options.logPath = value();
            // An empty path means standard output, so an explicit empty value is refused rather
            // than quietly taken as that default.
            if (options.logPath.empty()) {
                error = "--log wants a file";
                return std::nullopt;
            }
        } else if (arg == "--token-ttl" || arg == "--payment-ttl" || arg == "--sms-ttl" ||
                   arg == "--threads") {
            // The upper bound is ten years in seconds, 315,360,000, and it applies to the thread
            // count as well. A larger thread count than kMaxThreads is lowered to it without an
            // error: 1000 becomes 256.
            if (!parseNumber(value(), number, 1, 10LL * 365 * 24 * 3600)) {
                error = std::string(arg) + " wants a positive whole number";
                return std::nullopt;
            }
            if (arg == "--token-ttl")
                options.tokenTtl = number;
            else if (arg == "--payment-ttl")
                options.paymentTtl = number;
            else if (arg == "--sms-ttl")
                options.smsTtl = number;
            else
                options.threads = static_cast<int>(std::min<std::int64_t>(number, kMaxThreads));
        } else {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        }
    }
    // Checked after the loop because --dev may follow --sms-code.
    if (options.smsCode && !options.dev) {
        error = "--sms-code needs --dev";
        return std::nullopt;
    }
    if (options.dbPath.empty() || options.settingsPath.empty()) {
        error = "--db and --settings are required";
        return std::nullopt;
    }
    return options;
}
