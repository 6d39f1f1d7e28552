#pragma once

#include "net/OutcomeView.h"

namespace mobile::popup {

class MainPopup;

// The dialogs of the outcomes that are not success: a refusal by the server,
// a lost connection, an expired session or a server error. Which outcome a
// reply is, the call's rule decides.
class Outcome : public net::OutcomeView
{
public:
    explicit Outcome(MainPopup& popup) : m_popup(popup) {}

    void show(const net::Rule& rule, net::Rule::Verdict verdict, const net::Reply& reply,
              const QString& status) override;

private:
    void serverError(const net::Reply& reply, const QString& status, bool refresh);

    MainPopup& m_popup;
};

} // namespace mobile::popup
