/*
 * Turns finger travel into a strip position and, on release, into a page. press notes where the
 * finger and the strip are, follow moves the strip, and release picks the page and slides the
 * strip to its place. applyPage derives the title and the finish button from m_index, so it has to
 * run after each change of it. Once a tap or destroy clears m_listening, the tour takes no more
 * input.
 */
#include "movieclips/MainTutorial.h"

#include "Main.h"
#include "platform/Stage.h"
#include "platform/Tween.h"

#include <QCoreApplication>
#include <algorithm>

namespace movieclips {

//: The tour's page titles, one a step of using the app.
const QStringList MainTutorial::TITLES{
    QStringLiteral(QT_TRANSLATE_NOOP("MainTutorial", "Registration")),
    QStringLiteral(QT_TRANSLATE_NOOP("MainTutorial", "Make Your Order")),
    QStringLiteral(QT_TRANSLATE_NOOP("MainTutorial", "Choose Your Schedule")),
    QStringLiteral(QT_TRANSLATE_NOOP("MainTutorial", "Choose Your Seat")),
    QStringLiteral(QT_TRANSLATE_NOOP("MainTutorial", "Manage Your Booking"))};

MainTutorial::MainTutorial(Main& main, QObject* parent)
    : Screen(parent), m_main(main),
      m_slide(new platform::Tween(main.platform().clock, this, "stripX"))
{
    applyPage();
    platform::Stage* stage = main.stage();
    // The stage reports moves and releases wherever they happen, so both handlers ignore them
    // unless press has begun a drag.
    connect(stage, &platform::Stage::moved, this, &MainTutorial::follow);
    connect(stage, &platform::Stage::released, this, &MainTutorial::release);
    connect(main.language(), &platform::Language::changed, this, [this] {
        applyPage();
        emit picturesChanged();
    });
}

double MainTutorial::screenScale() const
{
    return m_main.screenScale();
}

double MainTutorial::visibleHeight() const
{
    return m_main.visibleHeight();
}

void MainTutorial::setStripX(double x)
{
    if (x == m_stripX)
        return;
    m_stripX = x;
    emit stripXChanged();
}

QStringList MainTutorial::pictures() const
{
    // Each page has a picture per platform and language; the app shows the
    // root's platform in its language.
    const QString language = m_main.language()->current() == platform::Language::English
                                 ? QString()
                                 : QLatin1Char('-') + m_main.language()->code();
    QStringList names;
    for (int page = 1; page <= PAGES; ++page)
        names.append(
            QStringLiteral("tutorial-%1-%2%3.png").arg(page).arg(Main::DEVICE.toLower(), language));
    return names;
}

QList<qreal> MainTutorial::bulletOpacities() const
{
    QList<qreal> opacities(PAGES, DIM_OPACITY);
    opacities[m_index] = 1.0;
    return opacities;
}

bool MainTutorial::isSliding() const
{
    return m_slide->isRunning();
}

void MainTutorial::press(const QString& name)
{
    if (!m_listening || name != QLatin1String("imageViewMc"))
        return;
    // A slide still running would write stripX against the finger. The drag takes over from
    // wherever the strip stands.
    m_slide->stop();
    m_dragging = true;
    m_pressX = m_main.stage()->pointer().x();
    m_stripAtPress = m_stripX;
}

void MainTutorial::follow(QPointF rootPoint)
{
    if (!m_dragging)
        return;
    // The finger moves in display pixels and the strip in design units: at a scale of 1.5, 150
    // pixels move the strip by 100.
    const double x = m_stripAtPress + (rootPoint.x() - m_pressX) / screenScale();
    // With pictures 300 wide the strip stays between -1200 and 0. The bounds are in order only
    // while visibleHeight is at least FRAME_HEIGHT.
    setStripX(std::clamp(x, -(PAGES - 1) * pictureWidth(), 0.0));
}

void MainTutorial::release(QPointF rootPoint)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    const double p0 = m_pressX;
    const double p1 = rootPoint.x();
    const int before = m_index;
    // A finger moving right goes back a page. Exactly 200 pixels keep the page, and a longer swipe
    // turns just one.
    if (p1 > p0) {
        if (m_index > 0 && p1 - p0 > SWIPE_PIXELS)
            --m_index;
    } else if (m_index < PAGES - 1 && p0 - p1 > SWIPE_PIXELS) {
        ++m_index;
    }
    if (m_index != before)
        applyPage();
    // This runs even when the page is kept, to bring a half-dragged strip back into place.
    m_slide->startTo(-m_index * pictureWidth(), SLIDE_MS, platform::Easing::StrongOut);
}

void MainTutorial::applyPage()
{
    // TITLES holds the untranslated texts, so each call looks the title up in the language now in
    // use.
    m_textLabel =
        QCoreApplication::translate("MainTutorial", TITLES.at(m_index).toUtf8().constData());
    m_finishMenuMcVisible = m_index == PAGES - 1;
    emit pageChanged();
}

void MainTutorial::tap(const QString& name)
{
    if (!m_listening)
        return;
    const bool skip = name == QLatin1String("skipBtn");
    const bool finish = name == QLatin1String("finishBtn") && m_finishMenuMcVisible;
    if (!skip && !finish)
        return;
    // Cleared before the root is called, so a second tap cannot ask for the banners again.
    m_listening = false;
    m_dragging = false;
    m_main.getImageView();
}

void MainTutorial::destroy()
{
    m_listening = false;
    m_dragging = false;
    m_slide->stop();
    m_main.stage()->disconnect(this);
}

} // namespace movieclips
