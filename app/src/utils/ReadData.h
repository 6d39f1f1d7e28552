#pragma once

#include <QString>

#include <functional>

namespace utils {

// Whole-file text reading. The callback runs before `read` returns.
class ReadData
{
public:
    using Callback = std::function<void(const QString& text)>;
    // A file that cannot be opened reads as "" (start-up treats it as no
    // number); `ok`, when given, tells the two apart.
    static void read(const QString& file, const Callback& callback, bool* ok = nullptr);
};

} // namespace utils
