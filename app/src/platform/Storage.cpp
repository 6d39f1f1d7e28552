/*
 * Names files in one directory, made on construction, and replaces files whole in two ways. Both
 * write to a temporary first and give back an empty string or the error text; writeAtomically
 * leaves the steps to QSaveFile, while writeWhole does them itself with a .part file.
 */
#include "platform/Storage.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>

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

QString Storage::writeWhole(const QString& file, const QByteArray& bytes)
{
    QFile part(file + QStringLiteral(".part"));
    if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return part.errorString();
    // Flushing here brings out a write error, such as a full disk, before the old file is
    // replaced.
    if (part.write(bytes) != bytes.size() || !part.flush()) {
        const QString error = part.errorString();
        part.remove();
        return error;
    }
    part.close();
    // rename(2) replaces the old file in one step, which QFile::rename does not.
    if (std::rename(QFile::encodeName(part.fileName()).constData(),
                    QFile::encodeName(file).constData()) != 0) {
        // Read before remove(), which may change errno.
        const QString error = QString::fromLocal8Bit(std::strerror(errno));
        part.remove();
        return error;
    }
    return {};
}

} // namespace platform
