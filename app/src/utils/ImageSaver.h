#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>

namespace utils {

// Saves pictures as SaveImage does, either at once (the default: a save has
// finished when `save` returns) or on a worker thread of its own, in the
// order they were asked for, with the callback back on this thread. A save
// still running when the saver goes is finished first; its callback is not
// called.
class ImageSaver : public QObject
{
    Q_OBJECT
public:
    explicit ImageSaver(QObject* parent = nullptr);
    ~ImageSaver() override;

    void setOffThread(bool offThread);
    bool isOffThread() const { return m_offThread; }

    // `callback` may be empty.
    void save(const QImage& pixels, const QString& file, std::function<void(bool)> callback = {});
    // Whether a save to `file` has not yet finished.
    bool isSaving(const QString& file) const { return m_pending.contains(file); }
    bool isIdle() const { return m_pending.isEmpty(); }
    // `fn` runs once no save is left unfinished: at once when none is, else
    // after the last one's callback.
    void whenIdle(std::function<void()> fn);
    // Blocks until the worker has written everything asked for and their
    // callbacks have run (tests, and whoever must see the files).
    void waitForDone();

private:
    void finished(const QString& file, bool written, const std::function<void(bool)>& callback);

    bool m_offThread = false;
    // Saves not yet finished, by file.
    QHash<QString, int> m_pending;
    QList<std::function<void()>> m_whenIdle;
    // Last, so that it waits for its job before the rest goes.
    QThreadPool m_worker;
};

} // namespace utils
