#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QQuickWindow;

namespace platform {

// Saves a picture of the window each time what it shows changes, for runs
// without a display. Prints each file's path as it is written.
class ScreenRecorder : public QObject
{
    Q_OBJECT
public:
    ScreenRecorder(QQuickWindow& window, const QString& directory, QObject* parent = nullptr);

    // Records the window as `name` once the change has been drawn.
    void record(const QString& name);
    // Records now, before the event loop runs again.
    void recordNow(const QString& name);
    const QStringList& files() const { return m_files; }

private:
    QPointer<QQuickWindow> m_window;
    QString m_directory;
    QStringList m_files;
    int m_count = 0;
};

} // namespace platform
