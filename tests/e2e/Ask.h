#pragma once

#include "net/Reply.h"
#include "net/RequestChannel.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTest>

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

} // namespace testing
