/*
 * Writes text as UTF-8 through platform storage, then reports synchronously; only a null error
 * string counts as success.
 */
#include "utils/SaveData.h"

#include "platform/Storage.h"

namespace utils {

void SaveData::save(const QString& text, const QString& file, const Callback& callback)
{
    const QString error = platform::Storage::writeAtomically(file, text.toUtf8());
    if (!callback)
        return;
    if (error.isNull())
        callback(std::nullopt);
    else
        callback(error);
}

} // namespace utils
