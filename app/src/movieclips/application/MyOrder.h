#pragma once

#include "movieclips/application/BookingRows.h"
#include "movieclips/application/Section.h"

#include <QCoreApplication>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace platform {
class RowModel;
}
namespace utils {
class ScrollContent;
}

namespace movieclips::application {

class PayBooking;
class Refund;
class Reschedule;
class TicketCard;

// The My bookings section: the customer's bookings in three lists by status,
// the details of one with its virtual account, its cancellation, and the
// reschedule and refund flows started from a paid one.
class MyOrder : public movieclips::application::Section
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MyOrderController)
    QML_UNCREATABLE("Created by the application frame")
    Q_MOC_INCLUDE("platform/RowModel.h")
    Q_MOC_INCLUDE("utils/ScrollContent.h")
    Q_MOC_INCLUDE("movieclips/application/Refund.h")
    Q_MOC_INCLUDE("movieclips/application/Reschedule.h")
    Q_MOC_INCLUDE("movieclips/application/PayBooking.h")
    Q_MOC_INCLUDE("movieclips/application/TicketCard.h")
    Q_PROPERTY(double pageHeight READ pageHeight CONSTANT)
    Q_PROPERTY(double listTop READ listTop CONSTANT)
    // The status word of the list shown: "pending", "paid" or "cancel".
    Q_PROPERTY(QString statusMc READ statusMc NOTIFY statusMcChanged)
    Q_PROPERTY(platform::RowModel* containerPendingMc READ containerPendingMc CONSTANT)
    Q_PROPERTY(platform::RowModel* containerPaidMc READ containerPaidMc CONSTANT)
    Q_PROPERTY(platform::RowModel* containerCancelMc READ containerCancelMc CONSTANT)
    Q_PROPERTY(platform::RowModel* shownList READ shownList NOTIFY statusMcChanged)
    Q_PROPERTY(utils::ScrollContent* listMc READ listMc CONSTANT)
    // Under the list shown when the reply held more of its bookings; else "".
    Q_PROPERTY(QString textListCut READ textListCut NOTIFY listCutChanged)
    // The detail view of one booking.
    Q_PROPERTY(bool detailBookingVisible READ detailBookingVisible NOTIFY detailChanged)
    Q_PROPERTY(QString detailState READ detailState NOTIFY detailChanged)
    Q_PROPERTY(QString textBookingId READ textBookingId NOTIFY detailChanged)
    Q_PROPERTY(QString textTime READ textTime NOTIFY detailChanged)
    Q_PROPERTY(QString textDate READ textDate NOTIFY detailChanged)
    Q_PROPERTY(QString textRoute READ textRoute NOTIFY detailChanged)
    Q_PROPERTY(QString textSeatQuantity READ textSeatQuantity NOTIFY detailChanged)
    Q_PROPERTY(QString textNoVa READ textNoVa NOTIFY detailChanged)
    Q_PROPERTY(bool paymentDetailsVisible READ paymentDetailsVisible NOTIFY detailChanged)
    Q_PROPERTY(bool reButtonMenuVisible READ reButtonMenuVisible NOTIFY detailChanged)
    Q_PROPERTY(bool rescheduleEnabled READ rescheduleEnabled NOTIFY detailChanged)
    Q_PROPERTY(bool refundEnabled READ refundEnabled NOTIFY detailChanged)
    Q_PROPERTY(QString textNoVaGrouped READ textNoVaGrouped NOTIFY detailChanged)
    // A pending booking: what is still to pay, until when, and the time left.
    Q_PROPERTY(QString textAmountDue READ textAmountDue NOTIFY detailChanged)
    Q_PROPERTY(QString textPayBefore READ textPayBefore NOTIFY detailChanged)
    Q_PROPERTY(QString textTimeLeft READ textTimeLeft NOTIFY timeLeftChanged)
    Q_PROPERTY(bool timeLeftExpired READ timeLeftExpired NOTIFY timeLeftChanged)
    Q_PROPERTY(bool payNowShown READ isPayNowShown NOTIFY detailChanged)
    // A paid booking with its ticket: the ticket, and its trip for the calendar.
    Q_PROPERTY(bool ticketAvailable READ isTicketAvailable NOTIFY detailChanged)
    Q_PROPERTY(bool ticketShown READ isTicketShown NOTIFY ticketChanged)
    Q_PROPERTY(movieclips::application::TicketCard* ticketMc READ ticketMc NOTIFY ticketChanged)
    Q_PROPERTY(bool detailRefunded READ detailRefunded NOTIFY detailChanged)
    Q_PROPERTY(QString textRefund READ textRefund NOTIFY detailChanged)
    Q_PROPERTY(QString textReplaces READ textReplaces NOTIFY detailChanged)
    Q_PROPERTY(utils::ScrollContent* detailContentMc READ detailContentMc CONSTANT)
    Q_PROPERTY(movieclips::application::PayBooking* payMc READ payMc CONSTANT)
    Q_PROPERTY(movieclips::application::Reschedule* rescheduleMc READ rescheduleMc CONSTANT)
    Q_PROPERTY(movieclips::application::Refund* refundMc READ refundMc CONSTANT)
public:
    // The cancel dialog's texts in English; shown translated.
    static inline const QString CANCEL_TITLE =
        QStringLiteral(QT_TRANSLATE_NOOP("MyOrder", "Cancel Booking"));
    static inline const QString YES = QStringLiteral(QT_TRANSLATE_NOOP("MyOrder", "YES"));
    static inline const QString NO = QStringLiteral(QT_TRANSLATE_NOOP("MyOrder", "NO"));
    // The status controls above the lists.
    static constexpr double LIST_TOP = 132;
    // The detail view's bottom bar with its back control.
    static constexpr double BOTTOM_MENU_HEIGHT = 74;
    // A dimmed button: it shows and does nothing.
    static constexpr double DIMMED = 0.4;

    MyOrder(Main& main, double areaHeight, QObject* parent = nullptr);

    // The section's page: its area less the profile sub-bar over its top.
    double pageHeight() const;
    double listTop() const { return LIST_TOP; }
    const QString& statusMc() const { return m_statusMc; }
    platform::RowModel* containerPendingMc() const { return m_containerPendingMc; }
    platform::RowModel* containerPaidMc() const { return m_containerPaidMc; }
    platform::RowModel* containerCancelMc() const { return m_containerCancelMc; }
    platform::RowModel* shownList() const;
    utils::ScrollContent* listMc() const { return m_listMc; }
    QString textListCut() const;

    bool detailBookingVisible() const { return m_detailBookingVisible; }
    const QString& detailState() const { return m_detail.look; }
    const QString& bookingId() const { return m_detail.bookingId; }
    const QString& seatQty() const { return m_detail.seatQty; }
    const QString& textBookingId() const { return m_detail.textBookingId; }
    const QString& textTime() const { return m_detail.textTime; }
    const QString& textDate() const { return m_detail.textDate; }
    const QString& textRoute() const { return m_detail.textRoute; }
    const QString& textSeatQuantity() const { return m_detail.textSeatQuantity; }
    const QString& textNoVa() const { return m_detail.virtualAccount; }
    bool paymentDetailsVisible() const { return !m_detail.virtualAccount.isEmpty(); }
    bool reButtonMenuVisible() const { return m_detail.actionsShown; }
    bool rescheduleEnabled() const { return m_detail.rescheduleEnabled; }
    bool refundEnabled() const { return m_detail.refundEnabled; }
    QString textNoVaGrouped() const;
    const QString& textAmountDue() const { return m_textAmountDue; }
    QString textPayBefore() const;
    const QString& textTimeLeft() const { return m_textTimeLeft; }
    bool timeLeftExpired() const { return m_timeLeftExpired; }
    bool isPayNowShown() const;
    bool isTicketAvailable() const;
    bool isTicketShown() const { return m_ticketShown; }
    TicketCard* ticketMc() const { return m_ticketMc; }
    bool detailRefunded() const { return m_detail.refunded; }
    const QString& textRefund() const { return m_detail.textRefund; }
    const QString& textReplaces() const { return m_detail.textReplaces; }
    utils::ScrollContent* detailContentMc() const { return m_detailContentMc; }
    PayBooking* payMc() const { return m_payMc; }
    Reschedule* rescheduleMc() const { return m_rescheduleMc; }
    bool backKey() override;
    Refund* refundMc() const { return m_refundMc; }

    void init() override;
    // Acts only while hidden: back to the pending list, freshly loaded.
    void show() override;
    void getMyOrder();
    // "" on the lists, "detail" on a booking, "ticket" on its ticket,
    // "refund/<screen>" in the refund flow, "pay/<screen>" paying it.
    QString path() const override;

    Q_INVOKABLE void tap(const QString& name) override;
    void destroy() override;

signals:
    void statusMcChanged();
    void detailChanged();
    void timeLeftChanged();
    void ticketChanged();
    void listCutChanged();

private:
    platform::Language::Code language() const;
    void languageChanged();
    void tapOnList(const QString& name);
    void tapOnDetail(const QString& name);
    void chooseStatus();
    void setStatusMc(const QString& status);
    void fillLists(const BookingRows& rows);
    void openDetail(int row);
    void setDetailBookingVisible(bool visible);
    void askToCancel();
    void cancelBooking();
    // A reschedule or refund went through: back to a freshly loaded list.
    void endFlow();
    bool isFlowShown() const;
    void flowVisibilityChanged();
    // Makes the part on show the one list that scrolls.
    void activateScrolling();
    void updatePath();
    // The texts that count down, and their next refresh.
    void refreshTimeLeft();
    void payDetail();
    void openTicket();
    void closeTicket();
    void addToCalendar();
    // After a fresh list: the tickets kept on the phone follow it.
    void keepTickets(const BookingRows& rows);

    QString m_statusMc = BookingRows::PENDING;
    platform::RowModel* m_containerPendingMc;
    platform::RowModel* m_containerPaidMc;
    platform::RowModel* m_containerCancelMc;
    utils::ScrollContent* m_listMc;
    // The last list as the server sent it, for forming its texts again.
    net::Reply m_reply;
    BookingRows m_rows;
    qsizetype m_detailIndex = 0;
    bool m_detailBookingVisible = false;
    BookingRows::Detail m_detail;
    BookingRows::Row m_detailRow;
    QString m_textAmountDue;
    QString m_textTimeLeft;
    bool m_timeLeftExpired = false;
    quint64 m_timeLeftCall = 0;
    utils::ScrollContent* m_detailContentMc;
    Reschedule* m_rescheduleMc;
    Refund* m_refundMc;
    PayBooking* m_payMc;
    // The ticket last opened; an empty one before.
    TicketCard* m_ticketMc;
    bool m_ticketShown = false;
    QString m_path;
};

} // namespace movieclips::application
