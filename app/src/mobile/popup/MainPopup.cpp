#include "mobile/popup/MainPopup.h"

namespace mobile::popup {

MainPopup::MainPopup(QObject* parent) : QObject(parent) {}

void MainPopup::place(double screenWidth, double screenHeight, double screenScale)
{
    m_screenWidth = screenWidth;
    m_screenHeight = screenHeight;
    m_screenScale = screenScale;
    emit geometryChanged();
}

void MainPopup::refreshToken() const
{
    if (m_refreshToken)
        m_refreshToken();
}

void MainPopup::dropPopups()
{
    // Later: the popup may be the caller, still inside its own tap.
    if (m_confirmationDialog)
        m_confirmationDialog->deleteLater();
    if (m_messageAlert)
        m_messageAlert->deleteLater();
    m_confirmationDialog = nullptr;
    m_messageAlert = nullptr;
}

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
    m_confirmationDialog = new ConfirmationDialog(*this, header, message, std::move(callback), this);
    enter(QStringLiteral("confirmationDialog"));
}

void MainPopup::showMessageAlert(const QString& header, const QString& message,
                                 const QString& leftLabelButton, const QString& rightLabelButton,
                                 MessageAlert::Callback callback)
{
    dropPopups();
    m_messageAlert = new MessageAlert(*this, header, message, leftLabelButton, rightLabelButton,
                                      std::move(callback), this);
    enter(QStringLiteral("messageAlert"));
}

void MainPopup::destroy()
{
    dropPopups();
    enter(QStringLiteral("blank"));
}

} // namespace mobile::popup
