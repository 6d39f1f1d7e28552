/*
 * Keeps the refund flow in two states: 1 without screens, 2 with all six alive together. show()
 * and close() move between them, while visibility is tracked apart, so a hidden flow can keep its
 * screens. Each visibility change, of the flow or of a screen, leads to screenVisibilityChanged(),
 * which finds the top screen, lets it scroll and updates the path.
 */
#include "movieclips/application/Refund.h"

#include "movieclips/application/refund/ReTermsAndConditions.h"
#include "movieclips/application/refund/RefundBank.h"
#include "movieclips/application/refund/RefundGoPay.h"
#include "movieclips/application/refund/RefundMethod.h"
#include "movieclips/application/refund/SelectBank.h"
#include "movieclips/application/refund/SelectReason.h"

namespace movieclips::application {

using namespace refund;

Refund::Refund(Main& main, double pageHeight, QObject* parent)
    : QObject(parent), m_main(main), m_pageHeight(pageHeight)
{
}

Refund::~Refund() = default;

void Refund::show()
{
    setVisible(true);
    // In state 2 the flow is merely made visible again, with its screens as they were.
    if (m_state != 1)
        return;
    // The screens must exist before stateChanged, because the QML properties holding them are read
    // again on that signal.
    createScreens();
    m_state = 2;
    emit stateChanged();
    m_terms->show();
}

void Refund::close()
{
    setVisible(false);
    if (m_state == 1)
        return;
    m_state = 1;
    // The views let go of the screens before the screens go.
    emit stateChanged();
    dropScreens();
    screenVisibilityChanged();
}

void Refund::finish()
{
    emit finished();
}

void Refund::destroy()
{
    for (RefundScreen* screen : screensFromTop())
        screen->destroy();
}

void Refund::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
    // The path depends on the flow's own visibility as well: hiding it turns the path to "".
    screenVisibilityChanged();
}

void Refund::createScreens()
{
    m_terms = new ReTermsAndConditions(m_main, *this, this);
    m_method = new RefundMethod(m_main, *this, this);
    m_bank = new RefundBank(m_main, *this, this);
    m_goPay = new RefundGoPay(m_main, *this, this);
    m_selectBank = new SelectBank(m_main, *this, this);
    m_selectReason = new SelectReason(m_main, *this, this);
    for (RefundScreen* screen : screensFromTop())
        connect(screen, &RefundScreen::visibleChanged, this, &Refund::screenVisibilityChanged);
}

void Refund::dropScreens()
{
    // A screen's own handler may be what ended the flow: the screens go
    // once it has returned.
    for (RefundScreen* screen : screensFromTop()) {
        screen->destroy();
        // Deletion is deferred, so the screen is cut off from this flow first; a late visibility
        // signal then cannot reach it.
        screen->disconnect(this);
        screen->deleteLater();
    }
    // With m_terms null screensFromTop() returns an empty list, so nothing goes on to use the
    // dropped screens.
    m_terms = nullptr;
    m_method = nullptr;
    m_bank = nullptr;
    m_goPay = nullptr;
    m_selectBank = nullptr;
    m_selectReason = nullptr;
}

QList<RefundScreen*> Refund::screensFromTop() const
{
    // One pointer answers for all six, since they are made and dropped together.
    if (!m_terms)
        return {};
    return {m_selectReason, m_selectBank, m_goPay, m_bank, m_method, m_terms};
}

RefundScreen* Refund::topScreen() const
{
    if (!m_visible)
        return nullptr;
    // Several screens can be visible at once and the first in stacking order wins: with both the
    // terms and the method visible, the method is on top.
    for (RefundScreen* screen : screensFromTop()) {
        if (screen->isVisible())
            return screen;
    }
    return nullptr;
}

QString Refund::path() const
{
    const RefundScreen* top = topScreen();
    return top ? top->label() : QString();
}

void Refund::screenVisibilityChanged()
{
    // Only the screen on top scrolls: one list is active at a time.
    if (RefundScreen* top = topScreen())
        top->activateScrolling();
    const QString now = path();
    // pathChanged goes out only when the label differs from the last one announced.
    if (now == m_path)
        return;
    m_path = now;
    emit pathChanged();
}

bool Refund::backKey()
{
    refund::RefundScreen* top = topScreen();
    // Without a back button on the top screen the key is left to the caller; otherwise it acts
    // exactly as a tap on that button.
    if (!top || !top->showsBack())
        return false;
    top->tap(QStringLiteral("backBtn"));
    return true;
}

} // namespace movieclips::application
