#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The app's private storage directory.
class Storage
{
public:
    // An empty `dir` means the platform's per-app data location.
    explicit Storage(const QString& dir = {});

    const QString& dir() const { return m_dir; }
    // The absolute path of `name` directly inside the directory.
    QString path(const QString& name) const;

    // Replaces `file` whole: written to a temporary beside it, then renamed,
    // so a failure leaves the old content. Returns the error text, or "" on
    // success.
    static QString writeAtomically(const QString& file, const QByteArray& bytes);
    // The same without waiting for the disk: for files that can be fetched
    // again, where a power cut may lose the new content but never leaves a
    // half-written file under the name.
    static QString writeWhole(const QString& file, const QByteArray& bytes);

private:
    QString m_dir;
};

} // namespace platform
