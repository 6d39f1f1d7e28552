// Paints the tutorial's five pictures (the "IOS" state: an iPhone showing the
// app at the step the page's title names) into app/assets. Not part of the
// build; run by hand from the repository's top after changing a drawing:
//   qt=$(pkg-config --cflags --libs Qt6Gui)
//   g++ -std=c++20 -fPIC app/assets/source/paint_tutorial.cpp $qt -o build/paint_tutorial
//   QT_QPA_PLATFORM=offscreen build/paint_tutorial app/assets
// Each picture is painted in English (tutorial-N-ios.png) and in Indonesian
// (tutorial-N-ios-id.png).
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <functional>

namespace {

// The app's theme.
const QColor primary("#0B5FFF");
const QColor primaryDark("#0741B8");
const QColor accent("#FFB020");
const QColor ink("#14213D");
const QColor inkSoft("#5B6478");
const QColor surface("#FFFFFF");
const QColor background("#F3F6FB");
// Besides borders, this fills the taken seats in seat() and their entry in its key.
const QColor line("#E1E6EF");
const QColor success("#1FA971");
const QColor tint("#EAF1FF");

// The picture is twice as tall as it is wide, as the tutorial lays it out.
constexpr int W = 900;
constexpr int H = 1800;
// The phone's screen, and one design unit of the app (480 across) on it.
const QRectF screenRect(40, 40, W - 80, H - 80);
// 820 / 480, about 1.71 pixels a unit, which makes the screen about 1007 units tall. It is
// computed from screenRect, which therefore has to be defined above it.
const double u = screenRect.width() / 480.0;

QString out;
// Switched by main() between the two rounds. say() and save() read it when called, so a text has
// to be fetched while its picture is painted and not kept from an earlier round.
bool indonesian = false;

// A text of the pictures in the language being painted.
QString say(const char* english, const char* inIndonesian)
{
    // The literals are UTF-8, so they are decoded as such.
    return QString::fromUtf8(indonesian ? inIndonesian : english);
}

// Draws in the app's design units on the phone's screen.
class Screen
{
public:
    // Keeps a reference to the painter, which has to outlive the Screen.
    explicit Screen(QPainter& p) : p(p) {}

    QRectF r(double x, double y, double w, double h) const
    {
        // Turns units into pixels, shifted by the screen's corner: r(24, 60, 40, 40) starts at
        // (81, 142.5) and is about 68 wide. The other drawing methods go through it.
        return QRectF(screenRect.x() + x * u, screenRect.y() + y * u, w * u, h * u);
    }
    void box(double x, double y, double w, double h, double radius, QColor fill,
             QColor border = Qt::transparent, double borderWidth = 1)
    {
        // A border with no opacity, the default, means no pen. The width is in units, like the
        // radius, and the stroke lies half inside and half outside the box's edge.
        p.setPen(border.alpha() ? QPen(border, borderWidth * u) : QPen(Qt::NoPen));
        p.setBrush(fill);
        p.drawRoundedRect(r(x, y, w, h), radius * u, radius * u);
    }
    void text(double x, double y, double w, double h, const QString& s, double size, QColor c,
              bool bold = false, int align = Qt::AlignLeft | Qt::AlignVCenter)
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        // Pixel sizes are whole, so the fraction is dropped: 17 units give 29 pixels, 14 give 23.
        f.setPixelSize(int(size * u));
        f.setBold(bold);
        p.setFont(f);
        p.setPen(c);
        // Wrapping is added to whatever alignment is passed, so a long text goes on in a second
        // line, and the box has to be tall enough for it.
        p.drawText(r(x, y, w, h), align | Qt::TextWordWrap, s);
    }
    void head(const QString& title, const QString& subtitle, double height = 200)
    {
        // The gradient runs in pixels from the head's top to its foot, so it follows the height.
        // The corners are square here; phone() clips them to the screen's shape.
        QLinearGradient g(r(0, 0, 480, height).topLeft(), r(0, 0, 480, height).bottomLeft());
        g.setColorAt(0, primaryDark);
        g.setColorAt(1, primary);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(r(0, 0, 480, height));
        box(24, 60, 40, 40, 12, surface);
        // (44, 80) is the middle of the tile drawn just above, which spans 24 to 64 and 60 to 100.
        logo(44, 80, 14);
        text(76, 60, 200, 40, QStringLiteral("VANTORA"), 20, surface, true);
        text(24, 112, 432, 40, title, 28, surface, true);
        if (!subtitle.isEmpty())
            text(24, 150, 432, 40, subtitle, 17, QColor("#DCE7FF"));
    }
    void logo(double cx, double cy, double s)
    {
        QPainterPath v;
        // An empty rectangle's corner serves to turn one point from units to pixels. All offsets
        // are shares of s, so the mark scales with it: at 14 it is 28 wide and sits inside the
        // tile of 40.
        v.moveTo(r(cx - s, cy - s * 0.7, 0, 0).topLeft());
        v.lineTo(r(cx - s * 0.35, cy - s * 0.7, 0, 0).topLeft());
        v.lineTo(r(cx, cy + s * 0.35, 0, 0).topLeft());
        v.lineTo(r(cx + s * 0.35, cy - s * 0.7, 0, 0).topLeft());
        v.lineTo(r(cx + s, cy - s * 0.7, 0, 0).topLeft());
        v.lineTo(r(cx + s * 0.25, cy + s * 0.9, 0, 0).topLeft());
        v.lineTo(r(cx - s * 0.25, cy + s * 0.9, 0, 0).topLeft());
        v.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(primary);
        p.drawPath(v);
    }
    void button(double y, const QString& caption)
    {
        // Only the height on the screen is free. A button is 64 tall, so its middle, where a tap
        // belongs, is at y + 32.
        box(24, y, 432, 64, 14, primary);
        text(24, y, 432, 64, caption, 22, surface, true, Qt::AlignCenter);
    }
    // A finger's tap: rings around a point.
    void tap(double x, double y)
    {
        // The rings have to stay hollow, and the brush may still be set from the shape before.
        p.setBrush(Qt::NoBrush);
        // The inner ring is 20 in radius, thicker and nearly opaque; the outer one is 34, thinner
        // and fainter, so the tap seems to fade outwards. The screens call this last, so that
        // nothing covers it.
        for (int ring = 0; ring < 2; ++ring) {
            QColor c = accent;
            c.setAlpha(ring ? 110 : 230);
            p.setPen(QPen(c, (ring ? 4 : 6) * u));
            const double radius = ring ? 34 : 20;
            p.drawEllipse(r(x - radius, y - radius, 2 * radius, 2 * radius));
        }
        QColor fill = accent;
        fill.setAlpha(150);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(r(x - 12, y - 12, 24, 24));
    }

    // Public because seat() draws the steering wheel with it directly.
    QPainter& p;
};

// An iPhone: a dark body with rounded corners, the screen and its island.
void phone(QPainter& p, const std::function<void(Screen&)>& drawScreen)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A soft shadow under the body.
    for (int i = 12; i > 0; --i) {
        // Twelve faint layers, largest first, each a pixel smaller on every side than the one
        // before. They add up where they overlap, so the shadow is darkest near the body and fades
        // outwards; the extra 10 pushes it down.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 33, 61, 5));
        p.drawRoundedRect(QRectF(14 - i, 22 - i + 10, W - 28 + 2 * i, H - 36 + 2 * i), 120 + i,
                          120 + i);
    }
    p.setBrush(QColor("#1B2233"));
    // Three shapes, each 6 pixels further in and with a radius 6 smaller, so the rims keep an even
    // width round the corners. They have no outline, as the pen is still off from the loop.
    p.drawRoundedRect(QRectF(12, 12, W - 24, H - 24), 118, 118);
    p.setBrush(QColor("#3A4256"));
    p.drawRoundedRect(QRectF(18, 18, W - 36, H - 36), 112, 112);
    p.setBrush(QColor("#0D1220"));
    p.drawRoundedRect(QRectF(24, 24, W - 48, H - 48), 106, 106);

    QPainterPath clip;
    clip.addRoundedRect(screenRect, 88, 88);
    // Saved so that the clip, and the pen and brush the screens change, can be undone together.
    p.save();
    p.setClipPath(clip);
    // Covers the whole screen first; a screen function only draws what stands out from it.
    p.fillRect(screenRect, background);
    Screen s(p);
    drawScreen(s);
    // The status bar and the island over whatever the screen shows.
    s.text(44, 14, 100, 30, QStringLiteral("9:41"), 16, surface, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#0D1220"));
    // Centred: 176 + 128 / 2 = 240, half of the 480 units. A radius of half the height gives round
    // ends.
    p.drawRoundedRect(s.r(176, 12, 128, 36), 18 * u, 18 * u);
    // The battery, an outline with a filled part inside. It is white like the time, so it relies
    // on the dark head that each screen paints at the top.
    s.box(400, 22, 34, 16, 5, Qt::transparent, surface, 2);
    s.box(403, 25, 24, 10, 3, surface);
    // Also brings back the pen from before, which was off, so the home indicator gets no outline.
    p.restore();
    // The home indicator.
    p.setBrush(QColor(20, 33, 61, 140));
    // Measured in picture pixels and not in units, like the body.
    p.drawRoundedRect(QRectF(W / 2.0 - 130, H - 70, 260, 12), 6, 6);
}

void save(const std::function<void(Screen&)>& drawScreen, int page)
{
    QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
    // The corners outside the phone's body keep this transparency in the PNG.
    img.fill(Qt::transparent);
    QPainter p(&img);
    phone(p, drawScreen);
    p.end();
    // Page 2 gives tutorial-2-ios.png in English and tutorial-2-ios-id.png in Indonesian. The
    // output folder has to exist.
    img.save(out + QStringLiteral("/tutorial-%1-ios%2.png")
                       .arg(page)
                       .arg(indonesian ? QStringLiteral("-id") : QString()));
}

// Takes 88 units from y: the label, then a box 60 tall that begins 28 lower. The x positions are
// fixed to fit a card that starts at 24.
void field(Screen& s, double y, const QString& label, const QString& value, bool hint = false,
           bool focused = false)
{
    s.text(48, y, 384, 24, label, 14, inkSoft, true);
    s.box(48, y + 28, 384, 60, 14, surface, focused ? primary : line, focused ? 2 : 1);
    s.text(66, y + 28, 340, 60, value, 19, hint ? inkSoft : ink);
}

// 1: the number, the SMS with its code, and the code typed in.
void registration(Screen& s)
{
    s.head(say("Your phone number", "Nomor ponsel Anda"),
           say("We send a code by SMS", "Kami kirim kode lewat SMS"));
    // The card goes before the fields, which would otherwise be hidden under it.
    s.box(24, 224, 432, 360, 22, surface, line);
    field(s, 248, say("MOBILE NUMBER", "NOMOR PONSEL"), QStringLiteral("081234567890"));
    // The tick lies at the right end of the first field's box, so it is drawn after that field.
    s.box(396, 290, 28, 28, 14, success);
    s.text(396, 290, 28, 28, QStringLiteral("\u2713"), 17, surface, true, Qt::AlignCenter);
    // The digits have to match the code in the SMS below. This field has the focus, shown by a
    // thicker border in the primary colour.
    field(s, 360, say("VERIFICATION CODE", "KODE VERIFIKASI"), QStringLiteral("4 8 2 9 1 3"), false,
          true);
    s.text(48, 470, 384, 80,
           say("Then your name and e-mail address, and you are in.",
               "Lalu nama dan alamat e-mail Anda, dan Anda siap berangkat."),
           16, inkSoft);

    // The SMS arriving over the app.
    s.box(20, 620, 440, 150, 26, QColor(255, 255, 255, 245), line);
    s.box(40, 640, 48, 48, 12, primary);
    s.text(40, 640, 48, 48, QStringLiteral("SMS"), 13, surface, true, Qt::AlignCenter);
    s.text(104, 638, 300, 28, QStringLiteral("VANTORA"), 16, ink, true);
    s.text(380, 638, 70, 28, say("now", "baru saja"), 14, inkSoft);
    s.text(104, 668, 340, 90, say("Your Vantora code is 482913", "Kode Vantora Anda: 482913"), 18,
           ink);

    s.button(860, say("Verify", "Verifikasi"));
    // On the button: 860 + 32 = 892.
    s.tap(400, 892);
}

// 2: the trip: date, cities, departure point and passengers.
void order(Screen& s)
{
    s.head(say("Book a trip", "Pesan perjalanan"),
           say("Where are you going?", "Ke mana Anda pergi?"));
    s.box(24, 224, 432, 560, 22, surface, line);
    // Built anew on each call, so the texts follow the language of the round.
    const struct
    {
        QString label;
        QString value;
    } rows[] = {
        {say("TRAVEL DATE", "TANGGAL PERJALANAN"), say("Fri, 5 March 2027", "Jum, 5 Maret 2027")},
        {say("FROM", "DARI"), QStringLiteral("Jakarta")},
        {say("DEPARTURE POINT", "TITIK KEBERANGKATAN"), QStringLiteral("Blok M Square")},
        {say("ROUTE", "RUTE"), QStringLiteral("Jakarta \u2192 Bandung")},
        {say("PASSENGERS", "PENUMPANG"), say("2 passengers", "2 penumpang")}};
    // Rows fall at 244, 348, 452, 556 and 660. The last ends at 748, inside the card, which ends
    // at 784; a sixth row would need a taller card.
    double y = 244;
    for (const auto& row : rows) {
        // The fourth row, the route, is shown with the focus. Comparing doubles works here because
        // all the steps are whole numbers.
        field(s, y, row.label, row.value, false, y == 244 + 3 * 104);
        s.text(390, y + 28, 30, 60, QStringLiteral("\u203A"), 30, inkSoft, false, Qt::AlignCenter);
        y += 104;
    }
    s.button(820, say("Find departures", "Cari keberangkatan"));
    s.tap(410, 852);
}

// 3: departure times of the day, one chosen.
void schedule(Screen& s)
{
    s.head(say("Departures", "Keberangkatan"),
           say("Blok M - Pasteur, 12-seat minibus", "Blok M - Pasteur, minibus 12 kursi"));
    const struct
    {
        QString time;
        QString seats;
    } departures[] = {{say("05:00", "05.00"), say("9 seats left", "Sisa 9 kursi")},
                      {say("07:30", "07.30"), say("4 seats left", "Sisa 4 kursi")},
                      {say("10:00", "10.00"), say("11 seats left", "Sisa 11 kursi")},
                      {say("13:00", "13.00"), say("Full", "Penuh")},
                      {say("16:00", "16.00"), say("7 seats left", "Sisa 7 kursi")}};
    double y = 224;
    int i = 0;
    for (const auto& slot : departures) {
        // The second time, 07:30, is the one chosen. The tap below, the subtitle in seat() and the
        // first booking in manage() go with it, so they have to change together.
        const bool chosen = i == 1;
        s.box(24, y, 432, 112, 18, chosen ? tint : surface, chosen ? primary : line,
              chosen ? 2 : 1);
        s.text(48, y + 16, 160, 44, slot.time, 28, chosen ? primary : ink, true);
        s.text(48, y + 60, 220, 34, slot.seats, 15, inkSoft);
        s.text(230, y + 16, 200, 44, say("IDR 135,000", "Rp135.000"), 19, ink, true,
               Qt::AlignRight | Qt::AlignVCenter);
        s.text(230, y + 60, 200, 34, say("a seat", "per kursi"), 14, inkSoft, false,
               Qt::AlignRight | Qt::AlignVCenter);
        // Cards are 112 tall, which leaves gaps of 16.
        y += 128;
        ++i;
    }
    // Written as first card, one step, then 60 down: 412, inside the second card, which spans 352
    // to 464.
    s.tap(196, 224 + 128 + 60);
}

// 4: the vehicle's seat map: taken, free and the two chosen seats.
void seat(Screen& s)
{
    s.head(say("Choose seats", "Pilih kursi"), say("07:30, 2 passengers", "07.30, 2 penumpang"));
    s.box(90, 224, 300, 580, 40, surface, line, 2);
    // The driver's wheel.
    s.p.setPen(QPen(inkSoft, 5 * u));
    s.p.setBrush(Qt::NoBrush);
    s.p.drawEllipse(s.r(300, 250, 56, 56));
    // The spoke crosses at the wheel's middle, 250 + 56 / 2 = 278.
    s.p.drawLine(s.r(300, 278, 0, 0).topLeft(), s.r(356, 278, 0, 0).topLeft());
    s.text(112, 254, 150, 48, say("Front", "Depan"), 15, inkSoft);
    // Seats: 1 taken, 2 free, 3 chosen.
    const int states[] = {1, 2, 2, 1, 3, 3, 2, 1, 2, 2, 1, 2};
    // Three seats a row, numbered from 1 along each row: k = 4 is column 1 of row 1, at (204,
    // 450), and shows 5. The chosen entries are k = 4 and 5, matching the button's seats 5 and 6.
    for (int k = 0; k < 12; ++k) {
        const double x = 118 + (k % 3) * 86;
        const double y = 340 + (k / 3) * 110;
        const int state = states[k];
        // Taken and chosen seats have a border in their own fill, so no outline shows; only a free
        // seat is white with a coloured one.
        const QColor fill = state == 1 ? line : state == 3 ? primary : surface;
        const QColor border = state == 2 ? primary : fill;
        s.box(x, y, 72, 86, 14, fill, border, 2);
        s.text(x, y, 72, 86, QString::number(k + 1), 22,
               state == 3   ? surface
               : state == 1 ? inkSoft
                            : primary,
               true, Qt::AlignCenter);
    }
    // The key.
    const struct
    {
        QColor fill, border;
        QString label;
    } keys[] = {{line, line, say("Taken", "Terisi")},
                {surface, primary, say("Free", "Kosong")},
                {primary, primary, say("Yours", "Pilihan")}};
    // The key's entries start at 40, 180 and 320, with colours that repeat those of the seats
    // above.
    double x = 40;
    for (const auto& key : keys) {
        s.box(x, 830, 26, 26, 7, key.fill, key.border, 2);
        s.text(x + 34, 826, 100, 34, key.label, 15, ink);
        x += 140;
    }
    s.button(880, say("Seats 5 and 6", "Kursi 5 dan 6"));
    // (283, 493) is in the gap between seats 5 and 6, halfway down their row, so one tap stands
    // for both.
    s.tap(240 + 43, 340 + 110 + 43);
}

// 5: the bookings by status, with reschedule and refund on a paid one.
void manage(Screen& s)
{
    s.head(say("My bookings", "Pemesanan Saya"),
           say("Open a paid one to move or refund it", "Ubah jadwal atau minta dana kembali"));
    const struct
    {
        QString code;
        QString trip;
        QString status;
        QColor colour;
    } bookings[] = {
        {say("Booking 3", "Pesanan 3"), say("Route: Blok M - Pasteur", "Rute: Blok M - Pasteur"),
         say("Paid", "Lunas"), success},
        {say("Booking 4", "Pesanan 4"), say("Route: Pasteur - Blok M", "Rute: Pasteur - Blok M"),
         say("Pending", "Menunggu"), accent}};
    double y = 224;
    // Marks the paid booking, which gets the taller card, its own date and the two buttons; it
    // relies on that booking being listed first.
    bool first = true;
    for (const auto& booking : bookings) {
        const double h = first ? 270 : 160;
        s.box(24, y, 432, h, 20, surface, line);
        s.text(48, y + 20, 200, 36, booking.code, 20, ink, true);
        // The badge's ground is the status colour at low opacity, so a new status needs just one
        // colour.
        QColor soft = booking.colour;
        soft.setAlpha(40);
        s.box(316, y + 22, 116, 34, 17, soft);
        s.text(316, y + 22, 116, 34, booking.status, 14, booking.colour, true, Qt::AlignCenter);
        s.text(48, y + 64, 384, 34, booking.trip, 16, inkSoft);
        s.text(
            48, y + 100, 384, 34,
            first ? say("Date: 2027-03-05   Time: 07:30:00", "Tanggal: 2027-03-05   Jam: 07:30:00")
                  : say("Date: 2027-03-08   Time: 16:00:00", "Tanggal: 2027-03-08   Jam: 16:00:00"),
            16, ink);
        if (first) {
            s.box(48, y + 160, 180, 60, 14, tint);
            s.text(48, y + 160, 180, 60, say("Reschedule", "Jadwal ulang"), 18, primary, true,
                   Qt::AlignCenter);
            s.box(252, y + 160, 180, 60, 14, surface, line);
            s.text(252, y + 160, 180, 60, say("Refund", "Pengembalian dana"), 18, ink, true,
                   Qt::AlignCenter);
        }
        // The heights differ, so the step depends on the card: 224, then 514, and 694 for the card
        // after the loop.
        y += h + 20;
        first = false;
    }
    // Drawn apart from the loop because it has no badge; it uses the y the loop left behind.
    s.box(24, y, 432, 120, 20, surface, line);
    s.text(48, y + 20, 384, 36, say("Booking 2", "Pesanan 2"), 20, inkSoft, true);
    s.text(48, y + 62, 384, 34,
           say("Refunded: IDR 108,000 to BCA", "Dana kembali: Rp108.000 ke BCA"), 16, inkSoft);
    // On Reschedule, which spans 48 to 228 across and 384 to 444 down.
    s.tap(206, 224 + 200);
}

} // namespace

int main(int argc, char** argv)
{
    // Needed before the first text is drawn, since fonts depend on it.
    QGuiApplication app(argc, argv);
    out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    for (const bool language : {false, true}) {
        // Set before any of the five pictures, as both their texts and their file names depend on
        // it.
        indonesian = language;
        save(registration, 1);
        save(order, 2);
        save(schedule, 3);
        save(seat, 4);
        save(manage, 5);
    }
    return 0;
}
