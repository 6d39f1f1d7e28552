#pragma once

#include "net/Handling.h"
#include "net/Reply.h"

#include <QObject>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class Main;

namespace mobile::popup {
class MainPopup;
}
namespace utils {
class ScrollContent;
}

namespace movieclips::application {

class Refund;

namespace refund {

// One screen of the refund flow: hidden until its `show`, acting on taps only
// while visible and while no request of its own is on its way, so a second
// tap under the loader can never send a second request.
class RefundScreen : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(double pageHeight READ pageHeight CONSTANT)
public:
    // The bottom bar with the back and next controls.
    static constexpr double BOTTOM_MENU_HEIGHT = 68;

    RefundScreen(Main& main, Refund& refund, const QString& label, QObject* parent = nullptr);

    // How the flow's path names the screen.
    const QString& label() const { return m_label; }
    bool isVisible() const { return m_visible; }
    void hide() { setVisible(false); }
    double pageHeight() const;
    bool isWaiting() const { return m_waiting; }

    Q_INVOKABLE void tap(const QString& name);
    // Whether its bottom bar shows Back, which the back key then acts as.
    virtual bool showsBack() const { return true; }
    // The flow is ending: no more taps and no reply handled.
    void destroy();

    // Makes the screen's list the one that scrolls; the container calls it
    // for the screen on top.
    void activateScrolling();

signals:
    void visibleChanged();

protected:
    // Sends one request for `context`.
    using Send = std::function<void(QObject* context, net::Handling)>;

    void setVisible(bool visible);
    virtual void onTap(const QString& name) = 0;
    // The scrolling part and where it scrolls; none by default.
    virtual utils::ScrollContent* scrollContent() const { return nullptr; }
    virtual QRectF scrollViewport() const;

    // Shows the loader and sends; the reply reaches `handling` only while
    // the flow lasts.
    void request(const Send& send, net::Handling handling);
    mobile::popup::MainPopup& popup() const;

    Main& m_main;
    Refund& m_refund;

private:
    QString m_label;
    bool m_visible = false;
    bool m_listening = true;
    bool m_waiting = false;
    std::unique_ptr<QObject> m_listener = std::make_unique<QObject>();
};

} // namespace refund
} // namespace movieclips::application
