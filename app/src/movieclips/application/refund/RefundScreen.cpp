/*
 * Holds what the refund screens share: the gate for taps, visibility, scrolling and the sending of
 * requests. A tap reaches `onTap` only while the screen is visible, listening and not waiting, and
 * `request` sets the waiting flag that the answer clears.
 */
#include "movieclips/application/refund/RefundScreen.h"

#include "Main.h"
#include "movieclips/application/Refund.h"
#include "utils/ScrollList.h"

namespace movieclips::application::refund {

RefundScreen::RefundScreen(Main& main, Refund& refund, const QString& label, QObject* parent)
    : QObject(parent), m_main(main), m_refund(refund), m_label(label)
{
}

double RefundScreen::pageHeight() const
{
    return m_refund.pageHeight();
}

void RefundScreen::tap(const QString& name)
{
    if (m_listening && m_visible && !m_waiting)
        onTap(name);
}

void RefundScreen::destroy()
{
    m_listening = false;
    // The listener is the context handed to each request, so deleting it cuts replies off while
    // the screen itself lives on.
    m_listener.reset();
}

void RefundScreen::activateScrolling()
{
    if (utils::ScrollContent* content = scrollContent())
        utils::ScrollList::init(*content, scrollViewport());
}

QRectF RefundScreen::scrollViewport() const
{
    return QRectF(0, 0, 480, pageHeight() - BOTTOM_MENU_HEIGHT);
}

void RefundScreen::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

void RefundScreen::request(const Send& send, net::Handling handling)
{
    popup().showLoader();
    m_waiting = true;
    // The flag is already set when `send` runs, so an answer that came at once would still leave
    // it cleared.
    send(m_listener.get(), std::move(handling.onAnswer([this] { m_waiting = false; })));
}

mobile::popup::MainPopup& RefundScreen::popup() const
{
    return *m_main.mainPopup();
}

} // namespace movieclips::application::refund
