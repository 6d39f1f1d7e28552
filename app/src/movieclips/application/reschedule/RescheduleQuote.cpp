/*
 * Turns the server's quote into checked amounts, and those into rows for the screen. A quote is
 * built only when the status, the error code, the four required amounts and their sum all hold;
 * otherwise the caller gets nullopt and no partial figures. From an accepted quote, lines() and
 * note() make the texts. linesOfMove() needs no quote and works from the amount due and an
 * optional fee alone.
 */
#include "movieclips/application/reschedule/RescheduleQuote.h"

#include "movieclips/application/BreakdownLine.h"
#include "net/Reply.h"
#include "utils/FormatText.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>

namespace movieclips::application::reschedule {

using utils::FormatText;

namespace {

// With nothing due, the given caption is dropped for "To pay" and the value reads "Nothing to pay"
// instead of a zero amount. Both forms keep the same row name, so the row can be found either way.
QVariantMap dueLine(qint64 due, const QString& caption, platform::Language::Code language)
{
    return due > 0 ? BreakdownLine::make(caption, FormatText::amount(due, language),
                                         QStringLiteral("textInsufficientPayment"), true)
                   : BreakdownLine::make(
                         QCoreApplication::translate("RescheduleQuote", "To pay"),
                         QCoreApplication::translate("RescheduleQuote", "Nothing to pay"),
                         QStringLiteral("textInsufficientPayment"), true);
}

} // namespace

std::optional<RescheduleQuote> RescheduleQuote::from(const net::Reply& reply, const QString& status)
{
    if (status != QLatin1String("200") ||
        !reply.equals(QStringLiteral("errorCode"), QStringLiteral("0")))
        return std::nullopt;
    const auto paid = net::Reply::amountOf(reply.field(QStringLiteral("amountPaid")));
    const auto fare = net::Reply::amountOf(reply.field(QStringLiteral("newFare")));
    const auto fee = net::Reply::amountOf(reply.field(QStringLiteral("rescheduleFee")));
    const auto due = net::Reply::amountOf(reply.field(QStringLiteral("amountDue")));
    // One missing or unreadable amount rejects the whole quote; a readable zero passes, as these
    // test for presence and not value.
    if (!paid || !fare || !fee || !due)
        return std::nullopt;
    // A lower fare never reduces the fee. Paid 100000, new fare 120000 and fee 10000 must give
    // 30000 due; with a new fare of 80000 the difference counts as 0 and the amount due must be
    // 10000.
    if (*due != std::max<qint64>(0, *fare - *paid) + *fee)
        return std::nullopt;
    RescheduleQuote quote;
    quote.m_amountPaid = *paid;
    quote.m_newFare = *fare;
    quote.m_rescheduleFee = *fee;
    quote.m_amountDue = *due;
    // Either the server's flag or the amounts themselves can set this; equal fares without the
    // flag leave it false.
    quote.m_newFareLower =
        reply.equals(QStringLiteral("newFareLower"), QStringLiteral("1")) || *fare < *paid;
    // This field is optional: when absent the amount stays 0, but when present and unreadable it
    // rejects the quote.
    if (reply.has(QStringLiteral("amountBack"))) {
        const auto back = net::Reply::amountOf(reply.field(QStringLiteral("amountBack")));
        if (!back)
            return std::nullopt;
        quote.m_amountBack = *back;
    }
    return quote;
}

QVariantList RescheduleQuote::lines(const QString& seats, platform::Language::Code language) const
{
    QVariantList rows{
        BreakdownLine::make(QCoreApplication::translate("RescheduleQuote", "Paid for your booking"),
                            FormatText::amount(m_amountPaid, language),
                            QStringLiteral("textAmountPaid")),
        //: The fare of the new trip for the booking's seats, such as "New fare, 2 seats".
        BreakdownLine::make(
            QCoreApplication::translate("RescheduleQuote", "New fare, %1").arg(seats),
            FormatText::amount(m_newFare, language), QStringLiteral("textNewFare")),
        BreakdownLine::make(QCoreApplication::translate("RescheduleQuote", "Reschedule fee"),
                            m_rescheduleFee > 0
                                ? FormatText::amount(m_rescheduleFee, language)
                                //: No reschedule fee applies.
                                : QCoreApplication::translate("RescheduleQuote", "None"),
                            QStringLiteral("textRescheduleFee"))};
    rows.append(dueLine(m_amountDue, QCoreApplication::translate("RescheduleQuote", "Still to pay"),
                        language));
    // This row is added after the amount due, and only when there is money to return.
    if (m_amountBack > 0)
        rows.append(BreakdownLine::make(
            QCoreApplication::translate("RescheduleQuote", "Comes back to you"),
            FormatText::amount(m_amountBack, language), QStringLiteral("textAmountBack"), true));
    return rows;
}

QString RescheduleQuote::note() const
{
    // The text says the difference is not paid back, so it must stay away when some amount does
    // come back.
    if (!m_newFareLower || m_amountBack > 0)
        return {};
    return QCoreApplication::translate("RescheduleQuote",
                                       "The new fare is lower than what you paid; the difference "
                                       "is not paid back.");
}

QVariantList RescheduleQuote::linesOfMove(qint64 due, std::optional<qint64> fee,
                                          platform::Language::Code language)
{
    // Without a known fee the amount cannot be split, so only the total is shown.
    if (!fee)
        return {
            dueLine(due, QCoreApplication::translate("RescheduleQuote", "Still to pay"), language)};
    // The fare part is what remains of the total: 30000 due with a fee of 10000 shows 20000. A fee
    // above the total shows 0 here, not a negative amount.
    return {BreakdownLine::make(QCoreApplication::translate("RescheduleQuote", "Fare difference"),
                                FormatText::amount(std::max<qint64>(0, due - *fee), language),
                                QStringLiteral("textFareDifference")),
            BreakdownLine::make(QCoreApplication::translate("RescheduleQuote", "Reschedule fee"),
                                FormatText::amount(*fee, language),
                                QStringLiteral("textRescheduleFee")),
            dueLine(due,
                    QCoreApplication::translate("RescheduleQuote", "Still to pay, fee included"),
                    language)};
}

} // namespace movieclips::application::reschedule
