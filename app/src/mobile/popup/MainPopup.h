#pragma once

#include "mobile/popup/BookingStatus.h"
#include "mobile/popup/Calender.h"
#include "mobile/popup/ConfirmationDialog.h"
#include "mobile/popup/ItemList.h"
#include "mobile/popup/MessageAlert.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace platform {
class Clock;
}

namespace mobile::popup {

// The one popup host above every screen: at most one loader, dialog, alert
// or picker at a time, modal while it shows anything.
class MainPopup : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MainPopupController)
    QML_UNCREATABLE("Owned by the root")
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY stateChanged)
    Q_PROPERTY(mobile::popup::ConfirmationDialog* confirmationDialog READ confirmationDialog NOTIFY
                   stateChanged)
    Q_PROPERTY(mobile::popup::MessageAlert* messageAlert READ messageAlert NOTIFY stateChanged)
    Q_PROPERTY(mobile::popup::ItemList* itemList READ itemList NOTIFY stateChanged)
    Q_PROPERTY(mobile::popup::Calender* calender READ calender NOTIFY stateChanged)
    Q_PROPERTY(mobile::popup::BookingStatus* bookingStatus READ bookingStatus NOTIFY stateChanged)
    Q_PROPERTY(double screenWidth READ screenWidth NOTIFY geometryChanged)
    Q_PROPERTY(double screenHeight READ screenHeight NOTIFY geometryChanged)
    Q_PROPERTY(double screenScale READ screenScale NOTIFY geometryChanged)
public:
    // A host without a clock shows loaders and dialogs only; the pickers
    // need the clock for scrolling and for today's date.
    explicit MainPopup(QObject* parent = nullptr);
    explicit MainPopup(platform::Clock& clock, QObject* parent = nullptr);

    // Places the host once: backdrop at the display size, popups scaled.
    void place(double screenWidth, double screenHeight, double screenScale);
    // What the OK of an expired-session dialog runs.
    void setRefreshToken(std::function<void()> refresh) { m_refreshToken = std::move(refresh); }
    void refreshToken() const;
    // The language the calendar opens in; English without one.
    void setLanguage(const platform::Language* language) { m_language = language; }

    const QString& state() const { return m_state; }
    bool isVisible() const { return m_state != QLatin1String("blank"); }
    ConfirmationDialog* confirmationDialog() const { return m_confirmationDialog; }
    MessageAlert* messageAlert() const { return m_messageAlert; }
    ItemList* itemList() const { return m_itemList; }
    Calender* calender() const { return m_calender; }
    BookingStatus* bookingStatus() const { return m_bookingStatus; }
    double screenWidth() const { return m_screenWidth; }
    double screenHeight() const { return m_screenHeight; }
    double screenScale() const { return m_screenScale; }

    void showLoader();
    void showLoaderCar();
    void showConfirmationDialog(const QString& header, const QString& message,
                                ConfirmationDialog::Callback callback = {});
    // The same with a second control beside OK.
    void showConfirmationDialog(const QString& header, const QString& message,
                                ConfirmationDialog::Action action);
    void showMessageAlert(const QString& header, const QString& message,
                          const QString& leftLabelButton, const QString& rightLabelButton,
                          MessageAlert::Callback callback);
    void showItemList(const QString& header, const QString& selectedLabel,
                      const ItemList::DataList& dataList, ItemList::Callback callback);
    void showCalender(const QString& header, const QString& selectedDate,
                      Calender::Callback callback);
    // The rescheduled count is taken and not shown.
    void showBookingStatus(int pendingCount, int reScheduleCount, int paidCount, int cancelCount,
                           BookingStatus::Callback callback);
    Q_INVOKABLE void destroy();
    // Escape on the keyboard: the shown popup's own way out, as its control
    // would take it (a dialog's OK, an alert's right button, a picker's
    // cancel). A loader and the status picker have none and stay.
    Q_INVOKABLE void cancel();

    // The platform's back key: `cancel` while anything shows, and nothing
    // below sees the key. False when nothing showed.
    Q_INVOKABLE bool back();

    // The longest message a dialog or alert lays out; a longer one is cut
    // with an ellipsis, so that a huge server text costs nothing to show.
    static constexpr qsizetype MESSAGE_LIMIT = 2000;
    static QString shownMessage(const QString& message);

    // Taps on the backdrop land here and are swallowed; the screen below
    // never sees them.
    Q_INVOKABLE void tap(const QString&) {}

signals:
    void stateChanged();
    void geometryChanged();

private:
    void enter(const QString& state);
    void dropPopups();
    bool hasClock(const char* picker) const;

    QString m_state = QStringLiteral("blank");
    QPointer<ConfirmationDialog> m_confirmationDialog;
    QPointer<MessageAlert> m_messageAlert;
    QPointer<ItemList> m_itemList;
    QPointer<Calender> m_calender;
    QPointer<BookingStatus> m_bookingStatus;
    platform::Clock* m_clock = nullptr;
    const platform::Language* m_language = nullptr;
    std::function<void()> m_refreshToken;
    double m_screenWidth = 480;
    double m_screenHeight = 800;
    double m_screenScale = 1;
};

} // namespace mobile::popup
