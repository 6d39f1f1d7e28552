#pragma once

#include "movieclips/Screen.h"

#include <QPointF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class Main;

namespace platform {
class Tween;
}

namespace movieclips {

// Five picture pages shown once after registration, swiped through with a
// finger; skipping or finishing loads the banners and opens the main menu.
class MainTutorial : public movieclips::Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MainTutorialController)
    QML_UNCREATABLE("Shown by the root")
    Q_PROPERTY(double screenScale READ screenScale CONSTANT)
    Q_PROPERTY(double visibleHeight READ visibleHeight CONSTANT)
    Q_PROPERTY(double pictureWidth READ pictureWidth CONSTANT)
    Q_PROPERTY(double pictureHeight READ pictureHeight CONSTANT)
    Q_PROPERTY(double stripY READ stripY CONSTANT)
    Q_PROPERTY(double stripX READ stripX WRITE setStripX NOTIFY stripXChanged)
    Q_PROPERTY(QStringList pictures READ pictures NOTIFY picturesChanged)
    Q_PROPERTY(int index READ index NOTIFY pageChanged)
    Q_PROPERTY(QString textLabel READ textLabel NOTIFY pageChanged)
    Q_PROPERTY(QList<qreal> bulletOpacities READ bulletOpacities NOTIFY pageChanged)
    Q_PROPERTY(bool finishMenuMcVisible READ isFinishMenuMcVisible NOTIFY pageChanged)
public:
    static constexpr int PAGES = 5;
    static constexpr double PAGE_WIDTH = 480;
    // Display pixels, not design units: the same finger travel on every display.
    static constexpr double SWIPE_PIXELS = 200;
    static constexpr qint64 SLIDE_MS = 500;
    static constexpr double DIM_OPACITY = 0.4;
    // The room the title, the dots and the bars leave the pictures.
    static constexpr double FRAME_HEIGHT = 200;
    static constexpr double BOTTOM_MARGIN = 60;
    // Width over height of the drawn pictures.
    static constexpr double PICTURE_ASPECT = 0.5;
    static const QStringList TITLES;

    explicit MainTutorial(Main& main, QObject* parent = nullptr);

    double screenScale() const;
    double visibleHeight() const;
    double pictureHeight() const { return visibleHeight() - FRAME_HEIGHT; }
    double pictureWidth() const { return pictureHeight() * PICTURE_ASPECT; }
    // Where picture k's centre sits on the strip.
    double pictureCenterX(int k) const { return k * pictureWidth() + PAGE_WIDTH / 2; }
    double stripY() const { return visibleHeight() - BOTTOM_MARGIN - pictureHeight(); }
    double stripX() const { return m_stripX; }
    void setStripX(double x);
    QStringList pictures() const;
    int index() const { return m_index; }
    const QString& textLabel() const { return m_textLabel; }
    bool isFinishMenuMcVisible() const { return m_finishMenuMcVisible; }
    // Of the page dots bulletView0 to bulletView4.
    QList<qreal> bulletOpacities() const;
    bool isSliding() const;

    // A finger down on the pictures.
    Q_INVOKABLE void press(const QString& name);
    Q_INVOKABLE void tap(const QString& name);
    void destroy() override;

signals:
    void stripXChanged();
    void pageChanged();
    void picturesChanged();

private:
    void follow(QPointF rootPoint);
    void release(QPointF rootPoint);
    void applyPage();

    Main& m_main;
    platform::Tween* m_slide;
    double m_stripX = 0;
    int m_index = 0;
    QString m_textLabel;
    bool m_finishMenuMcVisible = false;
    bool m_dragging = false;
    double m_pressX = 0;
    double m_stripAtPress = 0;
    bool m_listening = true;
};

} // namespace movieclips
