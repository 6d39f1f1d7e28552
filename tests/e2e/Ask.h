#pragma once

#include "net/Reply.h"
#include "net/RequestChannel.h"
#include "platform/QtHttpClient.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTest>
#include <QUrl>

#include <functional>

namespace testing {

struct Answer
{
    bool arrived = false;
    net::Reply reply;
    QString status;
};

// Sends one operation and waits for its answer from the stand-in.
inline Answer ask(const std::function<void(net::ReplyHandler)>& send)
{
    Answer answer;
    send([&answer](const net::Reply& reply, const QString& status) {
        answer = {true, reply, status};
    });
    if (!QTest::qWaitFor([&answer] { return answer.arrived; }, 10000))
        qWarning("no answer from the stand-in");
    return answer;
}

// The stand-in's day `daysAhead` after today, in Western Indonesian time.
inline QDate travelDay(int daysAhead)
{
    return QDateTime::currentDateTimeUtc().addSecs(7 * 3600).date().addDays(daysAhead);
}

// That day in the calendar's value form.
inline QString travelDate(int daysAhead)
{
    const QDate day = travelDay(daysAhead);
    return QStringLiteral("%1-%2-%3").arg(day.year()).arg(day.month()).arg(day.day());
}

// The `id` of the first row of `list` whose `field` holds `text`.
inline QString idOf(const QJsonArray& list, const QString& field, const QString& text)
{
    for (const QJsonValue& row : list) {
        const net::Reply item(row);
        if (item.text(field).contains(text))
            return item.text(QStringLiteral("id"));
    }
    return {};
}

// The development button of the payment page of `token`: true when the
// payment was marked paid.
inline bool payAtTheReceipt(const QString& hostName, const QString& token)
{
    platform::QtHttpClient receipt(10000);
    bool answered = false;
    bool paid = false;
    platform::HttpRequest pay;
    pay.url = QUrl(hostName + QStringLiteral("/receipt/payment/") + token + QStringLiteral("/pay"));
    receipt.send(pay, [&](const platform::HttpResponse& r) {
        answered = true;
        paid = r.status == 303;
    });
    return QTest::qWaitFor([&answered] { return answered; }, 10000) && paid;
}

} // namespace testing
