#pragma once

#include "net/Handling.h"
#include "net/Reply.h"
#include "net/RequestChannel.h"
#include "net/Setup.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QUrl>

#include <memory>

class QObject;

namespace platform {
class HttpClient;
}

namespace net {

class OutcomeView;

// Every request to the operator's server. Screens call these and never build
// URLs or parse bodies themselves. Each operation takes the object that asks
// as its context: a reply that arrives after the context is gone is dropped
// unseen. Each operation also follows its own rule from Rules unless the
// handling names another.
class Connect
{
public:
    using Query = QList<QPair<QString, QString>>;

    // Wires the settings and the two connections: the channel's and the
    // token request's own. Replaces an earlier attachment.
    static void attach(const Setup& setup, platform::HttpClient& channel,
                       platform::HttpClient& tokenConnection);
    static void detach();
    // Opens both connections to the server ahead of the login; sends nothing.
    static void openConnections();
    static const Setup& setup();
    // Where the outcomes that are not success are shown; none shows nothing.
    static void setOutcomeView(OutcomeView* view);
    static OutcomeView* outcomeView();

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
    static void token(QObject* context, const QString& phone, Handling handling);

    // Account and content.
    static void imageView(QObject* context, Handling handling);
    static void requestCodeVerification(QObject* context, const QString& mobile, Handling handling);
    static void smsVerificataion(QObject* context, const QString& mobile, const QString& codeVerify,
                                 Handling handling);
    static void registerCustomer(QObject* context, const QString& customerId, const QString& mobile,
                                 const QString& name, const QString& email, const QString& address,
                                 Handling handling);
    // `register` that moves the record `customerId` to `mobile`: the same
    // request, with the kept token of the record's old number as bearer.
    static void registerMovingCustomer(QObject* context, const QString& customerId,
                                       const QString& mobile, const QString& name,
                                       const QString& email, const QString& address,
                                       Handling handling);
    static void userProfile(QObject* context, const QString& mobile, Handling handling);

    // Trips and bookings. Ids, dates and seats travel as text.
    //
    // The trip picker: `method` is "city", "location", "route", "schedule" or
    // "seats" and chooses which of the arguments are sent, and its rule; the
    // others may be empty.
    static void order(QObject* context, const QString& method, const QString& cityId,
                      const QString& departureId, const QString& routeId,
                      const QString& vehicleClassId, const QString& date, const QString& manifestId,
                      Handling handling);
    static void checkPromoCode(QObject* context, const QString& manifestId, int totalSeat,
                               const QString& promoCode, Handling handling);
    static void getPaymentMethod(QObject* context, const QString& mobile, const QString& manifestId,
                                 Handling handling);
    // Both arguments are accepted and not sent.
    static void getPaymentNowMethod(QObject* context, const QString& mobile,
                                    const QString& manifestId, Handling handling);
    // `paymentMethod` is "0" to pay later, a pay-now method's id, or "" for a
    // booking a promo code made free; `seat` is the seat numbers joined by ",".
    static void booking(QObject* context, const QString& mobile, const QString& manifestId,
                        const QString& shelterDepartureId, const QString& paymentMethod,
                        const QString& seat, const QString& promoCode, Handling handling);
    static void myOrder(QObject* context, const QString& mobile, Handling handling);
    static void cancelBooking(QObject* context, const QString& bookingId, Handling handling);
    // Opens the payment of a pending booking by a pay-now method; the reply
    // is the booking request's.
    static void payBooking(QObject* context, const QString& bookingId, const QString& paymentMethod,
                           Handling handling);

    // Reschedule and refund.
    static void reschedule(QObject* context, const QString& bookingId, const QString& manifestId,
                           const QString& shelterDepartureId, const QString& seat,
                           Handling handling);
    static void reschedulePayment(QObject* context, const QString& bookingId,
                                  const QString& paymentMethod, Handling handling);
    static void getRePaymentMethod(QObject* context, const QString& bookingId, Handling handling);
    // What a move to `manifestId` would cost; a server may not offer it.
    static void rescheduleQuote(QObject* context, const QString& bookingId,
                                const QString& manifestId, Handling handling);
    // What a refund of the booking would pay back; a server may not offer it.
    static void refundQuote(QObject* context, const QString& bookingId, Handling handling);
    static void refundMethod(QObject* context, Handling handling);
    static void refundBank(QObject* context, Handling handling);
    static void refundReason(QObject* context, Handling handling);
    // `bankId` is "" for a GoPay refund, whose `accountNumber` is the phone number.
    static void refund(QObject* context, const QString& bookingId, const QString& refundMethodId,
                       const QString& bankId, const QString& reasonId, const QString& accountName,
                       const QString& accountNumber, Handling handling);

    // The request a channel operation sends; public so that its form is
    // testable and shared by every operation.
    static platform::HttpRequest channelRequest(const QString& path, const Query& query,
                                                const QJsonObject& body, bool bearer);

    // The server's payment page of a payment token, which the customer pays
    // on in the browser; the token stays one path segment.
    static QUrl receiptPage(const QString& token);

private:
    static void send(const char* operation, const QString& path, const Query& query,
                     const QJsonObject& body, bool bearer, Rules::Call rule, QObject* context,
                     Handling handling);
    static void send(const char* operation, platform::HttpRequest request, Rules::Call rule,
                     QObject* context, Handling handling);
    static ReplyHandler boundTo(Rules::Call rule, QObject* context, Handling handling);
    static Query registerQuery(const QString& customerId, const QString& mobile,
                               const QString& name, const QString& email, const QString& address);
};

} // namespace net
