#include "platform/Storage.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

Storage::Storage(const QString& dir)
    : m_dir(dir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                          : QDir(dir).absolutePath())
{
    QDir().mkpath(m_dir);
}

QString Storage::path(const QString& name) const
{
    return QDir(m_dir).filePath(name);
}

QString Storage::writeAtomically(const QString& file, const QByteArray& bytes)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    if (out.write(bytes) != bytes.size()) {
        const QString error = out.errorString();
        out.cancelWriting();
        return error;
    }
    if (!out.commit())
        return out.errorString();
    return {};
}

} // namespace platform
