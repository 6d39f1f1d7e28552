#pragma once

#include "movieclips/Screen.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Main;

namespace movieclips {

namespace application {
class Location;
class MenuTopBar;
class MyOrder;
class MyProfile;
class Order;
class Other;
class Section;
} // namespace application

// The application frame ("main"): the five sections, one shown at a time
// under the section bar, and the home control back to the main menu. Each
// entry creates it, with its sections, anew.
class MainApplication : public movieclips::Screen
{
    Q_OBJECT
    Q_MOC_INCLUDE("movieclips/application/Location.h")
    Q_MOC_INCLUDE("movieclips/application/MenuTopBar.h")
    Q_MOC_INCLUDE("movieclips/application/MyOrder.h")
    Q_MOC_INCLUDE("movieclips/application/MyProfile.h")
    Q_MOC_INCLUDE("movieclips/application/Order.h")
    Q_MOC_INCLUDE("movieclips/application/Other.h")
    QML_NAMED_ELEMENT(MainApplicationController)
    QML_UNCREATABLE("Shown by the root")
    Q_PROPERTY(double screenScale READ screenScale CONSTANT)
    Q_PROPERTY(double visibleHeight READ visibleHeight CONSTANT)
    Q_PROPERTY(QString textWelcome READ textWelcome NOTIFY textsChanged)
    Q_PROPERTY(double topBarHeight READ topBarHeight CONSTANT)
    Q_PROPERTY(double areaTop READ areaTop CONSTANT)
    Q_PROPERTY(movieclips::application::Order* orderMc READ orderMc CONSTANT)
    Q_PROPERTY(movieclips::application::Location* locationMc READ locationMc CONSTANT)
    Q_PROPERTY(movieclips::application::MyProfile* myProfileMc READ myProfileMc CONSTANT)
    Q_PROPERTY(movieclips::application::MyOrder* myOrderMc READ myOrderMc CONSTANT)
    Q_PROPERTY(movieclips::application::Other* otherMc READ otherMc CONSTANT)
    Q_PROPERTY(movieclips::application::MenuTopBar* menuTopBar READ menuTopBar CONSTANT)
public:
    // The top bar with the home control and the welcome line.
    static constexpr double TOP_BAR_HEIGHT = 100;
    // Where the sections' area begins: under the top bar and the section bar.
    static double areaTop();

    explicit MainApplication(Main& main, QObject* parent = nullptr);

    double screenScale() const;
    double visibleHeight() const;
    double topBarHeight() const { return TOP_BAR_HEIGHT; }
    QString textWelcome() const;
    application::Order* orderMc() const { return m_orderMc; }
    application::Location* locationMc() const { return m_locationMc; }
    application::MyProfile* myProfileMc() const { return m_myProfileMc; }
    application::MyOrder* myOrderMc() const { return m_myOrderMc; }
    application::Other* otherMc() const { return m_otherMc; }
    application::MenuTopBar* menuTopBar() const { return m_menuTopBar; }
    bool backKey() override;

    // The current section's name, then the page or flow screen inside it.
    QString path() const override;

    Q_INVOKABLE void tap(const QString& name);
    void destroy() override;

signals:
    // The texts formed in the current language are to be read again.
    void textsChanged();

private:
    // In the order the frame initialises them.
    QList<application::Section*> sections() const;
    void updatePath();

    Main& m_main;
    QString m_userName;
    application::Order* m_orderMc;
    application::Location* m_locationMc;
    application::MyProfile* m_myProfileMc;
    application::MyOrder* m_myOrderMc;
    application::Other* m_otherMc;
    application::MenuTopBar* m_menuTopBar;
    QString m_path;
    bool m_listening = true;
};

} // namespace movieclips
