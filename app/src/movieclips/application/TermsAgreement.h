#pragma once

#include <QObject>
#include <QString>

namespace movieclips::application {

// The customer's agreement on a terms page, a tick box the page's Next
// waits for, and which of its two texts the page shows.
class TermsAgreement : public QObject
{
    Q_OBJECT
public:
    static inline const QString BOX = QStringLiteral("checkBoxBtn");

    explicit TermsAgreement(bool agreed = false, QObject* parent = nullptr);

    // 1 the terms after a run that chose no payment method ("0"), 2 the
    // terms with a payment.
    static int contentStateFor(const QString& paymentMethod);

    // 1 not agreed, 2 agreed.
    int checkBoxState() const { return m_agreed ? 2 : 1; }
    bool isAgreed() const { return m_agreed; }
    void setAgreed(bool agreed);
    // A tap on the box toggles it; false for a tap on anything else.
    bool tap(const QString& name);

signals:
    void checkBoxStateChanged();

private:
    bool m_agreed;
};

} // namespace movieclips::application
