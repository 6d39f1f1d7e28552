#pragma once

#include "movieclips/application/refund/RefundScreen.h"

#include <QJsonArray>
#include <QList>

namespace movieclips::application::order::paynow {
class Refund;
}
namespace utils {
class ScrollContent;
}

namespace movieclips::application::refund {

// The ways the money can come back, one method item per entry of the
// server's list. Next takes the chosen method: "1" opens the bank form, "2"
// the GoPay form, nothing chosen ("0") goes nowhere.
class RefundMethod : public movieclips::application::refund::RefundScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RefundMethodController)
    QML_UNCREATABLE("Made by the refund container")
    Q_MOC_INCLUDE("utils/ScrollContent.h")
    Q_PROPERTY(QList<QObject*> methods READ methods NOTIFY methodsChanged)
    Q_PROPERTY(utils::ScrollContent* contentMc READ contentMc CONSTANT)
public:
    RefundMethod(Main& main, Refund& refund, QObject* parent = nullptr);

    QList<QObject*> methods() const;
    const QList<order::paynow::Refund*>& items() const { return m_items; }
    utils::ScrollContent* contentMc() const { return m_contentMc; }
    // The chosen entry's id, "0" until one is tapped.
    QString chosenMethod() const;

    // Lists the methods, replacing an earlier list.
    void show(const QJsonArray& list);

signals:
    void methodsChanged();

protected:
    void onTap(const QString& name) override;
    utils::ScrollContent* scrollContent() const override { return m_contentMc; }

private:
    void choose(int entry);
    void next();

    QList<order::paynow::Refund*> m_items;
    order::paynow::Refund* m_chosen = nullptr;
    utils::ScrollContent* m_contentMc;
};

} // namespace movieclips::application::refund
