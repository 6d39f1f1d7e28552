#include "movieclips/application/refund/RefundScreen.h"

#include "Main.h"
#include "movieclips/application/Refund.h"
#include "utils/ScrollList.h"

#include <QPointer>

namespace movieclips::application::refund {

using mobile::popup::Outcome;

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

Outcome RefundScreen::refundOutcome()
{
    return Outcome::standard().successWhen(Outcome::errorCodeZero);
}

void RefundScreen::request(const Send& send, const Outcome& outcome, Success success)
{
    popup().showLoader();
    m_waiting = true;
    QPointer<RefundScreen> self(this);
    send([self, outcome, success = std::move(success)](const net::Reply& reply,
                                                       const QString& status) {
        if (!self || !self->m_listening)
            return;
        self->m_waiting = false;
        outcome.apply(self->popup(), reply, status, success);
    });
}

mobile::popup::MainPopup& RefundScreen::popup() const
{
    return *m_main.mainPopup();
}

} // namespace movieclips::application::refund
