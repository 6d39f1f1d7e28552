// Paints the app's pictures into app/assets. Not part of the build; run by
// hand from the repository's top after changing a drawing:
//   qt=$(pkg-config --cflags --libs Qt6Gui)
//   g++ -std=c++20 -fPIC app/assets/source/paint_assets.cpp $qt -o build/paint_assets
//   QT_QPA_PLATFORM=offscreen build/paint_assets app/assets
#include <QConicalGradient>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <cmath>
#include <initializer_list>

namespace {

// QColor needs no running application, so the palette can be built before main() starts; fonts
// cannot, which is why centredLine() makes its own.
const QColor primary("#1456F0");
const QColor primaryDark("#0A36A6");
const QColor accent("#FF9F1C");
const QColor navy("#0F1B35");

// Set once at the top of main(), before the first drawing, and read by save().
QString out;

// The fill is needed because a QImage of a given size starts with undefined pixels, and what a
// drawing leaves bare has to stay see-through.
QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void save(const QImage& img, const QString& name, int quality = -1)
{
    // With no format given, Qt picks the encoder from the suffix, so each name has to end in .png
    // or .jpg. A quality of -1 means the encoder's default. The folder has to exist already, as
    // QImage does not create it.
    img.save(out + "/" + name, nullptr, quality);
}

// Round caps reach half the width past a line's ends: at width 7 a line is 3.5 pixels longer at
// each end, which the gaps in the icons have to allow for.
QPen stroke(QColor c, double w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A white tile with a road bending into a V and the sun of the destination.
QImage logoMark()
{
    const int s = 256;
    QImage img = canvas(s, s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0, 0, s, s), 64, 64);

    // The gradient is in the picture's own pixels, not the shape's: 60 to 210 just encloses the V,
    // which runs from 66 to 206, so the V shows nearly the whole change of colour.
    QLinearGradient g(0, 60, 0, 210);
    g.setColorAt(0, primary);
    g.setColorAt(1, primaryDark);
    QPainterPath v;
    // The outline runs clockwise from the top left and mirrors around x = 132: arms 44 wide at the
    // top, the notch at (132, 162), a foot 40 wide. Move a point on one side and its twin has to
    // move too.
    v.moveTo(52, 66);
    v.lineTo(96, 66);
    v.lineTo(132, 162);
    v.lineTo(168, 66);
    v.lineTo(212, 66);
    v.lineTo(152, 206);
    v.lineTo(112, 206);
    v.closeSubpath();
    p.setBrush(g);
    p.drawPath(v);
    // lane marks on the left arm
    p.setPen(stroke(Qt::white, 7));
    // Both marks step 8 across and 21 down, about the slope of the arm's inner edge (36 across, 96
    // down), so they read as one dashed line.
    p.drawLine(QPointF(84, 92), QPointF(92, 113));
    p.drawLine(QPointF(101, 136), QPointF(109, 157));
    // Without this the sun would get a white ring from the lane marks' pen.
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    // The sun sits on the V's axis and ends at y = 63, three pixels above the arms.
    p.drawEllipse(QPointF(132, 48), 15, 15);
    // The painter lets go of the image before it is saved and returned, since splashLogo() draws
    // the same picture again.
    p.end();
    save(img, "logo-mark.png");
    return img;
}

// A centred line of white-ish text with its top at `top`, as the views set it.
void centredLine(QPainter& p, double width, double top, const QString& text, QColor c,
                 double pixelSize, bool bold, double spacing)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels, not points, keeps the text the same whatever resolution the platform
    // reports.
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    // The metrics take the font as it is now, so size, weight and spacing have to be set first or
    // the measured width would be wrong.
    const QFontMetricsF metrics(font);
    p.setFont(font);
    p.setPen(c);
    // drawText() wants the baseline, so the ascent is added to the top. The rest is centring: a
    // text 500 wide on a width of 800 starts at 150. One wider than the width starts left of zero
    // and is cut at both sides.
    p.drawText(QPointF((width - metrics.horizontalAdvance(text)) / 2, top + metrics.ascent()),
               text);
}

// The splash's logo whole, the mark on its tile above the name and the
// line under it, 400 by 240 units (the name is wider than the tile's 300)
// at two pixels a unit: one picture, so the splash's first frame needs no
// font.
// The line under the name is in the picture's language: splash-logo.png in
// English, splash-logo-id.png in Indonesian.
void splashLogo(const QImage& mark, const QString& line, const QString& name)
{
    // Each measure below is in units and multiplied by this, so the picture comes out at 800 by
    // 480 pixels.
    const double k = 2;
    QImage img = canvas(int(400 * k), int(240 * k));
    QPainter p(&img);
    // The smooth transform matters for the mark, which is shrunk from 256 pixels to 160.
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                     QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The tile is centred, as (400 - 104) / 2 = 148, and the mark inside it keeps 12 units free on
    // each side.
    p.drawRoundedRect(QRectF(148 * k, 0, 104 * k, 104 * k), 30 * k, 30 * k);
    p.drawImage(QRectF(160 * k, 12 * k, 80 * k, 80 * k), mark);
    // The name starts 20 units below the tile's foot at 104. Size and spacing are scaled as well,
    // because centredLine() works in pixels.
    centredLine(p, 400 * k, 124 * k, QStringLiteral("VANTORA"), Qt::white, 52 * k, true, 6 * k);
    centredLine(p, 400 * k, 200 * k, line, QColor("#CFE0FF"), 20 * k, false, 3 * k);
    p.end();
    save(img, name);
}

// Gives img its pixels and then opens p on it, in that order, since a painter cannot begin on an
// empty image. The painter works on the caller's img, so img has to outlive it: the icons declare
// img first and end p before saving.
QImage iconCanvas(QPainter& p, QImage& img)
{
    img = canvas(96, 96);
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    return img;
}

void iconPin(QColor c, const QString& name)
{
    QImage img;
    QPainter p;
    iconCanvas(p, img);
    QPainterPath pin;
    // From the tip the path climbs the left side to (20, 38), goes round the head and comes back
    // down mirrored. The arc's box has its centre at (48, 38) and a radius of 28; it starts at 180
    // degrees, where the curve ended, and the negative sweep takes it clockwise over the top to
    // (76, 38).
    pin.moveTo(48, 86);
    pin.cubicTo(30, 66, 20, 52, 20, 38);
    pin.arcTo(QRectF(20, 10, 56, 56), 180, -180);
    pin.cubicTo(76, 52, 66, 66, 48, 86);
    p.setPen(stroke(c, 7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pin);
    p.drawEllipse(QPointF(48, 38), 10, 10);
    p.end();
    save(img, name);
}

void iconPerson(QColor c, const QString& name)
{
    QImage img;
    QPainter p;
    iconCanvas(p, img);
    // Only the pen is set: a new painter has no brush, so head and shoulders stay outlines. The
    // shoulders' path is left open at the bottom, so no line closes it.
    p.setPen(stroke(c, 7));
    p.drawEllipse(QPointF(48, 32), 15, 15);
    QPainterPath body;
    body.moveTo(18, 84);
    body.cubicTo(18, 64, 32, 56, 48, 56);
    body.cubicTo(64, 56, 78, 64, 78, 84);
    p.drawPath(body);
    p.end();
    save(img, name);
}

void iconInfo(QColor c, const QString& name)
{
    QImage img;
    QPainter p;
    iconCanvas(p, img);
    p.setPen(stroke(c, 7));
    // With the pen's half width the ring reaches 37.5 from the centre, which leaves 10.5 pixels to
    // the edge of the 96.
    p.drawEllipse(QPointF(48, 48), 34, 34);
    p.drawLine(QPointF(48, 44), QPointF(48, 64));
    // The dot is filled without a pen; with it the radius would grow from 5 to 8.5 and close the
    // gap to the stem.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(48, 31), 5, 5);
    p.end();
    save(img, name);
}

void iconPhone(QColor c, const QString& name)
{
    QImage img;
    QPainter p;
    iconCanvas(p, img);
    // a speech bubble with a handset: customer service
    QPainterPath bubble;
    // The tail begins at y 64 and 66, inside the bubble that ends at 68, so the two areas overlap
    // and can be joined.
    bubble.addRoundedRect(QRectF(14, 16, 68, 52), 16, 16);
    QPainterPath tail;
    tail.moveTo(30, 64);
    tail.lineTo(26, 82);
    tail.lineTo(46, 66);
    p.setPen(stroke(c, 7));
    // Joining the shapes before stroking leaves one outline; stroked one by one, the bubble's
    // lower edge would cut across the tail.
    p.drawPath(bubble.united(tail).simplified());
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The dots fall at x 33, 48 and 63, around the bubble's middle at (48, 42).
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(33 + i * 15, 42), 5, 5);
    p.end();
    save(img, name);
}

// A shuttle van seen from the side.
void iconBus(QColor c, const QString& name)
{
    QImage img;
    QPainter p;
    iconCanvas(p, img);
    p.setPen(stroke(c, 7));
    QPainterPath body;
    // The body is left open below, because the floor is drawn in pieces between the wheels.
    body.moveTo(14, 70);
    body.lineTo(14, 30);
    body.quadTo(14, 22, 22, 22);
    body.lineTo(62, 22);
    body.quadTo(68, 22, 71, 27);
    body.lineTo(82, 46);
    body.lineTo(82, 70);
    p.drawPath(body);
    // The floor leaves gaps from 22 to 42 and from 54 to 74. The wheels, 8 in radius around 32 and
    // 64, sit in them; a wheel that moves needs its gap moved too.
    p.drawLine(QPointF(14, 70), QPointF(22, 70));
    p.drawLine(QPointF(42, 70), QPointF(54, 70));
    p.drawLine(QPointF(74, 70), QPointF(82, 70));
    p.drawLine(QPointF(14, 46), QPointF(82, 46));
    p.drawLine(QPointF(46, 22), QPointF(46, 46));
    p.drawEllipse(QPointF(32, 72), 8, 8);
    p.drawEllipse(QPointF(64, 72), 8, 8);
    p.end();
    save(img, name);
}

void spinner()
{
    const int s = 128;
    QImage img = canvas(s, s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient starts at 12 o'clock and turns anticlockwise, the same start and direction as
    // the arc below.
    QConicalGradient g(s / 2.0, s / 2.0, 90);
    // The same colour with no opacity, so that only the opacity changes along the arc and not the
    // hue.
    QColor clear = primary;
    clear.setAlpha(0);
    g.setColorAt(0, primary);
    // Three quarters of the turn is 270 degrees, the arc's length, so the colour runs out just
    // where the arc ends.
    g.setColorAt(0.75, clear);
    g.setColorAt(1, clear);
    // The gradient is the pen's brush, which colours the stroke by its place around the centre.
    // Flat caps keep the ends from reaching into the open quarter.
    p.setPen(QPen(QBrush(g), 13, Qt::SolidLine, Qt::FlatCap));
    // Qt counts arcs in sixteenths of a degree. This one goes from the top anticlockwise to 3
    // o'clock.
    p.drawArc(QRectF(12, 12, s - 24, s - 24), 90 * 16, 270 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(primary);
    // Rounds off the solid end of the arc: 6.5 is half the pen's width of 13.
    p.drawEllipse(QPointF(s / 2.0, 12), 6.5, 6.5);
    p.end();
    save(img, "spinner.png");
}

// A ridge of broad hills: (x, height) crests joined by smooth curves.
// A soft shadow for cards: a rounded rectangle blurred by scaling down and up.
// Drawn by BorderImage with borders of 32, the card inset 24 from its edges.
void shadow()
{
    const int s = 96;
    QImage img = canvas(s, s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 30, 70, 70));
    // The square lies four pixels below the picture's centre, so the shadow falls downwards.
    p.drawRoundedRect(QRectF(24, 28, 48, 48), 18, 18);
    p.end();
    // Each round averages blocks of 4 by 4 pixels (96 / 24) and spreads them out again; three
    // rounds widen the blur. The painter has to be done by now, since img is replaced each time.
    for (int i = 0; i < 3; ++i)
        img = img.scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .scaled(s, s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    save(img, "shadow.png");
}

// Sets only the brush, so the caller has to turn the pen off first and choose a new brush
// afterwards. Crests have to come in order of x, or the curve doubles back.
void hills(QPainter& p, double w, double baseY, std::initializer_list<QPointF> crests, QColor c)
{
    QPainterPath h;
    // The outline starts and ends 20 pixels outside the picture, so its ends are out of sight.
    h.moveTo(-20, baseY);
    QPointF last(-20, baseY);
    for (QPointF crest : crests) {
        // Heights count upwards and y downwards: with a base of 470, the crest {120, 110} peaks at
        // (120, 360).
        const QPointF top(crest.x(), baseY - crest.y());
        const double dx = (top.x() - last.x()) / 2;
        // Both control points lie halfway across, each level with its own end, so the curve is
        // flat at every crest and the pieces join without a corner. From (-20, 470) to (120, 360)
        // they are (50, 470) and (50, 360).
        h.cubicTo(last.x() + dx, last.y(), top.x() - dx, top.y(), top.x(), top.y());
        last = top;
    }
    const double dx = (w + 20 - last.x()) / 2;
    h.cubicTo(last.x() + dx, last.y(), w + 20 - dx, baseY, w + 20, baseY);
    // Far below the picture's foot, so the fill reaches down whatever the base.
    h.lineTo(w + 20, 2000);
    h.lineTo(-20, 2000);
    h.closeSubpath();
    p.setBrush(c);
    p.drawPath(h);
}

// Page one: a road to the horizon at sunrise.
void bannerRoad()
{
    const int w = 720, h = 780;
    // JPEG holds no transparency, so the image has none either. It needs no clearing, as the sky
    // covers every pixel.
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 430);
    sky.setColorAt(0, QColor("#2F6BF6"));
    sky.setColorAt(0.6, QColor("#8DB3FF"));
    sky.setColorAt(1, QColor("#FFD9A0"));
    p.fillRect(img.rect(), sky);
    // The glow fades to nothing 260 pixels from its centre, so filling the whole picture with it
    // leaves no edge.
    QRadialGradient glow(500, 350, 260);
    glow.setColorAt(0, QColor(255, 214, 140, 200));
    glow.setColorAt(1, QColor(255, 214, 140, 0));
    p.fillRect(img.rect(), glow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#FFC35A"));
    p.drawEllipse(QPointF(500, 352), 50, 50);
    // The farther, paler ridge goes first so that the nearer one overlaps it.
    hills(p, w, 470, {{120, 110}, {330, 60}, {560, 130}}, QColor("#8FA9EC"));
    hills(p, w, 480, {{40, 60}, {250, 95}, {470, 40}, {680, 80}}, QColor("#5A82E2"));
    QLinearGradient ground(0, 470, 0, h);
    ground.setColorAt(0, QColor("#2F5FD0"));
    ground.setColorAt(1, QColor("#183C9C"));
    p.setBrush(ground);
    {
        QPainterPath g;
        g.moveTo(-20, 500);
        g.cubicTo(150, 468, 300, 470, 360, 472);
        g.cubicTo(450, 474, 600, 462, 740, 496);
        g.lineTo(740, h);
        g.lineTo(-20, h);
        g.closeSubpath();
        p.drawPath(g);
    }
    // the road
    QPainterPath road;
    // Both ends are centred on x = 360, 40 wide at the horizon and 520 at the foot, which gives
    // the perspective.
    road.moveTo(340, 470);
    road.lineTo(380, 470);
    road.lineTo(620, h);
    road.lineTo(100, h);
    road.closeSubpath();
    p.setBrush(QColor("#27314A"));
    p.drawPath(road);
    p.setBrush(QColor("#FFFFFF"));
    for (int i = 0; i < 6; ++i) {
        // Each dash fills the first half of a sixth, and the power crowds them towards the
        // horizon: the first runs from y 470 to about 476, the last from about 702 to 740.
        const double t0 = std::pow(i / 6.0, 1.6), t1 = std::pow((i + 0.5) / 6.0, 1.6);
        const double y0 = 470 + (h - 470) * t0, y1 = 470 + (h - 470) * t1;
        const double hw0 = 1.5 + 7 * t0, hw1 = 1.5 + 7 * t1;
        const double cx0 = 360 + 0 * t0, cx1 = 360;
        QPainterPath d;
        d.moveTo(cx0 - hw0, y0);
        d.lineTo(cx0 + hw0, y0);
        d.lineTo(cx1 + hw1, y1);
        d.lineTo(cx1 - hw1, y1);
        d.closeSubpath();
        p.drawPath(d);
    }
    // darker foot so the page indicator and the sheet read well
    QLinearGradient foot(0, 600, 0, h);
    foot.setColorAt(0, QColor(10, 20, 50, 0));
    foot.setColorAt(1, QColor(10, 20, 50, 90));
    p.fillRect(QRectF(0, 600, w, h - 600), foot);
    p.end();
    save(img, "banner-placeholder-1.jpg", 86);
}

// Page two: a city skyline at dusk.
void bannerCity()
{
    const int w = 720, h = 780;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 560);
    sky.setColorAt(0, QColor("#0E2A78"));
    sky.setColorAt(0.55, QColor("#3E5FD8"));
    sky.setColorAt(1, QColor("#FF9E6B"));
    p.fillRect(img.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    const QPointF stars[] = {{80, 90},  {200, 60},  {330, 120}, {600, 80},
                             {470, 40}, {650, 170}, {140, 190}};
    for (auto s : stars)
        p.drawEllipse(s, 2.2, 2.2);
    p.setBrush(QColor("#FFE3B0"));
    p.drawEllipse(QPointF(560, 180), 34, 34);
    p.setBrush(QColor("#3E5FD8"));
    // A disc in sky blue, shifted right and up, covers most of the moon and leaves a crescent at
    // the lower left.
    p.drawEllipse(QPointF(574, 170), 30, 30);
    // two rows of towers
    struct T
    {
        // Left edge, width and height above the row's base line, in the order the tables below
        // list them.
        double x, w, h;
    };
    const T far[] = {{0, 70, 170},   {60, 50, 230},  {105, 80, 150}, {180, 44, 270},
                     {220, 90, 190}, {305, 56, 300}, {355, 70, 210}, {420, 48, 250},
                     {465, 90, 170}, {550, 60, 240}, {605, 50, 180}, {650, 70, 220}};
    p.setBrush(QColor("#3149A8"));
    for (auto t : far)
        p.drawRect(QRectF(t.x, 560 - t.h, t.w, t.h + 10));
    const T near[] = {{-10, 90, 120},  {75, 60, 180},   {130, 100, 110},
                      {225, 70, 200},  {290, 110, 140}, {395, 60, 190},
                      {450, 100, 120}, {545, 70, 170},  {610, 120, 130}};
    p.setBrush(QColor("#1C2F7A"));
    for (auto t : near) {
        p.drawRect(QRectF(t.x, 570 - t.h, t.w, t.h + 10));
    }
    p.setBrush(QColor(255, 200, 110, 170));
    for (auto t : near) {
        // Windows start 18 below the roof and 12 from the left wall. The sum modulo 5 darkens some
        // in a pattern that is the same on every run: on the first tower (24, 494) gives 1650 and
        // stays dark, (2, 494) gives 1496 and is lit.
        for (double y = 570 - t.h + 18; y < 555; y += 26)
            for (double x = t.x + 12; x < t.x + t.w - 14; x += 22)
                if (int(x * 7 + y * 3) % 5 != 0)
                    p.drawRect(QRectF(x, y, 8, 10));
    }
    // the road and a shuttle on it
    p.fillRect(QRectF(0, 570, w, h - 570), QColor("#162352"));
    p.fillRect(QRectF(0, 600, w, 120), QColor("#27314A"));
    p.setBrush(QColor(255, 255, 255, 220));
    // Dashes of 46 with gaps of 44, at the middle of the road, which spans 600 to 720.
    for (double x = 10; x < w; x += 90)
        p.drawRoundedRect(QRectF(x, 657, 46, 6), 3, 3);
    // Every part of the van is an offset from this corner, so changing the two numbers moves it
    // whole.
    const double vx = 200, vy = 560;
    QPainterPath van;
    van.moveTo(vx, vy + 80);
    van.lineTo(vx, vy + 22);
    van.quadTo(vx, vy, vx + 22, vy);
    van.lineTo(vx + 210, vy);
    van.quadTo(vx + 228, vy, vx + 238, vy + 16);
    van.lineTo(vx + 270, vy + 52);
    van.quadTo(vx + 280, vy + 60, vx + 280, vy + 72);
    van.lineTo(vx + 280, vy + 80);
    van.closeSubpath();
    p.setBrush(QColor("#F5F8FF"));
    p.drawPath(van);
    p.setBrush(accent);
    p.drawRect(QRectF(vx, vy + 58, 280, 10));
    p.setBrush(QColor("#233A7E"));
    // The last window ends at 206 from the van's rear, short of the windscreen at 218.
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(vx + 16 + i * 50, vy + 14, 40, 30), 6, 6);
    QPainterPath wind;
    wind.moveTo(vx + 218, vy + 14);
    wind.lineTo(vx + 234, vy + 14);
    wind.lineTo(vx + 262, vy + 46);
    wind.lineTo(vx + 218, vy + 46);
    wind.closeSubpath();
    p.drawPath(wind);
    p.setBrush(QColor("#FFE08A"));
    p.drawEllipse(QPointF(vx + 272, vy + 66), 5, 5);
    // Tyre and hub share a centre and the brush changes between them, so the tyre has to come
    // first. The wheels stand at y = 662, on the road.
    for (double cx : {vx + 62, vx + 222}) {
        p.setBrush(QColor("#0F1B35"));
        p.drawEllipse(QPointF(cx, vy + 82), 20, 20);
        p.setBrush(QColor("#B8C2D9"));
        p.drawEllipse(QPointF(cx, vy + 82), 8, 8);
    }
    QLinearGradient foot(0, 640, 0, h);
    foot.setColorAt(0, QColor(10, 20, 50, 0));
    foot.setColorAt(1, QColor(10, 20, 50, 110));
    p.fillRect(QRectF(0, 640, w, h - 640), foot);
    p.end();
    save(img, "banner-placeholder-2.jpg", 86);
}

} // namespace

int main(int argc, char** argv)
{
    // Has to exist before splashLogo() measures and draws text.
    QGuiApplication app(argc, argv);
    out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // Writes logo-mark.png and also hands the picture to both splash logos, so it comes first.
    const QImage mark = logoMark();
    splashLogo(mark, QStringLiteral("intercity shuttle"), QStringLiteral("splash-logo.png"));
    splashLogo(mark, QStringLiteral("shuttle antarkota"), QStringLiteral("splash-logo-id.png"));
    iconBus(Qt::white, "icon-bus.png");
    iconBus(primary, "icon-bus-primary.png");
    iconPin(primary, "icon-location.png");
    iconPerson(primary, "icon-profile.png");
    iconInfo(primary, "icon-about.png");
    iconPhone(primary, "icon-contact.png");
    spinner();
    shadow();
    bannerRoad();
    bannerCity();
    return 0;
}
