#pragma once

#include "net/Reply.h"
#include "net/RequestChannel.h"
#include "net/Setup.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QUrl>

#include <memory>

namespace platform {
class HttpClient;
}

namespace net {

// Every request to the operator's server. Screens call these and never build
// URLs or parse bodies themselves.
class Connect
{
public:
    using Query = QList<QPair<QString, QString>>;

    // Wires the settings and the two connections: the channel's and the
    // token request's own. Replaces an earlier attachment.
    static void attach(const Setup& setup, platform::HttpClient& channel,
                       platform::HttpClient& tokenConnection);
    static void detach();
    static const Setup& setup();

    static const QString& accessToken();
    static const QString& tokenType();
    // Stores the login's token for every later bearer request.
    static void storeToken(const QString& accessToken, const QString& tokenType);

    // Re-registration keeps the login of the number being left: only that
    // token lets the server move the customer's record to a new number.
    static void keepTokenForMove();
    static void forgetTokenForMove();
    static bool hasTokenForMove();

    // Token request, over its own connection.
    static void token(const QString& phone, ReplyHandler handler);

    // Account and content.
    static void imageView(ReplyHandler handler);
    static void requestCodeVerification(const QString& mobile, ReplyHandler handler);
    static void smsVerificataion(const QString& mobile, const QString& codeVerify,
                                 ReplyHandler handler);
    static void registerCustomer(const QString& customerId, const QString& mobile,
                                 const QString& name, const QString& email, const QString& address,
                                 ReplyHandler handler);
    // `register` that moves the record `customerId` to `mobile`: the same
    // request, with the kept token of the record's old number as bearer.
    static void registerMovingCustomer(const QString& customerId, const QString& mobile,
                                       const QString& name, const QString& email,
                                       const QString& address, ReplyHandler handler);
    static void userProfile(const QString& mobile, ReplyHandler handler);

    // Trips and bookings. Ids, dates and seats travel as text; a reply's
    // success test is Outcome's default (no `errorMessage`) unless noted.
    //
    // The trip picker: `method` is "city", "location", "route", "schedule" or
    // "seats" and chooses which of the arguments are sent; the others may be
    // empty. Success: "city" and "route" the default, "schedule" Outcome::noErrors,
    // "location" Outcome::anyReply (on reschedule every200Succeeds()), "seats"
    // Outcome::every200Succeeds(), where no reply means no seat is taken.
    static void order(const QString& method, const QString& cityId, const QString& departureId,
                      const QString& routeId, const QString& vehicleClassId, const QString& date,
                      const QString& manifestId, ReplyHandler handler);
    // Success: Outcome::noErrorMessageOrSuccess.
    static void checkPromoCode(const QString& manifestId, int totalSeat, const QString& promoCode,
                               ReplyHandler handler);
    static void getPaymentMethod(const QString& mobile, const QString& manifestId,
                                 ReplyHandler handler);
    // Both arguments are accepted and not sent.
    static void getPaymentNowMethod(const QString& mobile, const QString& manifestId,
                                    ReplyHandler handler);
    // `paymentMethod` is "0" to pay later, a pay-now method's id, or "" for a
    // booking a promo code made free; `seat` is the seat numbers joined by ",".
    static void booking(const QString& mobile, const QString& manifestId,
                        const QString& shelterDepartureId, const QString& paymentMethod,
                        const QString& seat, const QString& promoCode, ReplyHandler handler);
    static void myOrder(const QString& mobile, ReplyHandler handler);
    static void cancelBooking(const QString& bookingId, ReplyHandler handler);

    // Reschedule and refund. Success: Outcome::errorCodeZero, except
    // getRePaymentMethod (the default).
    static void reschedule(const QString& bookingId, const QString& manifestId,
                           const QString& shelterDepartureId, const QString& seat,
                           ReplyHandler handler);
    static void reschedulePayment(const QString& bookingId, const QString& paymentMethod,
                                  ReplyHandler handler);
    static void getRePaymentMethod(const QString& bookingId, ReplyHandler handler);
    static void refundMethod(ReplyHandler handler);
    static void refundBank(ReplyHandler handler);
    static void refundReason(ReplyHandler handler);
    // `bankId` is "" for a GoPay refund, whose `accountNumber` is the phone number.
    static void refund(const QString& bookingId, const QString& refundMethodId,
                       const QString& bankId, const QString& reasonId, const QString& accountName,
                       const QString& accountNumber, ReplyHandler handler);

    // The request a channel operation sends; public so that its form is
    // testable and shared by every operation.
    static platform::HttpRequest channelRequest(const QString& path, const Query& query,
                                                const QJsonObject& body, bool bearer);

    // The server's payment page of a payment token, which the customer pays
    // on in the browser; the token stays one path segment.
    static QUrl receiptPage(const QString& token);

private:
    static void send(const char* operation, const QString& path, const Query& query,
                     const QJsonObject& body, bool bearer, ReplyHandler handler);
    static void send(const char* operation, platform::HttpRequest request, ReplyHandler handler);
    static Query registerQuery(const QString& customerId, const QString& mobile,
                               const QString& name, const QString& email, const QString& address);
};

} // namespace net
