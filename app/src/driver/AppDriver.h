#pragma once

#include "driver/DriveScript.h"
#include "driver/ShownText.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class Main;
class QQuickItem;
class QQuickWindow;

namespace driver {

// Plays a drive script against the real window: finds controls, fields and
// texts by the names the views carry and sends real mouse and key events at
// their place on screen, as a finger and a keyboard would. The one piece of
// the app that looks up QML items.
//
// Every step runs on the event loop in real time; waits have time-outs. After
// each action the driver lets one frame be drawn, so the next step sees the
// result laid out.
class AppDriver : public QObject
{
    Q_OBJECT
public:
    AppDriver(QQuickWindow& window, Main& root, const QString& screenshotDir = {},
              QObject* parent = nullptr);
    ~AppDriver() override;

    // False when the script does not parse; error() then says where.
    bool load(const QString& scriptText);
    void start();

    bool isRunning() const { return m_running; }
    // "drive: line N: what was expected and what was there"; empty when fine.
    const QString& error() const { return m_error; }
    const QStringList& shots() const { return m_shots; }

signals:
    // 0 when every line ran through, 1 when a line failed.
    void finished(int exitCode);
    // A finger was lifted off the display (for tap-to-frame figures).
    void released();

private:
    void runNext();
    void run(const DriveStep& step);
    void fail(const QString& what);
    void finish(int exitCode);
    // Lets one frame be drawn (or a short while pass without a window that
    // draws), then calls `then`.
    void afterFrame(std::function<void()> then);
    void waitUntil(const DriveStep& step, const QString& awaited, std::function<bool()> reached);
    void later(int ms, std::function<void()> then);

    void tap(const QString& name, std::function<void()> then);
    void tapText(const QString& text);
    void key(int key);
    void absent(const QString& text);
    void tapDayFromToday(int days);
    void tapAt(QPointF at, std::function<void()> then);
    void type(const DriveStep& step);
    void drag(const DriveStep& step);
    void expect(const DriveStep& step);
    void shot(const QString& name);

    // How the script's texts read in the language the app shows now.
    const ShownText& shownText();

    // The topmost visible item on screen that the test accepts; null when none.
    QQuickItem* topmost(const std::function<bool(QQuickItem*)>& accepts) const;
    QQuickItem* named(const QString& name) const;
    QRectF shownRect(const QQuickItem* item) const;
    QString where() const;

    void mouse(int type, QPointF at);
    void key(QChar character);

    QPointer<QQuickWindow> m_window;
    Main& m_root;
    QString m_screenshotDir;
    QList<DriveStep> m_steps;
    int m_next = 0;
    int m_line = 0;
    bool m_running = false;
    QString m_error;
    QStringList m_shots;
    QTimer m_timer; // the one pending wait, step or time-out of the driver
    QTimer m_frameTimeout;
    QMetaObject::Connection m_frame;
    std::function<void()> m_afterFrame;
    QElapsedTimer m_sinceStart;
    std::unique_ptr<ShownText> m_shownText;
    platform::Language::Code m_shownTextLanguage = platform::Language::English;
};

} // namespace driver
