#pragma once

#include "movieclips/application/Section.h"
#include "platform/Language.h"

#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace utils {
class ScrollContent;
}

namespace movieclips::application {

// The profile section: the signed-in customer's name, number and e-mail, the
// language of the app, and re-registration, which forgets the number and
// starts again from the splash.
class MyProfile : public movieclips::application::Section
{
    Q_OBJECT
    Q_MOC_INCLUDE("utils/ScrollContent.h")
    QML_NAMED_ELEMENT(MyProfileController)
    QML_UNCREATABLE("Created by the application frame")
    Q_PROPERTY(QString textUserName READ textUserName NOTIFY textsChanged)
    Q_PROPERTY(QString textPhoneNumber READ textPhoneNumber NOTIFY textsChanged)
    Q_PROPERTY(QString textEmail READ textEmail NOTIFY textsChanged)
    Q_PROPERTY(utils::ScrollContent* contentMc READ contentMc CONSTANT)
    Q_PROPERTY(double bottomMenuHeight READ bottomMenuHeight CONSTANT)
    Q_PROPERTY(bool indonesian READ isIndonesian NOTIFY languageChanged)
public:
    static constexpr double BOTTOM_MENU_HEIGHT = 90;

    // Source texts; the alert shows them in the app's language.
    static inline const QString ALERT_TITLE =
        QStringLiteral(QT_TRANSLATE_NOOP("MyProfile", "Re-registrasi"));
    //: The answers to the re-registration question.
    static inline const QString YES = QStringLiteral(QT_TRANSLATE_NOOP("MyProfile", "YES"));
    //: The answers to the re-registration question.
    static inline const QString NO = QStringLiteral(QT_TRANSLATE_NOOP("MyProfile", "NO"));

    MyProfile(Main& main, double areaHeight, QObject* parent = nullptr);

    const QString& textUserName() const { return m_textUserName; }
    const QString& textPhoneNumber() const { return m_textPhoneNumber; }
    const QString& textEmail() const { return m_textEmail; }
    utils::ScrollContent* contentMc() const { return m_contentMc; }
    double bottomMenuHeight() const { return BOTTOM_MENU_HEIGHT; }
    bool isIndonesian() const;
    // Between the sub-bar and the bottom bar.
    QRectF contentArea() const;

    void init() override;
    void show() override;
    Q_INVOKABLE void tap(const QString& name) override;

signals:
    void textsChanged();
    void languageChanged();

private:
    void reRegister();
    void choose(platform::Language::Code language);

    QString m_textUserName;
    QString m_textPhoneNumber;
    QString m_textEmail;
    utils::ScrollContent* m_contentMc;
};

} // namespace movieclips::application
