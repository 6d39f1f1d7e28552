#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Main;

namespace platform {
class SlidePosition;
class Tween;
} // namespace platform

namespace movieclips::application {

class Section;
class Other;

// The section bar: four section buttons over an indicator, and the sub-bar of
// the profile group (profile and My bookings) with an indicator of its own.
// It shows one section at a time, the current one.
class MenuTopBar : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("platform/SlidePosition.h")
    QML_NAMED_ELEMENT(MenuTopBarController)
    QML_UNCREATABLE("Created by the application frame")
    // Indicators sit centred under their button: x is the button's centre.
    Q_PROPERTY(platform::SlidePosition* selectedBar READ selectedBar CONSTANT)
    // The sub-bar's y: 0 in view under the bar, -SUB_BAR_HEIGHT behind it.
    Q_PROPERTY(platform::SlidePosition* menuProfileBar READ menuProfileBar CONSTANT)
    Q_PROPERTY(
        bool menuProfileBarVisible READ isMenuProfileBarVisible NOTIFY menuProfileBarVisibleChanged)
    Q_PROPERTY(platform::SlidePosition* menuProfileSelectedBar READ menuProfileSelectedBar CONSTANT)
    // The button of the current section, and of the sub-bar ("" outside the profile group).
    Q_PROPERTY(QString currentButton READ currentButton NOTIFY currentChanged)
    Q_PROPERTY(QString currentSubButton READ currentSubButton NOTIFY currentChanged)
    Q_PROPERTY(double barHeight READ barHeight CONSTANT)
    Q_PROPERTY(double subBarHeight READ subBarHeight CONSTANT)
public:
    struct Sections
    {
        Section* order;
        Section* location;
        Section* myProfile;
        Section* myOrder;
        Other* other;
    };

    static constexpr double BAR_HEIGHT = 84;
    static constexpr double SUB_BAR_HEIGHT = 52;
    static constexpr double ORDER_X = 60;
    static constexpr double LOCATION_X = 180;
    static constexpr double PROFILE_X = 300;
    static constexpr double OTHER_X = 420;
    static constexpr double MY_PROFILE_X = 120;
    static constexpr double MY_ORDER_X = 360;
    // A sub-bar indicator at or right of this means My bookings was chosen last.
    static constexpr double MY_ORDER_FROM = 240;
    static constexpr qint64 SLIDE_MS = 750;

    MenuTopBar(Main& main, const Sections& sections, QObject* parent = nullptr);

    platform::SlidePosition* selectedBar() const { return m_selectedBar; }
    platform::SlidePosition* menuProfileBar() const { return m_menuProfileBar; }
    bool isMenuProfileBarVisible() const { return m_menuProfileBarVisible; }
    platform::SlidePosition* menuProfileSelectedBar() const { return m_menuProfileSelectedBar; }
    QString currentButton() const;
    QString currentSubButton() const;
    Section* current() const { return m_current; }
    bool isSliding() const;
    double barHeight() const { return BAR_HEIGHT; }
    double subBarHeight() const { return SUB_BAR_HEIGHT; }

    void init();
    Q_INVOKABLE void tap(const QString& name);
    void destroy();

signals:
    void currentChanged();
    void menuProfileBarVisibleChanged();

private:
    void initCurrent(const QString& selectMenu);
    void select(Section* section);
    void selectOutsideProfileGroup(Section* section, double buttonX);
    void selectProfileGroup();
    void selectInProfileGroup(Section* section, double buttonX);
    void slideSubBarIn();
    void slideSubBarOut();
    void setMenuProfileBarVisible(bool visible);
    bool myOrderChosenLast() const;

    Main& m_main;
    Sections m_sections;
    QPointer<Section> m_current;
    platform::SlidePosition* m_selectedBar;
    platform::SlidePosition* m_menuProfileBar;
    platform::SlidePosition* m_menuProfileSelectedBar;
    platform::Tween* m_selectedBarSlide;
    platform::Tween* m_menuProfileBarSlide;
    platform::Tween* m_menuProfileSelectedBarSlide;
    bool m_menuProfileBarVisible = false;
    bool m_listening = false;
};

} // namespace movieclips::application
