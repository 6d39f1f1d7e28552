#pragma once

#include "movieclips/application/Section.h"

#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace utils {
class ScrollContent;
}

namespace movieclips::application {

// The information section: a menu leading to the about page and the contact
// page, which calls customer service or opens an e-mail to it.
class Other : public movieclips::application::Section
{
    Q_OBJECT
    Q_MOC_INCLUDE("utils/ScrollContent.h")
    QML_NAMED_ELEMENT(OtherController)
    QML_UNCREATABLE("Created by the application frame")
    Q_PROPERTY(QString customerServicePhone READ customerServicePhone CONSTANT)
    Q_PROPERTY(QString customerServiceEmail READ customerServiceEmail CONSTANT)
    // The page shown, about or contact.
    Q_PROPERTY(utils::ScrollContent* contentMc READ contentMc CONSTANT)
public:
    // The pages' bottom bar; the page scrolls above it.
    static constexpr double BOTTOM_MENU_HEIGHT = 74;

    static inline const QString MAIL_SUBJECT = QStringLiteral("subject");
    static inline const QString MAIL_BODY = QStringLiteral("your message.");
    static inline const QString MAIL_NOT_ENABLED =
        QStringLiteral(QT_TRANSLATE_NOOP("Other", "Email is not enabled on device."));
    static inline const QString MAIL_SENT =
        QStringLiteral(QT_TRANSLATE_NOOP("Other", "Mail sent."));
    static inline const QString MAIL_FAILED =
        QStringLiteral(QT_TRANSLATE_NOOP("Other", "Mail Failed!"));

    Other(Main& main, double areaHeight, QObject* parent = nullptr);

    utils::ScrollContent* contentMc() const { return m_contentMc; }
    QRectF pageArea() const;
    QString customerServicePhone() const;
    QString customerServiceEmail() const;

    // Switches to the page "about" or "contactUs".
    void goTo(const QString& state);
    void init() override;
    void show() override;
    Q_INVOKABLE void tap(const QString& name) override;
    bool backKey() override;

private:
    void call();
    void email();

    utils::ScrollContent* m_contentMc;
};

} // namespace movieclips::application
