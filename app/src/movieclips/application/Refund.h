#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class Main;

namespace movieclips::application {

namespace refund {
class ReTermsAndConditions;
class RefundBank;
class RefundGoPay;
class RefundMethod;
class RefundScreen;
class SelectBank;
class SelectReason;
} // namespace refund

// The refund flow of one paid booking, laid over My bookings. It holds the
// refund state and, in state 2, all six screens of the flow at once, each
// hidden until its `show`. Entering state 2 makes the screens anew, so a run
// never sees what an earlier one fetched, chose or typed; the four fields
// outlive the screens.
//
// Registered for QML as RefundController through RefundQmlTypes.h.
class Refund : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("movieclips/application/refund/ReTermsAndConditions.h")
    Q_MOC_INCLUDE("movieclips/application/refund/RefundMethod.h")
    Q_MOC_INCLUDE("movieclips/application/refund/RefundBank.h")
    Q_MOC_INCLUDE("movieclips/application/refund/RefundGoPay.h")
    Q_MOC_INCLUDE("movieclips/application/refund/SelectBank.h")
    Q_MOC_INCLUDE("movieclips/application/refund/SelectReason.h")
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(double pageHeight READ pageHeight CONSTANT)
    Q_PROPERTY(movieclips::application::refund::ReTermsAndConditions* termsAndConditionsMc READ
                   termsAndConditionsMc NOTIFY stateChanged)
    Q_PROPERTY(movieclips::application::refund::RefundMethod* refundMethodMc READ refundMethodMc
                   NOTIFY stateChanged)
    Q_PROPERTY(movieclips::application::refund::RefundBank* refundBankMc READ refundBankMc NOTIFY
                   stateChanged)
    Q_PROPERTY(movieclips::application::refund::RefundGoPay* refundGoPayMc READ refundGoPayMc NOTIFY
                   stateChanged)
    Q_PROPERTY(movieclips::application::refund::SelectBank* selectBankMc READ selectBankMc NOTIFY
                   stateChanged)
    Q_PROPERTY(movieclips::application::refund::SelectReason* selectReasonMc READ selectReasonMc
                   NOTIFY stateChanged)
public:
    // Refund method ids.
    static inline const QString BANK = QStringLiteral("1");
    static inline const QString GO_PAY = QStringLiteral("2");
    static inline const QString NONE = QStringLiteral("0");

    // `pageHeight`: the flow's page below the bars, in design units.
    Refund(Main& main, double pageHeight, QObject* parent = nullptr);
    ~Refund() override;

    // The back key on the screen on top.
    bool backKey();

    // The refund state, all texts, empty until set.
    QString bookingId;
    QString paymentMethod; // "1" bank, "2" GoPay, "0" nothing chosen
    QString bankId;        // "" for GoPay
    QString reasonId;

    int state() const { return m_state; }
    bool isVisible() const { return m_visible; }
    double pageHeight() const { return m_pageHeight; }

    // Visible; from state 1 it makes the screens and shows the terms.
    void show();
    // Hidden and back in state 1: the flow ends, its screens go.
    void close();
    // A refund went through and the customer read the server's answer.
    void finish();
    void destroy();

    refund::ReTermsAndConditions* termsAndConditionsMc() const { return m_terms; }
    refund::RefundMethod* refundMethodMc() const { return m_method; }
    refund::RefundBank* refundBankMc() const { return m_bank; }
    refund::RefundGoPay* refundGoPayMc() const { return m_goPay; }
    refund::SelectBank* selectBankMc() const { return m_selectBank; }
    refund::SelectReason* selectReasonMc() const { return m_selectReason; }

    // The screen on top: "terms", "method", "bank", "goPay", "selectBank" or
    // "selectReason"; "" while hidden or in state 1.
    QString path() const;

signals:
    void stateChanged();
    void visibleChanged();
    void pathChanged();
    // The flow is over: My bookings closes it and reloads.
    void finished();

private:
    void setVisible(bool visible);
    void createScreens();
    void dropScreens();
    // Top first, as they are stacked.
    QList<refund::RefundScreen*> screensFromTop() const;
    refund::RefundScreen* topScreen() const;
    void screenVisibilityChanged();

    Main& m_main;
    double m_pageHeight;
    int m_state = 1;
    bool m_visible = false;
    QString m_path;
    refund::ReTermsAndConditions* m_terms = nullptr;
    refund::RefundMethod* m_method = nullptr;
    refund::RefundBank* m_bank = nullptr;
    refund::RefundGoPay* m_goPay = nullptr;
    refund::SelectBank* m_selectBank = nullptr;
    refund::SelectReason* m_selectReason = nullptr;
};

} // namespace movieclips::application
