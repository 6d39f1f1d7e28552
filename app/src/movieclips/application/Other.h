#pragma once

#include "movieclips/application/Section.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movieclips::application {

// The information section: a menu leading to the about page and the contact
// page, which calls customer service or opens an e-mail to it.
class Other : public Section
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OtherController)
    QML_UNCREATABLE("Created by the application frame")
    // "" for the menu, else "about" or "contactUs".
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString customerServicePhone READ customerServicePhone CONSTANT)
    Q_PROPERTY(QString customerServiceEmail READ customerServiceEmail CONSTANT)
public:
    static inline const QString MAIL_SUBJECT = QStringLiteral("subject");
    static inline const QString MAIL_BODY = QStringLiteral("your message.");
    static inline const QString MAIL_NOT_ENABLED =
        QStringLiteral("Email is not enabled on device.");
    static inline const QString MAIL_SENT = QStringLiteral("Mail sent.");
    static inline const QString MAIL_FAILED = QStringLiteral("Mail Failed!");

    Other(Main& main, double areaHeight, QObject* parent = nullptr);

    const QString& state() const { return m_state; }
    QString path() const override { return m_state; }
    QString customerServicePhone() const;
    QString customerServiceEmail() const;

    // Switches to the page "about" or "contactUs".
    void goTo(const QString& state);
    void show() override;
    Q_INVOKABLE void tap(const QString& name) override;

signals:
    void stateChanged();

private:
    void setState(const QString& state);
    void call();
    void email();

    QString m_state;
};

} // namespace movieclips::application
