#pragma once

#include <QObject>

#include <functional>

class Main;

namespace net {
class Reply;
}

namespace movieclips::application {

class TripFlow;

// The way from a trip's summary to its payment screen: the payment check
// for the departure, then, when it offers pay-now methods, their list, then
// the payment screen. A failure stops the way where it happened.
class PayNowStep : public QObject
{
    Q_OBJECT
public:
    // `beforeSwitch` runs once the way is through, before the flow moves on.
    PayNowStep(Main& main, TripFlow& flow, std::function<void()> beforeSwitch = {},
               QObject* parent = nullptr);

    // From the payment check.
    void start();
    // From the list when the check has passed already, else from the check.
    void resume();

private:
    void checked(const net::Reply& reply);
    void list();
    void listed(const net::Reply& reply);
    void moveOn();

    Main& m_main;
    TripFlow& m_flow;
    std::function<void()> m_beforeSwitch;
    bool m_checked = false;
};

} // namespace movieclips::application
