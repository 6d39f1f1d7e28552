#include "utils/ImageSaver.h"

#include "utils/SaveImage.h"

#include <QCoreApplication>

#include <utility>

namespace utils {

ImageSaver::ImageSaver(QObject* parent) : QObject(parent)
{
    // One thread: saves of one file are written in the order asked for, and
    // the ".part" file beside it is never written twice at once.
    m_worker.setMaxThreadCount(1);
}

ImageSaver::~ImageSaver()
{
    m_worker.waitForDone();
}

void ImageSaver::setOffThread(bool offThread)
{
    m_offThread = offThread;
}

void ImageSaver::save(const QImage& pixels, const QString& file, std::function<void(bool)> callback)
{
    if (!m_offThread) {
        SaveImage::save(pixels, file, std::move(callback));
        return;
    }
    ++m_pending[file];
    // The saver outlives the job (it waits for it), and a call queued to it
    // is dropped when it goes.
    m_worker.start([this, pixels, file, callback = std::move(callback)]() mutable {
        bool written = false;
        SaveImage::save(pixels, file, [&written](bool ok) { written = ok; });
        QMetaObject::invokeMethod(
            this,
            [this, file, written, callback = std::move(callback)] {
                finished(file, written, callback);
            },
            Qt::QueuedConnection);
    });
}

void ImageSaver::finished(const QString& file, bool written,
                          const std::function<void(bool)>& callback)
{
    auto it = m_pending.find(file);
    if (it != m_pending.end() && --*it <= 0)
        m_pending.erase(it);
    if (callback)
        callback(written);
    if (!m_pending.isEmpty())
        return;
    const QList<std::function<void()>> waiting = std::exchange(m_whenIdle, {});
    for (const auto& fn : waiting)
        fn();
}

void ImageSaver::whenIdle(std::function<void()> fn)
{
    if (m_pending.isEmpty())
        fn();
    else
        m_whenIdle.append(std::move(fn));
}

void ImageSaver::waitForDone()
{
    // A callback may ask for another save.
    while (!m_pending.isEmpty()) {
        m_worker.waitForDone();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}

} // namespace utils
