/*
 * Shows one popup at a time and names it in a state string that the view can follow. Each show
 * method drops the popup before it, makes and fills the new one, and enters its state last. The
 * popups call `destroy` on this host when they are answered, which drops them and enters "blank",
 * and only then run their callbacks, so a callback can open the next popup without having it
 * closed again. The loaders are states alone, with no object behind them.
 */
#include "mobile/popup/MainPopup.h"

namespace mobile::popup {

MainPopup::MainPopup(QObject* parent) : QObject(parent) {}

MainPopup::MainPopup(platform::Clock& clock, QObject* parent) : QObject(parent), m_clock(&clock) {}

void MainPopup::place(double screenWidth, double screenHeight, double screenScale)
{
    m_screenWidth = screenWidth;
    m_screenHeight = screenHeight;
    m_screenScale = screenScale;
    emit geometryChanged();
}

void MainPopup::refreshToken() const
{
    // The hook is optional; without one the call does nothing.
    if (m_refreshToken)
        m_refreshToken();
}

void MainPopup::dropPopups()
{
    // Later: the popup may be the caller, still inside its own tap.
    const auto drop = [](auto& popup) {
        if (popup)
            popup->deleteLater();
        // Cleared at once although the object lives on for a while, so `cancel` can't reach a
        // popup that is only waiting to be deleted.
        popup = nullptr;
    };
    drop(m_confirmationDialog);
    drop(m_messageAlert);
    drop(m_itemList);
    drop(m_calender);
    drop(m_bookingStatus);
}

bool MainPopup::hasClock(const char* picker) const
{
    if (!m_clock)
        qWarning("MainPopup: %s needs a host made with the clock", picker);
    return m_clock;
}

// Called after the popup's pointer is set, so a listener to `stateChanged` finds the new popup in
// place. It signals even when the name stays the same, as when one confirmation follows another,
// because the object behind it is new.
void MainPopup::enter(const QString& state)
{
    m_state = state;
    emit stateChanged();
}

void MainPopup::showLoader()
{
    dropPopups();
    enter(QStringLiteral("loader"));
}

void MainPopup::showLoaderCar()
{
    dropPopups();
    enter(QStringLiteral("loaderCar"));
}

void MainPopup::showConfirmationDialog(const QString& header, const QString& message,
                                       ConfirmationDialog::Callback callback)
{
    dropPopups();
    m_confirmationDialog =
        new ConfirmationDialog(*this, header, shownMessage(message), std::move(callback), this);
    enter(QStringLiteral("confirmationDialog"));
}

void MainPopup::showConfirmationDialog(const QString& header, const QString& message,
                                       ConfirmationDialog::Action action)
{
    dropPopups();
    m_confirmationDialog = new ConfirmationDialog(*this, header, message, std::move(action), this);
    enter(QStringLiteral("confirmationDialog"));
}

void MainPopup::showMessageAlert(const QString& header, const QString& message,
                                 const QString& leftLabelButton, const QString& rightLabelButton,
                                 MessageAlert::Callback callback)
{
    dropPopups();
    m_messageAlert = new MessageAlert(*this, header, shownMessage(message), leftLabelButton,
                                      rightLabelButton, std::move(callback), this);
    enter(QStringLiteral("messageAlert"));
}

void MainPopup::showItemList(const QString& header, const QString& selectedLabel,
                             const ItemList::DataList& dataList, ItemList::Callback callback)
{
    // Checked before anything is dropped: on a host without a clock the current popup stays and
    // the callback is never run.
    if (!hasClock("showItemList"))
        return;
    dropPopups();
    auto* list = new ItemList(*this, *m_clock, this);
    list->header = header;
    list->selectedLabel = selectedLabel;
    list->listData = dataList;
    list->callback = std::move(callback);
    // The list is laid out in design units, so a height of 1920 at scale 2 becomes 960. `place`
    // has to have set both values by now.
    list->show(m_screenHeight / m_screenScale);
    m_itemList = list;
    enter(QStringLiteral("itemList"));
}

void MainPopup::showCalender(const QString& header, const QString& selectedDate,
                             Calender::Callback callback)
{
    if (!hasClock("showCalender"))
        return;
    dropPopups();
    auto* calender = new Calender(*this, *m_clock, this);
    calender->header = header;
    calender->selectedDate = selectedDate;
    calender->callback = std::move(callback);
    // Must be set before `show`, which writes the month and day texts in this language. With no
    // language source the calendar keeps its default, English.
    if (m_language)
        calender->language = m_language->current();
    calender->show();
    m_calender = calender;
    enter(QStringLiteral("calender"));
}

void MainPopup::showBookingStatus(int pendingCount, int reScheduleCount, int paidCount,
                                  int cancelCount, BookingStatus::Callback callback)
{
    Q_UNUSED(reScheduleCount);
    dropPopups();
    auto* status = new BookingStatus(*this, pendingCount, paidCount, cancelCount, this);
    status->callback = std::move(callback);
    status->show();
    m_bookingStatus = status;
    enter(QStringLiteral("bookingStatus"));
}

// Goes through the popup's own `tap`, so closing and answering work as for a real tap. A
// confirmation counts as OK and runs its callback, an alert takes its right button, and the two
// pickers close unanswered. The booking status and the loaders have no branch here and stay open.
void MainPopup::cancel()
{
    if (m_state == QLatin1String("confirmationDialog") && m_confirmationDialog)
        m_confirmationDialog->tap(QStringLiteral("okBtn"));
    else if (m_state == QLatin1String("messageAlert") && m_messageAlert)
        m_messageAlert->tap(QStringLiteral("rightBtn"));
    else if (m_state == QLatin1String("itemList") && m_itemList)
        m_itemList->tap(QStringLiteral("cancelBtn"));
    else if (m_state == QLatin1String("calender") && m_calender)
        m_calender->tap(QStringLiteral("cancelBtn"));
}

void MainPopup::destroy()
{
    dropPopups();
    enter(QStringLiteral("blank"));
}

bool MainPopup::back()
{
    if (!isVisible())
        return false;
    // The result is true even when `cancel` found nothing to close, so the caller takes the key as
    // handled while a popup is up.
    cancel();
    return true;
}

QString MainPopup::shownMessage(const QString& message)
{
    // Counted in UTF-16 units, so an emoji may take two. A message of exactly the limit stays
    // whole.
    if (message.size() <= MESSAGE_LIMIT)
        return message;
    qsizetype cut = MESSAGE_LIMIT;
    // Never half a surrogate pair.
    if (message.at(cut - 1).isHighSurrogate())
        --cut;
    // The ellipsis comes on top of the limit, so a cut text can be one unit longer than it, or
    // just as long when half a pair was left off.
    return message.left(cut) + QChar(0x2026);
}

} // namespace mobile::popup
