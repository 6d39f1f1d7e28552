#pragma once

#include "movieclips/Screen.h"
#include "platform/Language.h"
#include "utils/ScrollContent.h"

#include <QRectF>
#include <QtQml/qqmlregistration.h>

class Main;

namespace movieclips::application {

class TripFlow;

// A screen of the booking or reschedule flow: it knows its root and its
// container, scrolls its content, and stops listening once navigated away.
class FlowScreen : public movieclips::Screen
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(utils::ScrollContent* contentMc READ contentMc CONSTANT)
    Q_PROPERTY(double screenHeight READ screenHeight CONSTANT)
public:
    // The bottom bar's room: the standard scroll window ends this far above
    // the bottom of the screen.
    static constexpr double BOTTOM_BAR_SPACE = 68;

    utils::ScrollContent* contentMc() const { return m_contentMc; }
    double screenHeight() const;
    void destroy() override;
    // The back key acts as the bottom bar's Back while the bar shows it.
    bool backKey() override;

protected:
    FlowScreen(Main& main, TripFlow& flow, QObject* parent);
    // 480 wide, from the top of the screen to the bottom bar.
    void scrollInStandardWindow();
    void scrollIn(const QRectF& window);
    // Back to the top of the content, as when a page is new.
    void scrollToTop();
    bool isListening() const { return m_listening; }
    virtual bool showsBack() const { return true; }
    platform::Language::Code language() const;
    // The texts the screen forms itself are to be formed again.
    virtual void languageChanged() {}
    // The trip's day as the calendar writes it in the language, for a day
    // the calendar chose; else the label the trip was given.
    QString tripDateLabel() const;

    Main& m_main;
    TripFlow& m_flow;

private:
    utils::ScrollContent* m_contentMc;
    bool m_listening = true;
};

} // namespace movieclips::application
