#pragma once

#include "movieclips/application/FlowScreen.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Main;

namespace movieclips::application {
class TripFlow;
}
namespace movieclips::application::order::paynow {
class MethodItem;
}

namespace movieclips::application::order {

// How the booking will be paid: later, or now by one of the methods the
// server offered for the departure.
class PaymentMethod : public movieclips::application::FlowScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PaymentMethodController)
    QML_UNCREATABLE("Shown by the booking flow")
    Q_PROPERTY(QList<QObject*> payNowItems READ payNowItems CONSTANT)
    Q_PROPERTY(bool payLaterShown READ isPayLaterShown CONSTANT)
    Q_PROPERTY(int payLaterState READ payLaterState NOTIFY choiceChanged)
    Q_PROPERTY(double payLaterY READ payLaterY CONSTANT)
    Q_PROPERTY(double contentHeight READ contentHeight CONSTANT)
    Q_PROPERTY(QString choice READ choice NOTIFY choiceChanged)
    Q_PROPERTY(bool canGoOn READ canGoOn NOTIFY choiceChanged)
    Q_PROPERTY(bool backShown READ isBackShown CONSTANT)
    // Under the list when the server offered more methods; else "".
    Q_PROPERTY(QString textListCut READ textListCut NOTIFY textsChanged)
public:
    // More methods than anyone chooses from (each loads its logo): the rest
    // is left out, and the list says so.
    static constexpr qsizetype LIMIT = 50;
    static constexpr double ITEM_SPACING = 210;
    static constexpr double PAY_LATER_HEIGHT = 150;
    // Where the list begins, below the screen's heading.
    static constexpr double LIST_TOP = 100;
    static inline const QString ROUTE_WITHOUT_PAY_LATER =
        QStringLiteral("Bandara Soetta - Dipati Ukur");
    static inline const QString PAY_LATER = QStringLiteral("0");

    PaymentMethod(Main& main, TripFlow& flow, QObject* parent = nullptr);

    QList<QObject*> payNowItems() const;
    paynow::MethodItem* item(int index) const { return m_items.value(index); }
    bool isPayLaterShown() const { return m_payLaterShown; }
    int payLaterState() const { return m_choice == PAY_LATER && m_payLaterShown ? 2 : 1; }
    double payLaterY() const { return m_items.size() * ITEM_SPACING; }
    double contentHeight() const;
    QString textListCut() const;
    const QString& choice() const { return m_choice; }
    // Pay later is the choice wherever it is offered; where it is not, a
    // pay-now method must be picked first.
    bool canGoOn() const { return !m_choice.isEmpty(); }
    virtual bool isBackShown() const { return true; }
    bool showsBack() const override { return isBackShown(); }

    // `payNowBtn<N>` for the item of row N, `payLaterBtn`, `nextBtn`, `backBtn`.
    Q_INVOKABLE void tap(const QString& name);

signals:
    void choiceChanged();
    void textsChanged();

protected:
    // `firstChoice` is the method chosen until the customer taps one.
    PaymentMethod(Main& main, TripFlow& flow, bool payLaterOffered, const QString& firstChoice,
                  QObject* parent);
    virtual void next();
    virtual void back();
    // The payment memory and the flow's method take the choice.
    void rememberChoice();
    void languageChanged() override { emit textsChanged(); }

private:
    void choose(paynow::MethodItem* item, const QString& choice);
    bool m_listCut = false;

    QList<paynow::MethodItem*> m_items;
    bool m_payLaterShown;
    paynow::MethodItem* m_selected = nullptr;
    QString m_choice;
};

} // namespace movieclips::application::order
