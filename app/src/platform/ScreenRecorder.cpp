/*
 * Grabs the window into numbered PNG files in one directory, created on construction. record()
 * defers to recordNow(), which does the grab, the save and the listing.
 */
#include "platform/ScreenRecorder.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

namespace platform {

ScreenRecorder::ScreenRecorder(QQuickWindow& window, const QString& directory, QObject* parent)
    : QObject(parent), m_window(&window), m_directory(directory)
{
    QDir().mkpath(m_directory);
}

void ScreenRecorder::record(const QString& name)
{
    // Bindings settle when the event loop turns; draw after that.
    QTimer::singleShot(0, this, [this, name] { recordNow(name); });
}

void ScreenRecorder::recordNow(const QString& name)
{
    if (!m_window)
        return;
    const QImage picture = m_window->grabWindow();
    // The counter goes up even if the save fails, so numbers may skip. The first file is
    // 01-name.png, the tenth 10-name.png.
    const QString file =
        QDir(m_directory)
            .filePath(
                QStringLiteral("%1-%2.png").arg(++m_count, 2, 10, QLatin1Char('0')).arg(name));
    if (!picture.save(file))
        return;
    m_files.append(file);
    QTextStream(stdout) << file << Qt::endl;
}

} // namespace platform
