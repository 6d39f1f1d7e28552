/*
 * Declares the home screen's controller: a name, banners and next trip fixed at construction, and
 * a few changing values for the carousel. The strip's position runs from 0 for the first page to
 * -PAGE_WIDTH for the second. The finger and the slide tween both move it, while the indicator
 * changes only through slideTo().
 */
#pragma once

#include "movieclips/Screen.h"

#include <QDateTime>
#include <QImage>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class Main;

namespace platform {
class Tween;
}

namespace movieclips {

// The home screen: a greeting, a two-page banner carousel and the buttons
// that open the sections.
class MainMenu : public movieclips::Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MainMenuController)
    QML_UNCREATABLE("Shown by the root")
    Q_PROPERTY(double screenScale READ screenScale CONSTANT)
    Q_PROPERTY(double visibleHeight READ visibleHeight CONSTANT)
    Q_PROPERTY(QString textWelcome READ textWelcome NOTIFY textsChanged)
    Q_PROPERTY(double stripX READ stripX WRITE setStripX NOTIFY stripXChanged)
    Q_PROPERTY(int indicatorState READ indicatorState NOTIFY indicatorStateChanged)
    Q_PROPERTY(QImage image1 READ image1 CONSTANT)
    Q_PROPERTY(QImage image2 READ image2 CONSTANT)
    Q_PROPERTY(bool hasImage1 READ hasImage1 CONSTANT)
    Q_PROPERTY(bool hasImage2 READ hasImage2 CONSTANT)
    Q_PROPERTY(double image2X READ image2X CONSTANT)
    // The soonest trip with a ticket kept on the phone; hidden when none.
    Q_PROPERTY(bool nextTripShown READ isNextTripShown CONSTANT)
    Q_PROPERTY(QString textNextTripRoute READ textNextTripRoute CONSTANT)
    Q_PROPERTY(QString textNextTripWhen READ textNextTripWhen NOTIFY textsChanged)
    Q_PROPERTY(QString textNextTripSeats READ textNextTripSeats NOTIFY textsChanged)
public:
    static constexpr double PAGE_WIDTH = 480;
    // In design units, and to be exceeded: a move of exactly 75 does not count as a swipe.
    static constexpr double SWIPE_DISTANCE = 75;
    static constexpr qint64 SLIDE_MS = 500;

    explicit MainMenu(Main& main, QObject* parent = nullptr);

    double screenScale() const;
    double visibleHeight() const;
    QString textWelcome() const;
    double stripX() const { return m_stripX; }
    // Does not limit the value; follow() clamps before calling it.
    void setStripX(double x);
    int indicatorState() const { return m_indicatorState; }
    const QImage& image1() const { return m_image1; }
    const QImage& image2() const { return m_image2; }
    bool hasImage1() const { return !m_image1.isNull(); }
    bool hasImage2() const { return !m_image2.isNull(); }
    // The second banner lies one page to the right, so a strip at -480 brings it to 0.
    double image2X() const { return PAGE_WIDTH; }
    bool isSliding() const;
    // Rests on the route alone, which is filled only in the constructor and only from a ticket
    // that checked out.
    bool isNextTripShown() const { return !m_textNextTripRoute.isEmpty(); }
    const QString& textNextTripRoute() const { return m_textNextTripRoute; }
    QString textNextTripWhen() const;
    QString textNextTripSeats() const;

    // A finger down on the carousel strip.
    Q_INVOKABLE void press(const QString& name);
    Q_INVOKABLE void tap(const QString& name);
    void destroy() override;

signals:
    // The texts formed in the current language are to be read again.
    void textsChanged();
    void stripXChanged();
    void indicatorStateChanged();

private:
    double designX(QPointF rootPoint) const;
    void follow(QPointF rootPoint);
    void release(QPointF rootPoint);
    void slideTo(double target);

    Main& m_main;
    QString m_userName;
    QImage m_image1;
    QImage m_image2;
    QString m_textNextTripRoute;
    // Kept as a date instead of finished text, because the wording is formed anew in the current
    // language on each read. Invalid while no trip is shown.
    QDateTime m_nextTrip;
    QString m_nextTripSeats;
    double m_stripX = 0;
    // 1 for the first page, 2 for the second.
    int m_indicatorState = 1;
    bool m_dragging = false;
    // The pointer's position at the press, in design units; like the strip position beside it, it
    // has meaning only while a drag is on.
    double m_pressX = 0;
    double m_stripAtPress = 0;
    // Guards the buttons, not the carousel; once cleared by an accepted tap or by destroy(), it is
    // not set again.
    bool m_listening = true;
    platform::Tween* m_slide;
};

} // namespace movieclips
