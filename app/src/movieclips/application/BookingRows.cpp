/*
 * Turns a bookings reply, sent as parallel lists with one list per property, into rows grouped by
 * look. The constructor walks the indexes that the required lists share, skips incomplete or
 * unknown bookings, and fills each row from the required lists first and the optional ones after.
 * Later queries read those rows; only the account number may come from the separate payment
 * records. detail then gathers the texts and button states for one booking.
 */
#include "movieclips/application/BookingRows.h"

#include "net/Reply.h"
#include "utils/FormatText.h"
#include "utils/TripTime.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace movieclips::application {

namespace {

using net::Reply;

// The lists of the reply that every row is made from.
enum Column {
    // Each value is an index into columnKeys, the constructor's columns and an Entry, so a new
    // column needs its key at the same position. ColumnCount must stay last, as it sizes all
    // three.
    Status,
    Time,
    Departure,
    Destination,
    Quantity,
    BookingId,
    CanReschedule,
    CanRefund,
    ColumnCount
};

const std::array<QString, ColumnCount>& columnKeys()
{
    static const std::array<QString, ColumnCount> keys = {
        QStringLiteral("bookingStatus"),        QStringLiteral("bookingTime"),
        QStringLiteral("shelterDepartureName"), QStringLiteral("shelterDestinationName"),
        QStringLiteral("bookingQuantity"),      QStringLiteral("bookingId"),
        QStringLiteral("canReschedule"),        QStringLiteral("canRefund"),
    };
    return keys;
}

// Without the mark the whole text comes back, so "19:30" cut at a dot stays "19:30".
QString before(const QString& text, QChar mark)
{
    const qsizetype at = text.indexOf(mark);
    return at < 0 ? text : text.left(at);
}

bool present(const QJsonValue& value)
{
    return !value.isUndefined() && !value.isNull();
}

bool isZero(const QJsonValue& value)
{
    // A missing value does not count as zero, so reschedulable and refundable say no only when the
    // server sent a 0.
    return present(value) && Reply::textOf(value) == QLatin1String("0");
}

QString lookOf(const QJsonValue& status)
{
    const QString text = Reply::textOf(status);
    if (text == QLatin1String("1"))
        return BookingRows::PENDING;
    if (text == QLatin1String("2"))
        return BookingRows::PAID;
    if (text == QLatin1String("3"))
        return BookingRows::CANCEL;
    // The constructor skips a booking whose look matches no list.
    return {};
}

using Entry = std::array<QJsonValue, ColumnCount>;

// The server's date and time are shown as sent, under labels in the language.
BookingRows::Row rowOf(const Entry& entry)
{
    BookingRows::Row row;
    row.look = lookOf(entry[Status]);
    const QString time = Reply::textOf(entry[Time]);
    row.textTime =
        QCoreApplication::translate("BookingRows", "Time: %1").arg(BookingRows::timeOf(time));
    row.textDate =
        QCoreApplication::translate("BookingRows", "Date: %1").arg(BookingRows::dateOf(time));
    row.from = Reply::textOf(entry[Departure]);
    row.to = Reply::textOf(entry[Destination]);
    row.textRoute = QCoreApplication::translate("BookingRows", "Route: %1")
                        .arg(row.from + QStringLiteral(" - ") + row.to);
    // One or two seats, or none known: a booking of another size is listed
    // and cannot be moved.
    if (const std::optional<qint64> quantity = Reply::wholeOf(entry[Quantity], 1, 2))
        row.seatQty = QString::number(*quantity);
    row.bookingId = Reply::textOf(entry[BookingId]);
    // The flags stay as the server sent them; reschedulable and refundable interpret them when
    // asked.
    row.canReschedule = entry[CanReschedule];
    row.canRefund = entry[CanRefund];
    return row;
}

// The optional lists, read once: a booking's entry is at its index, null
// when the list or its entry is missing.
class Additions
{
public:
    explicit Additions(const Reply& reply)
    {
        // The lists are appended in the order of KEYS, and at relies on that to find a list by its
        // key's position.
        for (const char* key : KEYS)
            m_lists.append(reply.list(QLatin1String(key)));
    }
    QJsonValue at(const char* key, qsizetype index) const
    {
        // The key has to be one of KEYS, since its position there is used directly as an index
        // into m_lists.
        const auto found = std::find_if(std::begin(KEYS), std::end(KEYS),
                                        [&](const char* k) { return qstrcmp(k, key) == 0; });
        const QJsonArray& list = m_lists.at(found - std::begin(KEYS));
        // An optional list may be shorter than the required ones; its missing entries read as null
        // and the row is kept.
        return index < list.size() ? list.at(index) : QJsonValue(QJsonValue::Null);
    }
    QString text(const char* key, qsizetype index) const
    {
        const QJsonValue value = at(key, index);
        // Null, booleans, arrays and objects become an empty text here.
        return value.isString() || value.isDouble() ? Reply::textOf(value) : QString();
    }

private:
    static constexpr const char* KEYS[] = {"bookingNumber",     "replacesBookingId", "amountDue",
                                           "payBefore",         "virtualAccount",    "ticket",
                                           "refundState",       "refundAmount",      "refundTo",
                                           "refundRequestedAt", "amountPaid"};
    QList<QJsonArray> m_lists;
};

bool isDigits(const QString& text, int most)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return !text.isEmpty() && text.size() <= most && digits.match(text).hasMatch();
}

} // namespace

namespace {

// The look decides which optional fields are read, so rowOf must have set it already. A cancelled
// booking, for example, gets no amount due even when the server sends one.
void readAdditions(const Additions& more, qsizetype i, BookingRows::Row* row)
{
    row->bookingNumber = more.text("bookingNumber", i);
    // An id that is not all digits, or has more than 18, is dropped, and replacesText then has
    // nothing to say.
    if (const QString moves = more.text("replacesBookingId", i); isDigits(moves, 18))
        row->replacesBookingId = moves;
    if (row->look == BookingRows::PENDING) {
        row->amountDue = net::Reply::amountOf(more.at("amountDue", i));
        row->payBefore = utils::TripTime::readIso(more.text("payBefore", i));
        if (const QString account = more.text("virtualAccount", i); isDigits(account, 32))
            row->virtualAccountNumber = account;
    } else if (row->look == BookingRows::PAID) {
        if (const QJsonValue code = more.at("ticket", i); code.isString())
            row->ticket = code.toString();
        row->amountPaid = net::Reply::amountOf(more.at("amountPaid", i));
    } else if (row->look == BookingRows::CANCEL) {
        const QString state = more.text("refundState", i);
        // With any other state the amount, destination and date are left out too, and refundText
        // returns nothing.
        if (state == QLatin1String("requested") || state == QLatin1String("sent")) {
            row->refundState = state;
            row->refundAmount = net::Reply::amountOf(more.at("refundAmount", i));
            if (const QJsonValue to = more.at("refundTo", i); to.isString())
                row->refundTo = to.toString();
            row->refundRequestedAt = utils::TripTime::readIso(more.text("refundRequestedAt", i));
        }
    }
}

// Where a refunded booking's money goes, and since when.
QString refundText(const BookingRows::Row& row, platform::Language::Code language)
{
    if (row.refundState.isEmpty())
        return {};
    QStringList lines;
    const QString amount = row.refundAmount
                               ? utils::FormatText::amount(double(*row.refundAmount), language)
                               : QString();
    // An amount and a destination share one line, and either can stand alone. With neither, the
    // text starts with the request date or, failing that, the state.
    if (row.refundAmount && !row.refundTo.isEmpty())
        //: A refund's amount and where it goes, such as "Refund: IDR 243,000 to BCA".
        lines << QCoreApplication::translate("BookingRows", "Refund: %1 to %2")
                     .arg(amount, row.refundTo);
    else if (row.refundAmount)
        lines << QCoreApplication::translate("BookingRows", "Refund: %1").arg(amount);
    else if (!row.refundTo.isEmpty())
        //: Where a refund goes, a bank's name or GoPay.
        lines << QCoreApplication::translate("BookingRows", "Refund to %1").arg(row.refundTo);
    if (row.refundRequestedAt.isValid())
        //: When the refund was asked for, such as "Requested Sat, 26 Dec 2026, 19:30".
        lines << QCoreApplication::translate("BookingRows", "Requested %1")
                     .arg(utils::TripTime::dateAndTime(row.refundRequestedAt, language));
    lines << (row.refundState == QLatin1String("sent")
                  ? QCoreApplication::translate("BookingRows", "The refund has been sent.")
                  : QCoreApplication::translate("BookingRows", "The refund is on its way."));
    return lines.join(QLatin1Char('\n'));
}

QString replacesText(const BookingRows::Row& row)
{
    if (row.look != BookingRows::PENDING || row.replacesBookingId.isEmpty())
        return {};
    // arg fills both places of %1 with the same booking number.
    return QCoreApplication::translate(
               "BookingRows",
               "This is the move of booking %1 to a new trip. If it is not paid by its "
               "payment deadline, the move lapses and booking %1 stays as it was.")
        .arg(row.replacesBookingId);
}

} // namespace

bool BookingRows::Row::reschedulable() const
{
    return !isZero(canReschedule);
}

bool BookingRows::Row::refundable() const
{
    return !isZero(canRefund);
}

BookingRows::BookingRows(const net::Reply& reply, platform::Language::Code language)
    : m_language(language)
{
    // Entry i of each list describes the same booking, so only indexes present in all of them can
    // be used: lists of 5, 5 and 4 entries give 0 to 3, and one empty list gives no rows.
    std::array<QJsonArray, ColumnCount> columns;
    qsizetype whole = std::numeric_limits<qsizetype>::max();
    for (int c = 0; c < ColumnCount; ++c) {
        columns[c] = reply.list(columnKeys()[c]);
        whole = std::min(whole, columns[c].size());
    }
    const Additions more(reply);
    for (qsizetype i = 0; i < whole; ++i) {
        // Once every look has left a booking out, further entries could change nothing.
        if (std::all_of(m_cut.begin(), m_cut.end(), [](bool cut) { return cut; }))
            break;
        Entry entry;
        for (int c = 0; c < ColumnCount; ++c)
            entry[c] = columns[c].at(i);
        // One null among the required values drops the whole booking.
        if (!std::all_of(entry.begin(), entry.end(), present))
            continue;
        const int list = listOf(lookOf(entry[Status]));
        if (list < 0)
            continue;
        // The limit holds for each look on its own. A list is marked as cut only when one more
        // booking turns up, so exactly LIMIT bookings do not count as cut.
        if (m_lists[list].size() >= LIMIT) {
            m_cut[list] = true;
            continue;
        }
        Row row = rowOf(entry);
        readAdditions(more, i, &row);
        m_lists[list].append(row);
    }
    // Kept whole, as virtualAccount searches these records by booking id rather than by index.
    m_payments = reply.list(QStringLiteral("payment"));
}

const QList<BookingRows::Row>& BookingRows::rows(const QString& look) const
{
    // Static, so the returned reference stays valid for a look that has no list.
    static const QList<Row> none;
    const int list = listOf(look);
    return list < 0 ? none : m_lists[list];
}

bool BookingRows::isCut(const QString& look) const
{
    const int list = listOf(look);
    return list >= 0 && m_cut[list];
}

int BookingRows::listOf(const QString& look)
{
    // A look's position in LOOKS is also its index in m_lists and m_cut.
    const auto found = std::find(LOOKS.begin(), LOOKS.end(), look);
    return found == LOOKS.end() ? -1 : int(found - LOOKS.begin());
}

BookingRows::Counts BookingRows::counts() const
{
    // The second count is fixed at 0, as none of the three looks feeds it.
    return {int(rows(PENDING).size()), 0, int(rows(PAID).size()), int(rows(CANCEL).size())};
}

QStringList BookingRows::paidBookingIds() const
{
    QStringList ids;
    for (const Row& row : rows(PAID))
        ids << row.bookingId;
    return ids;
}

QList<utils::TicketStore::Ticket> BookingRows::paidTickets() const
{
    QList<utils::TicketStore::Ticket> tickets;
    for (const Row& row : rows(PAID)) {
        // Rows from which no ticket can be made are left out, so this list can be shorter than
        // paidBookingIds.
        if (const auto ticket = utils::TicketStore::Ticket::make(row.bookingId, row.ticket,
                                                                 row.from, row.to, row.amountPaid))
            tickets.append(*ticket);
    }
    return tickets;
}

QString BookingRows::virtualAccount(const QString& bookingId) const
{
    // Searched from the end: of records for bookings A, B and A, the third answers for A.
    for (qsizetype i = m_payments.size() - 1; i >= 0; --i) {
        const Reply record(m_payments.at(i));
        if (!record.has(QStringLiteral("bookingId")) ||
            record.text(QStringLiteral("bookingId")) != bookingId)
            continue;
        // The last record is the booking's current one; an incomplete one
        // shows no number rather than an older, stale account.
        if (!record.has(QStringLiteral("companyCode")) ||
            !record.has(QStringLiteral("paymentToken")))
            return {};
        // The two parts are joined as text, so "123" and "4567" give "1234567".
        return record.text(QStringLiteral("companyCode")) +
               record.text(QStringLiteral("paymentToken"));
    }
    return {};
}

BookingRows::Detail BookingRows::detail(const Row& row) const
{
    Detail detail;
    detail.look = row.look;
    detail.bookingId = row.bookingId;
    detail.seatQty = row.seatQty;
    // The operator's own number for it when the list gives one.
    detail.textBookingId = row.bookingNumber.isEmpty() ? row.bookingId : row.bookingNumber;
    detail.textTime = row.textTime;
    detail.textDate = row.textDate;
    detail.textRoute = row.textRoute;
    detail.textSeatQuantity =
        QCoreApplication::translate("BookingRows", "Seat quantity: %1").arg(row.seatQty);
    // The row's own number goes first. readAdditions sets it only for pending bookings, so the
    // others depend on the payment records.
    detail.virtualAccount = row.virtualAccountNumber.isEmpty() ? virtualAccount(row.bookingId)
                                                               : row.virtualAccountNumber;
    detail.actionsShown = row.look == PAID;
    // seatQty is empty unless the booking has one or two seats, so a paid booking of three can be
    // refunded but not moved.
    detail.rescheduleEnabled = detail.actionsShown && row.reschedulable() && !row.seatQty.isEmpty();
    detail.refundEnabled = detail.actionsShown && row.refundable();
    detail.refunded = row.isRefunded();
    detail.textRefund = refundText(row, m_language);
    detail.textReplaces = replacesText(row);
    return detail;
}

QString BookingRows::dateOf(const QString& bookingTime)
{
    // "2026-12-26 19:30:00.0" gives "2026-12-26"; a text without a blank comes back whole.
    return before(bookingTime, QLatin1Char(' '));
}

QString BookingRows::timeOf(const QString& bookingTime)
{
    const qsizetype blank = bookingTime.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {};
    // Takes what stands between the first and second blank, less any fraction: "2026-12-26
    // 19:30:00.0" gives "19:30:00".
    return before(before(bookingTime.mid(blank + 1), QLatin1Char(' ')), QLatin1Char('.'));
}

} // namespace movieclips::application
