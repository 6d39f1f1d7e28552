#pragma once

#include "FrameFixture.h"
#include "mobile/popup/ConfirmationDialog.h"
#include "movieclips/application/MyOrder.h"
#include "movieclips/application/Refund.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <QtTest>

namespace testing {

// One booking of each kind: pending 101 with two payment records, paid 102
// that may only be refunded, paid 103 that may only be rescheduled and has a
// virtual account, cancelled 104, and 105 in a status no list shows.
inline const QByteArray BOOKINGS = R"({
    "bookingStatus": [1, 2, "2", 3, 4],
    "bookingTime": ["2026-12-24 08:30:00.0", "2026-12-25 13:00:00", "2026-12-26 06:15:00.5",
                    "2026-12-20 19:45:00", "2026-12-21 10:00:00"],
    "shelterDepartureName": ["Blok M", "Pasteur", "Kelapa Gading", "Dipati Ukur", "Blok M"],
    "shelterDestinationName": ["Pasteur", "Blok M", "Dipati Ukur", "Kelapa Gading", "Pasteur"],
    "bookingQuantity": [2, 1, "2", 1, 1],
    "bookingId": [101, 102, "103", 104, 105],
    "canReschedule": [1, 0, "1", 0, 0],
    "canRefund": [1, 1, "0", 0, 0],
    "payment": [
        {"bookingId": 101, "companyCode": "10081", "paymentToken": "111111111111"},
        {"bookingId": "103", "companyCode": "10081", "paymentToken": "303030303030"},
        {"bookingId": "101", "companyCode": "10081", "paymentToken": "555000111222"}
    ]})";

inline const QByteArray REFUND_METHODS = R"({"errorCode": 0, "errorMessage": "Success",
    "refund": [{"id": 1, "refundMethod": "Bank transfer",
                "refundMethodDescription": "To an account in your name"},
               {"id": 2, "refundMethod": "GoPay"}]})";
inline const QByteArray BANKS = R"({"errorCode": "0", "refund": [
    {"id": 7, "bankCode": "014", "bankName": "BCA"},
    {"id": 9, "bankCode": "008", "bankName": "Mandiri"},
    {"id": 11, "bankCode": "009", "bankName": "BNI"}]})";
inline const QByteArray REASONS = R"({"errorCode": 0, "refund": [
    {"id": 3, "refundName": "Change of plans", "refundDescription": "I no longer travel"},
    {"id": 4, "refundName": "Booked by mistake"}]})";

// My bookings in the application frame, with the server's answers at hand.
class MyOrderFixture : public FrameFixture
{
public:
    using MyOrder = movieclips::application::MyOrder;
    using Refund = movieclips::application::Refund;

    explicit MyOrderFixture(double width = 480, double height = 800) : FrameFixture(width, height)
    {
    }

    MyOrder& myOrder() const { return *frame()->myOrderMc(); }
    Refund& refund() const { return *myOrder().refundMc(); }
    mobile::popup::MainPopup& popup() const { return *main->mainPopup(); }

    // Opens the section from the profile's sub-bar, as the customer does;
    // its list request is left unanswered.
    MyOrder& open()
    {
        FrameFixture::open(QStringLiteral("myProfile"));
        bar().tap(QStringLiteral("myOrderBtn"));
        return myOrder();
    }
    MyOrder& openWith(const QByteArray& bookings = BOOKINGS)
    {
        open();
        answer(bookings);
        return myOrder();
    }
    // Answers the oldest pending request.
    void answer(const QByteArray& body, int status = 200)
    {
        QVERIFY2(t.http.respond(status, body), "no request is waiting");
    }
    QString lastPath() const { return t.http.last().url.path(); }
    QUrlQuery lastQuery() const { return QUrlQuery(t.http.last().url); }
    QJsonObject lastBody() const { return QJsonDocument::fromJson(t.http.last().body).object(); }
    QString dialogHeader() const
    {
        const auto* dialog = popup().confirmationDialog();
        return dialog ? dialog->header() : QStringLiteral("<no dialog>");
    }
    QString dialogMessage() const
    {
        const auto* dialog = popup().confirmationDialog();
        return dialog ? dialog->message() : QStringLiteral("<no dialog>");
    }
    void tapOk() { popup().confirmationDialog()->tap(QStringLiteral("okBtn")); }

    // Paid booking 102, the refundable one, open in the detail view.
    MyOrder& openRefundable()
    {
        MyOrder& list = openWith();
        chooseStatus(QStringLiteral("paidBtn"));
        list.tap(QStringLiteral("bookingRow0"));
        return list;
    }
    void chooseStatus(const QString& button)
    {
        myOrder().tap(QStringLiteral("statusBtn"));
        popup().bookingStatus()->tap(button);
    }
    // The refund flow of booking 102 on its terms screen.
    Refund& startRefund()
    {
        openRefundable().tap(QStringLiteral("refundBtn"));
        return refund();
    }
};

} // namespace testing
