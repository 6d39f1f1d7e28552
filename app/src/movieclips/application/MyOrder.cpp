#include "movieclips/application/MyOrder.h"

#include "Main.h"
#include "core/Message.h"
#include "movieclips/application/MenuTopBar.h"
#include "movieclips/application/Refund.h"
#include "movieclips/application/Reschedule.h"
#include "net/Connect.h"
#include "platform/RowModel.h"
#include "utils/ScrollContent.h"
#include "utils/ScrollList.h"

#include <QPointer>

namespace movieclips::application {

namespace {

const QString ROW_CONTROL = QStringLiteral("bookingRow");

QStringList rowRoles()
{
    return {QStringLiteral("look"),      QStringLiteral("textTime"),  QStringLiteral("textDate"),
            QStringLiteral("textRoute"), QStringLiteral("bookingId"), QStringLiteral("seatQty"),
            QStringLiteral("refunded")};
}

QList<QVariantMap> rowsOf(const QList<BookingRows::Row>& rows)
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
                     {QStringLiteral("refunded"), row.isRefunded()}});
    }
    return maps;
}

} // namespace

MyOrder::MyOrder(Main& main, double areaHeight, QObject* parent)
    : Section(main, QStringLiteral("myOrder"), areaHeight, parent),
      m_containerPendingMc(new platform::RowModel(rowRoles(), this)),
      m_containerPaidMc(new platform::RowModel(rowRoles(), this)),
      m_containerCancelMc(new platform::RowModel(rowRoles(), this)),
      m_listMc(new utils::ScrollContent(main.platform().clock, this)),
      m_detailContentMc(new utils::ScrollContent(main.platform().clock, this)),
      m_rescheduleMc(new Reschedule(main, pageHeight(), this)),
      m_refundMc(new Refund(main, pageHeight(), this))
{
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
    return m_rescheduleMc->isVisible() || m_refundMc->isVisible();
}

void MyOrder::flowVisibilityChanged()
{
    activateScrolling();
    updatePath();
}

double MyOrder::pageHeight() const
{
    return areaHeight() - MenuTopBar::SUB_BAR_HEIGHT;
}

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
    return QStringLiteral("Showing the first %1 bookings").arg(BookingRows::LIMIT);
}

void MyOrder::init()
{
    Section::init();
    setDetailBookingVisible(false);
}

void MyOrder::show()
{
    if (isVisible())
        return;
    Section::show();
    setDetailBookingVisible(false);
    m_rescheduleMc->hide();
    m_refundMc->close();
    setStatusMc(BookingRows::PENDING);
    getMyOrder();
}

void MyOrder::getMyOrder()
{
    m_main.mainPopup()->showLoader();
    fillLists(BookingRows());
    net::Connect::myOrder(listener(), m_main.mobile(), [this](const net::Reply& reply) {
        m_main.mainPopup()->destroy();
        fillLists(BookingRows(reply));
    });
}

void MyOrder::fillLists(const BookingRows& rows)
{
    m_rows = rows;
    m_containerPendingMc->setRows(rowsOf(rows.rows(BookingRows::PENDING)));
    m_containerPaidMc->setRows(rowsOf(rows.rows(BookingRows::PAID)));
    m_containerCancelMc->setRows(rowsOf(rows.rows(BookingRows::CANCEL)));
    emit listCutChanged();
    activateScrolling();
}

QString MyOrder::path() const
{
    if (m_rescheduleMc->isVisible() && !m_rescheduleMc->path().isEmpty())
        return m_rescheduleMc->path();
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
    if (name == QLatin1String("statusBtn"))
        chooseStatus();
    else if (const int row = platform::RowModel::rowOfControl(name, ROW_CONTROL); row >= 0)
        openDetail(row);
}

void MyOrder::tapOnDetail(const QString& name)
{
    if (name == QLatin1String("backBtn")) {
        setDetailBookingVisible(false);
    } else if (name == QLatin1String("rescheduleBtn") && m_detail.rescheduleEnabled) {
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
    if (status != m_statusMc) {
        m_statusMc = status;
        emit statusMcChanged();
        emit listCutChanged();
    }
    // Each list shown starts at its top.
    m_listMc->setY(m_listMc->fullyUp());
    activateScrolling();
}

void MyOrder::openDetail(int row)
{
    const QList<BookingRows::Row>& rows = m_rows.rows(m_statusMc);
    if (row >= rows.size())
        return;
    m_detail = m_rows.detail(rows.at(row));
    m_detail.look = m_statusMc;
    emit detailChanged();
    m_detailContentMc->setY(m_detailContentMc->fullyUp());
    setDetailBookingVisible(true);
}

void MyOrder::setDetailBookingVisible(bool visible)
{
    if (visible != m_detailBookingVisible) {
        m_detailBookingVisible = visible;
        emit detailChanged();
    }
    activateScrolling();
    updatePath();
}

void MyOrder::askToCancel()
{
    QPointer<MyOrder> self(this);
    m_main.mainPopup()->showMessageAlert(CANCEL_TITLE, core::Message::ALERT_CANCEL_BOOKING, YES, NO,
                                         [self](const QString& label) {
                                             if (self && label == YES)
                                                 self->cancelBooking();
                                         });
}

void MyOrder::cancelBooking()
{
    m_main.mainPopup()->showLoader();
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
    setVisible(false);
    show();
}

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
    tapOnDetail(QStringLiteral("backBtn"));
    return true;
}

} // namespace movieclips::application
