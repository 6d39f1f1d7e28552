/*
 * Drives the My bookings section, from the server's list to the detail of one booking and the
 * flows started there. A reply becomes BookingRows, which fillLists turns into three row models,
 * one for each look; the chosen status decides which is shown. The reply itself is kept, so a
 * change of language can form the texts again without asking the server. While a flow is visible
 * it has the taps and the scrolling to itself, and when it finishes, endFlow closes it and loads
 * the list anew.
 */
#include "movieclips/application/MyOrder.h"

#include "Main.h"
#include "core/Message.h"
#include "movieclips/application/MenuTopBar.h"
#include "movieclips/application/PayBooking.h"
#include "movieclips/application/Refund.h"
#include "movieclips/application/Reschedule.h"
#include "movieclips/application/TicketCard.h"
#include "net/Connect.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/RowModel.h"
#include "utils/Countdown.h"
#include "utils/FormatText.h"
#include "utils/ScrollContent.h"
#include "utils/ScrollList.h"
#include "utils/TicketCode.h"
#include "utils/TicketStore.h"
#include "utils/TripCalendar.h"
#include "utils/TripTime.h"
#include "utils/VirtualAccount.h"

#include <QCoreApplication>
#include <QPointer>

namespace movieclips::application {

namespace {

const QString ROW_CONTROL = QStringLiteral("bookingRow");
// These three roles have names of their own because they are used both to build the rows and, for
// the time left, to change single values later. A different spelling in one place would leave the
// view without the value.
const QString AMOUNT_DUE_ROLE = QStringLiteral("textAmountDue");
const QString TIME_LEFT_ROLE = QStringLiteral("textTimeLeft");
const QString EXPIRED_ROLE = QStringLiteral("timeLeftExpired");

// These must match the keys that rowsOf writes, as the models are made with these roles before
// there is any row.
QStringList rowRoles()
{
    return {QStringLiteral("look"),
            QStringLiteral("textTime"),
            QStringLiteral("textDate"),
            QStringLiteral("textRoute"),
            QStringLiteral("bookingId"),
            QStringLiteral("seatQty"),
            QStringLiteral("refunded"),
            AMOUNT_DUE_ROLE,
            TIME_LEFT_ROLE,
            EXPIRED_ROLE,
            QStringLiteral("textNumber")};
}

// A missing amount gives an empty text, while an amount of 0 is still written out. The conversion
// to double is exact up to 2^53, far above any price.
QString amountText(const std::optional<qint64>& amount, platform::Language::Code language)
{
    return amount ? utils::FormatText::amount(static_cast<double>(*amount), language) : QString();
}

// The deadline's own millisecond already counts as past. A booking without a readable deadline
// never expires here.
bool isPast(const QDateTime& deadline, qint64 now)
{
    return deadline.isValid() && deadline.toMSecsSinceEpoch() <= now;
}

// The time left starts empty and not expired, because it depends on the clock; refreshTimeLeft
// fills it in once the rows are in their model. The number shown falls back to the booking id when
// the server sent no booking number.
QList<QVariantMap> rowsOf(const QList<BookingRows::Row>& rows, platform::Language::Code language)
{
    QList<QVariantMap> maps;
    maps.reserve(rows.size());
    for (const BookingRows::Row& row : rows) {
        maps.append({{QStringLiteral("look"), row.look},
                     {QStringLiteral("textTime"), row.textTime},
                     {QStringLiteral("textDate"), row.textDate},
                     {QStringLiteral("textRoute"), row.textRoute},
                     {QStringLiteral("bookingId"), row.bookingId},
                     {QStringLiteral("seatQty"), row.seatQty},
                     {QStringLiteral("refunded"), row.isRefunded()},
                     {AMOUNT_DUE_ROLE, amountText(row.amountDue, language)},
                     {TIME_LEFT_ROLE, QString()},
                     {EXPIRED_ROLE, false},
                     {QStringLiteral("textNumber"),
                      row.bookingNumber.isEmpty() ? row.bookingId : row.bookingNumber}});
    }
    return maps;
}

} // namespace

// The flows can take pageHeight here because the Section base, which holds the area's height, is
// built before the members. An empty ticket card is made at once, so m_ticketMc points to a card
// even before a ticket is opened.
MyOrder::MyOrder(Main& main, double areaHeight, QObject* parent)
    : Section(main, QStringLiteral("myOrder"), areaHeight, parent),
      m_containerPendingMc(new platform::RowModel(rowRoles(), this)),
      m_containerPaidMc(new platform::RowModel(rowRoles(), this)),
      m_containerCancelMc(new platform::RowModel(rowRoles(), this)),
      m_listMc(new utils::ScrollContent(main.platform().clock, this)),
      m_detailContentMc(new utils::ScrollContent(main.platform().clock, this)),
      m_rescheduleMc(new Reschedule(main, pageHeight(), this)),
      m_refundMc(new Refund(main, pageHeight(), this)),
      m_payMc(new PayBooking(main, pageHeight(), this)),
      m_ticketMc(new TicketCard({}, QString(), 1, this))
{
    connect(main.language(), &platform::Language::changed, this, &MyOrder::languageChanged);
    connect(m_payMc, &PayBooking::finished, this, &MyOrder::endFlow);
    connect(m_payMc, &PayBooking::pathChanged, this, &MyOrder::updatePath);
    connect(m_payMc, &PayBooking::visibleChanged, this, &MyOrder::flowVisibilityChanged);
    connect(m_rescheduleMc, &Reschedule::finished, this, &MyOrder::endFlow);
    connect(m_refundMc, &Refund::finished, this, &MyOrder::endFlow);
    connect(m_rescheduleMc, &Reschedule::pathChanged, this, &MyOrder::updatePath);
    connect(m_refundMc, &Refund::pathChanged, this, &MyOrder::updatePath);
    // Back from a flow: the detail it was started from scrolls again.
    connect(m_rescheduleMc, &Reschedule::visibleChanged, this, &MyOrder::flowVisibilityChanged);
    connect(m_refundMc, &Refund::visibleChanged, this, &MyOrder::flowVisibilityChanged);
}

bool MyOrder::isFlowShown() const
{
    return m_rescheduleMc->isVisible() || m_refundMc->isVisible() || m_payMc->isVisible();
}

void MyOrder::flowVisibilityChanged()
{
    activateScrolling();
    updatePath();
}

// The sub-bar lies over the top of the area, so 52 is taken off: an area 700 high leaves 648 for
// the pages.
double MyOrder::pageHeight() const
{
    return areaHeight() - MenuTopBar::SUB_BAR_HEIGHT;
}

// The pending list is the fallback, though setStatusMc lets no word through but the three looks.
platform::RowModel* MyOrder::shownList() const
{
    if (m_statusMc == BookingRows::PAID)
        return m_containerPaidMc;
    if (m_statusMc == BookingRows::CANCEL)
        return m_containerCancelMc;
    return m_containerPendingMc;
}

QString MyOrder::textListCut() const
{
    if (!m_rows.isCut(m_statusMc))
        return {};
    return tr("Showing the first %1 bookings").arg(BookingRows::LIMIT);
}

void MyOrder::init()
{
    Section::init();
    setDetailBookingVisible(false);
}

// A visible section is left as it is, so a caller that wants the list loaded again must hide it
// first, as endFlow does. The flows are closed before the status is set, because activateScrolling
// does nothing while one of them is visible.
void MyOrder::show()
{
    if (isVisible())
        return;
    Section::show();
    setDetailBookingVisible(false);
    m_rescheduleMc->hide();
    m_refundMc->close();
    m_payMc->hide();
    setStatusMc(BookingRows::PENDING);
    getMyOrder();
}

void MyOrder::getMyOrder()
{
    m_main.mainPopup()->showLoader();
    // The lists are emptied before the request, so no booking from the last reply can be opened
    // while the new one is on its way.
    fillLists(BookingRows());
    net::Connect::myOrder(listener(), m_main.mobile(), [this](const net::Reply& reply) {
        m_main.mainPopup()->destroy();
        m_reply = reply;
        const BookingRows rows(reply, language());
        keepTickets(rows);
        fillLists(rows);
    });
}

// This is called for a reply and not from fillLists, which is also given the empty rows that clear
// the screen. Those name no paid booking, and the store would be told to keep none.
void MyOrder::keepTickets(const BookingRows& rows)
{
    utils::TicketStore(m_main.platform().storage, m_main.platform().clock)
        .keepOnly(rows.paidBookingIds(), rows.paidTickets());
}

// The order matters: refreshTimeLeft reads m_rows and writes into the pending model, so both must
// hold the new rows by then.
void MyOrder::fillLists(const BookingRows& rows)
{
    m_rows = rows;
    m_containerPendingMc->setRows(rowsOf(rows.rows(BookingRows::PENDING), language()));
    m_containerPaidMc->setRows(rowsOf(rows.rows(BookingRows::PAID), language()));
    m_containerCancelMc->setRows(rowsOf(rows.rows(BookingRows::CANCEL), language()));
    refreshTimeLeft();
    emit listCutChanged();
    activateScrolling();
}

// Writes the time left into each pending row and the open detail, then sets one timer for the
// moment the next of these texts changes. It may be called at any time, since each call replaces
// the timer of the last one.
void MyOrder::refreshTimeLeft()
{
    platform::Clock& clock = m_main.platform().clock;
    // Without this, each extra call would leave one more timer running, and each of those would go
    // on to set its own successor.
    clock.cancel(m_timeLeftCall);
    m_timeLeftCall = 0;
    const qint64 now = clock.currentDateTime().toMSecsSinceEpoch();
    qint64 next = -1;
    // Keeps the smallest change that isn't negative. After 40000, -1 and 15000, next is 15000: the
    // first is taken, the second skipped and the third is sooner.
    const auto sooner = [&next](qint64 change) {
        if (change >= 0 && (next < 0 || change < next))
            next = change;
    };
    const QList<BookingRows::Row>& pending = m_rows.rows(BookingRows::PENDING);
    for (int i = 0; i < pending.size() && i < m_containerPendingMc->count(); ++i) {
        const QDateTime& deadline = pending.at(i).payBefore;
        m_containerPendingMc->setValue(i, TIME_LEFT_ROLE, utils::Countdown::text(deadline, now));
        m_containerPendingMc->setValue(i, EXPIRED_ROLE, isPast(deadline, now));
        sooner(utils::Countdown::nextChangeMs(deadline, now));
    }
    // The detail needs no timer of its own, because its row is a copy of one in the pending list,
    // whose deadline was counted above.
    const QString left = m_detailBookingVisible && m_detail.look == BookingRows::PENDING
                             ? utils::Countdown::text(m_detailRow.payBefore, now)
                             : QString();
    if (left != m_textTimeLeft) {
        m_textTimeLeft = left;
        m_timeLeftExpired = isPast(m_detailRow.payBefore, now);
        emit timeLeftChanged();
    }
    // When no row has a change ahead, next is still -1 and the timer rests until the lists or the
    // detail change.
    if (next >= 0)
        m_timeLeftCall = clock.callLater(
            next, [this] { refreshTimeLeft(); }, this);
}

// The layer on top decides: reschedule comes first, then payment, the ticket, refund and the plain
// detail. A flow with an empty path falls through to what lies below it, and the list alone gives
// an empty path.
QString MyOrder::path() const
{
    if (m_rescheduleMc->isVisible() && !m_rescheduleMc->path().isEmpty())
        return m_rescheduleMc->path();
    if (m_payMc->isVisible() && !m_payMc->path().isEmpty())
        return m_payMc->path();
    if (m_detailBookingVisible && m_ticketShown)
        return QStringLiteral("ticket");
    const QString refund = m_refundMc->path();
    if (!refund.isEmpty())
        return QStringLiteral("refund/") + refund;
    return m_detailBookingVisible ? QStringLiteral("detail") : QString();
}

void MyOrder::tap(const QString& name)
{
    // The flow over the screen has controls of its own.
    if (!isListening() || !isVisible() || isFlowShown())
        return;
    if (m_detailBookingVisible)
        tapOnDetail(name);
    else
        tapOnList(name);
}

void MyOrder::tapOnList(const QString& name)
{
    // A name that belongs to no row gives a negative number and is ignored.
    if (name == QLatin1String("statusBtn"))
        chooseStatus();
    else if (const int row = platform::RowModel::rowOfControl(name, ROW_CONTROL); row >= 0)
        openDetail(row);
}

void MyOrder::tapOnDetail(const QString& name)
{
    // The ticket covers the detail, so the detail's own buttons must not act until Back has closed
    // it.
    if (m_ticketShown) {
        if (name == QLatin1String("backBtn"))
            closeTicket();
        return;
    }
    if (name == QLatin1String("backBtn")) {
        setDetailBookingVisible(false);
    } else if (name == QLatin1String("payBookingBtn")) {
        // The name alone doesn't prove that the button was on show, so the booking is asked again
        // before a payment starts. The ticket and calendar buttons do the same.
        if (isPayNowShown())
            payDetail();
    } else if (name == QLatin1String("ticketBtn")) {
        if (isTicketAvailable())
            openTicket();
    } else if (name == QLatin1String("addToCalendarBtn")) {
        if (isTicketAvailable())
            addToCalendar();
    } else if (name == QLatin1String("copyVaBtn")) {
        if (!m_detail.virtualAccount.isEmpty())
            m_main.platform().device.copyText(
                utils::VirtualAccount::digits(m_detail.virtualAccount));
    } else if (name == QLatin1String("rescheduleBtn") && m_detail.rescheduleEnabled) {
        // The booking and its seat count are handed over before show, so the flow opens with them
        // in place.
        m_rescheduleMc->bookingId = m_detail.bookingId;
        m_rescheduleMc->trip().tempQty = m_detail.seatQty;
        m_rescheduleMc->show();
    } else if (name == QLatin1String("refundBtn") && m_detail.refundEnabled) {
        m_refundMc->bookingId = m_detail.bookingId;
        m_refundMc->show();
    } else if (name == QLatin1String("cancelBtn")) {
        askToCancel();
    }
}

void MyOrder::chooseStatus()
{
    const BookingRows::Counts counts = m_rows.counts();
    // The picker may answer after this section is gone; the guarded pointer is null by then and
    // the answer is dropped.
    QPointer<MyOrder> self(this);
    m_main.mainPopup()->showBookingStatus(counts.pending, counts.reSchedule, counts.paid,
                                          counts.cancel, [self](const QString& status) {
                                              if (self)
                                                  self->setStatusMc(status);
                                          });
}

void MyOrder::setStatusMc(const QString& status)
{
    // A word the picker never gives shows no list rather than a wrong one.
    if (status != BookingRows::PENDING && status != BookingRows::PAID &&
        status != BookingRows::CANCEL)
        return;
    // Signals go out only for a real change, but the scrolling below is reset even when the same
    // status is chosen again.
    if (status != m_statusMc) {
        m_statusMc = status;
        emit statusMcChanged();
        emit listCutChanged();
    }
    // Each list shown starts at its top.
    m_listMc->setY(m_listMc->fullyUp());
    activateScrolling();
}

// The caller passes no negative row; one past the end is ignored. The row is copied, so the detail
// stays whole when the lists are filled again, and its index is kept for languageChanged to find
// it by.
void MyOrder::openDetail(int row)
{
    const QList<BookingRows::Row>& rows = m_rows.rows(m_statusMc);
    if (row >= rows.size())
        return;
    m_detailIndex = row;
    m_detailRow = rows.at(row);
    m_detail = m_rows.detail(m_detailRow);
    m_detail.look = m_statusMc;
    m_textAmountDue = m_detail.look == BookingRows::PENDING
                          ? amountText(m_detailRow.amountDue, language())
                          : QString();
    closeTicket();
    emit detailChanged();
    m_detailContentMc->setY(m_detailContentMc->fullyUp());
    setDetailBookingVisible(true);
}

void MyOrder::setDetailBookingVisible(bool visible)
{
    if (visible != m_detailBookingVisible) {
        m_detailBookingVisible = visible;
        if (!visible)
            closeTicket();
        emit detailChanged();
    }
    // These run even when the visibility stays the same, and come after the flag is set because
    // all three read it.
    refreshTimeLeft();
    activateScrolling();
    updatePath();
}

QString MyOrder::textNoVaGrouped() const
{
    return utils::VirtualAccount::grouped(m_detail.virtualAccount);
}

QString MyOrder::textPayBefore() const
{
    return m_detail.look == BookingRows::PENDING
               ? utils::TripTime::dateAndTime(m_detailRow.payBefore, language())
               : QString();
}

bool MyOrder::isPayNowShown() const
{
    // Only a server that says what is due takes the payment of a listed booking.
    return m_detail.look == BookingRows::PENDING && m_detailRow.amountDue.has_value() &&
           *m_detailRow.amountDue > 0;
}

bool MyOrder::isTicketAvailable() const
{
    return m_detail.look == BookingRows::PAID && !m_detailRow.ticket.isEmpty();
}

void MyOrder::payDetail()
{
    // Each section call drops the text up to and including the first blank, so "Date 24 December"
    // becomes "24 December". A text without a blank would come out empty, and a label of two words
    // would leave its second word behind.
    m_payMc->show({m_detail.bookingId, m_detailRow.from + QStringLiteral(" - ") + m_detailRow.to,
                   m_detailRow.textDate.section(QLatin1Char(' '), 1),
                   m_detailRow.textTime.section(QLatin1Char(' '), 1), m_detail.seatQty,
                   m_textAmountDue});
}

void MyOrder::openTicket()
{
    TicketCard* const last = m_ticketMc;
    // The booking's data goes in through the constructor, so each opening makes a new card and
    // leaves the old one unchanged.
    m_ticketMc = new TicketCard({m_detail.bookingId, m_detailRow.ticket, m_detailRow.from,
                                 m_detailRow.to, m_detailRow.amountPaid},
                                net::Connect::setup().ticketPublicKey, m_main.screenScale(), this);
    m_ticketMc->setLanguage(m_main.language());
    m_ticketShown = true;
    emit ticketChanged();
    // The view may still read it until it is told.
    last->deleteLater();
    updatePath();
}

// Only the flag is lowered; the card stays until the next openTicket replaces it. The early return
// lets other methods call this freely without sending needless signals.
void MyOrder::closeTicket()
{
    if (!m_ticketShown)
        return;
    m_ticketShown = false;
    emit ticketChanged();
    updatePath();
}

void MyOrder::addToCalendar()
{
    // The exact departure and the seats are taken from the ticket code, as the row holds the
    // departure only as text. A code that doesn't read opens no calendar.
    const auto fields = utils::TicketCode::readUnchecked(m_detailRow.ticket);
    if (!fields)
        return;
    utils::TripCalendar::open(m_main.platform().device,
                              {m_detail.bookingId, m_detail.textBookingId, m_detailRow.from,
                               m_detailRow.to, fields->departure, fields->seats},
                              m_main.platform().clock.currentDateTime());
}

platform::Language::Code MyOrder::language() const
{
    return m_main.language()->current();
}

void MyOrder::languageChanged()
{
    // The rows and the detail are formed again from the list as it came.
    const BookingRows rows(m_reply, language());
    // The look is saved because m_detail is replaced below. The rows come from the same reply in
    // the same order, so the look and index lead back to the same booking.
    const QString look = m_detail.look;
    fillLists(rows);
    if (m_detailBookingVisible && m_detailIndex < m_rows.rows(look).size()) {
        m_detailRow = m_rows.rows(look).at(m_detailIndex);
        m_detail = m_rows.detail(m_detailRow);
        m_detail.look = look;
        m_textAmountDue = look == BookingRows::PENDING
                              ? amountText(m_detailRow.amountDue, language())
                              : QString();
        emit detailChanged();
    }
    // Clearing the kept text makes refreshTimeLeft see a difference for a running countdown, and
    // so announce it in the new language.
    m_textTimeLeft.clear();
    refreshTimeLeft();
    emit listCutChanged();
}

void MyOrder::askToCancel()
{
    QPointer<MyOrder> self(this);
    // The popup answers with the label tapped, so the translated word is kept and compared. It
    // still matches if the language changes while the question is open.
    const QString yes = QCoreApplication::translate("MyOrder", YES.toUtf8().constData());
    m_main.mainPopup()->showMessageAlert(
        QCoreApplication::translate("MyOrder", CANCEL_TITLE.toUtf8().constData()),
        QCoreApplication::translate("core::Message",
                                    core::Message::ALERT_CANCEL_BOOKING.toUtf8().constData()),
        yes, QCoreApplication::translate("MyOrder", NO.toUtf8().constData()),
        [self, yes](const QString& label) {
            if (self && label == yes)
                self->cancelBooking();
        });
}

void MyOrder::cancelBooking()
{
    m_main.mainPopup()->showLoader();
    // The reply's content isn't read; the list requested afterwards shows how the booking now
    // stands.
    net::Connect::cancelBooking(listener(), m_detail.bookingId, [this](const net::Reply&) {
        m_main.mainPopup()->destroy();
        setDetailBookingVisible(false);
        getMyOrder();
    });
}

void MyOrder::endFlow()
{
    setDetailBookingVisible(false);
    m_rescheduleMc->hide();
    m_refundMc->close();
    m_payMc->hide();
    // Without this, show would find the section visible and return before loading the changed
    // bookings.
    setVisible(false);
    show();
}

// A visible flow keeps its own scrolling, so nothing is set up beneath it. The detail's window
// stops above the bottom bar, while the list's starts at LIST_TOP and is shorter by the same
// amount, so it ends at the page's lower edge.
void MyOrder::activateScrolling()
{
    if (!isVisible() || isFlowShown())
        return;
    if (m_detailBookingVisible)
        utils::ScrollList::init(*m_detailContentMc,
                                QRectF(0, 0, 480, pageHeight() - BOTTOM_MENU_HEIGHT));
    else
        utils::ScrollList::init(*m_listMc, QRectF(0, LIST_TOP, 480, pageHeight() - LIST_TOP));
}

// Many steps call this without knowing whether the path moved; comparing with the last one sent
// keeps the signal to real changes.
void MyOrder::updatePath()
{
    const QString now = path();
    if (now == m_path)
        return;
    m_path = now;
    emit pathChanged();
}

void MyOrder::destroy()
{
    Section::destroy();
    m_refundMc->destroy();
}

bool MyOrder::backKey()
{
    if (!isListening())
        return false;
    if (m_rescheduleMc->isVisible())
        return m_rescheduleMc->backKey();
    if (!m_refundMc->path().isEmpty())
        return m_refundMc->backKey();
    if (!m_detailBookingVisible)
        return false;
    // With the ticket shown this closes the ticket and leaves the detail open; otherwise it closes
    // the detail.
    tapOnDetail(QStringLiteral("backBtn"));
    return true;
}

} // namespace movieclips::application
