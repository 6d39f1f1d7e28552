/*
 * Turns a tap on one of three buttons into a status word and hands it to the callback once. Taps
 * count only after `show`; the first one with a known button name ends the listening, has the host
 * drop the popup and then answers. The counts become texts at construction and stay as they are.
 */
#include "mobile/popup/BookingStatus.h"

#include "mobile/popup/MainPopup.h"

#include <QHash>

namespace mobile::popup {

namespace {

const QHash<QString, QString>& statusOf()
{
    static const QHash<QString, QString> byButton{
        {QStringLiteral("pendingBtn"), QStringLiteral("pending")},
        {QStringLiteral("paidBtn"), QStringLiteral("paid")},
        {QStringLiteral("cancelBtn"), QStringLiteral("cancel")},
    };
    return byButton;
}

} // namespace

BookingStatus::BookingStatus(MainPopup& host, int pendingCount, int paidCount, int cancelCount,
                             QObject* parent)
    : QObject(parent), m_host(host), m_textPendingCount(QString::number(pendingCount)),
      m_textPaidCount(QString::number(paidCount)), m_textCancelCount(QString::number(cancelCount))
{
}

void BookingStatus::show()
{
    m_listening = true;
    emit listeningChanged();
}

void BookingStatus::tap(const QString& name)
{
    // A name that is not in the table is ignored and leaves the popup open.
    const auto status = statusOf().constFind(name);
    if (!m_listening || status == statusOf().constEnd())
        return;
    m_listening = false;
    emit listeningChanged();
    // Closed before the answer, so that the caller may open the next popup.
    const Callback answer = std::move(callback);
    const QString word = *status;
    m_host.destroy();
    if (answer)
        answer(word);
}

} // namespace mobile::popup
