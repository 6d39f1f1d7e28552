#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace mobile::popup {

class MainPopup;

// Which of the booking lists to see: pending, paid or cancelled, each with
// its count. There is no way out without a choice.
class BookingStatus : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BookingStatusController)
    QML_UNCREATABLE("Opened by the popup host")
    Q_PROPERTY(QString textPendingCount READ textPendingCount CONSTANT)
    Q_PROPERTY(QString textPaidCount READ textPaidCount CONSTANT)
    Q_PROPERTY(QString textCancelCount READ textCancelCount CONSTANT)
    Q_PROPERTY(bool listening READ isListening NOTIFY listeningChanged)
public:
    // The chosen status word: "pending", "paid" or "cancel".
    using Callback = std::function<void(const QString& status)>;

    BookingStatus(MainPopup& host, int pendingCount, int paidCount, int cancelCount,
                  QObject* parent = nullptr);

    Callback callback;
    void show();

    const QString& textPendingCount() const { return m_textPendingCount; }
    const QString& textPaidCount() const { return m_textPaidCount; }
    const QString& textCancelCount() const { return m_textCancelCount; }
    bool isListening() const { return m_listening; }

    Q_INVOKABLE void tap(const QString& name);

signals:
    void listeningChanged();

private:
    MainPopup& m_host;
    QString m_textPendingCount;
    QString m_textPaidCount;
    QString m_textCancelCount;
    bool m_listening = false;
};

} // namespace mobile::popup
