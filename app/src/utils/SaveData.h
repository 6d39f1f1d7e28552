#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace utils {

// Whole-file text writing, replaced atomically: a failed write leaves the
// old content, never a half-written file.
class SaveData
{
public:
    // Receives nothing on success, the error's message text on failure.
    using Callback = std::function<void(const std::optional<QString>& error)>;
    static void save(const QString& text, const QString& file, const Callback& callback = {});
};

} // namespace utils
