#pragma once

#include "movieclips/application/refund/RefundScreen.h"

namespace utils {
class ScrollContent;
}

namespace movieclips::application {
class TermsAgreement;
}

namespace movieclips::application::refund {

// The refund terms, with the tick box the customer must tick before the
// refund methods are fetched. Back ends the flow.
//
// Registered for QML as RefundTermsController through RefundQmlTypes.h.
class ReTermsAndConditions : public movieclips::application::refund::RefundScreen
{
    Q_OBJECT
    Q_MOC_INCLUDE("utils/ScrollContent.h")
    Q_PROPERTY(utils::ScrollContent* contentMc READ contentMc CONSTANT)
    // 1 after a run that chose no method, else 2.
    Q_PROPERTY(int contentState READ contentState NOTIFY contentStateChanged)
    // 1 unticked, 2 ticked.
    Q_PROPERTY(int checkBoxState READ checkBoxState NOTIFY checkBoxStateChanged)
public:
    ReTermsAndConditions(Main& main, Refund& refund, QObject* parent = nullptr);

    utils::ScrollContent* contentMc() const { return m_contentMc; }
    int contentState() const { return m_contentState; }
    int checkBoxState() const;

    void show();
    // Visible again as it was left, when the method screen goes back.
    void reveal() { setVisible(true); }

signals:
    void contentStateChanged();
    void checkBoxStateChanged();

protected:
    void onTap(const QString& name) override;
    utils::ScrollContent* scrollContent() const override { return m_contentMc; }

private:
    void fetchMethods();

    utils::ScrollContent* m_contentMc;
    int m_contentState = 2;
    TermsAgreement* m_agreement;
};

} // namespace movieclips::application::refund
