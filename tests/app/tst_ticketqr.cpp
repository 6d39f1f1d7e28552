/*
 * Draws ticket codes as QR pictures and checks that they read back and have whole-pixel modules
 * and a white border. TicketQr::make() gets the text and a screen scale; its Picture is then
 * either saved and read by the external zbarimg tool or examined pixel by pixel. Without zbarimg,
 * initTestCase() fails and the other tests do not run.
 */
#include "TicketSigner.h"
#include "utils/TicketQr.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using testing::TicketSigner;
using utils::TicketQr;

namespace {

// What a scanner reads from the picture, through zbarimg.
QString scanned(const QImage& image)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("ticket.png");
    // Failures come back as bracketed text, which no code under test equals, so the caller's
    // comparison fails and shows the reason.
    if (!image.save(file, "PNG"))
        return "(not saved)";
    QProcess zbar;
    zbar.start(QStandardPaths::findExecutable("zbarimg"), {"--quiet", "--raw", file});
    if (!zbar.waitForFinished(30000) || zbar.exitCode() != 0)
        return "(not read)";
    // zbarimg ends its raw output with a newline. Just one is taken off, so any other difference
    // from the code still shows.
    QByteArray out = zbar.readAllStandardOutput();
    if (out.endsWith('\n'))
        out.chop(1);
    return QString::fromUtf8(out);
}

bool isWhite(const QImage& image, const QRect& area)
{
    // QRect::bottom() and right() are the last row and column inside the area, hence <= here.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                return false;
    return true;
}

} // namespace

class TestTicketQr : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable("zbarimg").isEmpty(),
                 "zbarimg (zbar-tools) is needed to read the codes back");
    }

    void aScannerReadsTheCodeBack_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<qreal>("screenScale");
        static const TicketSigner signer;
        const QString ticket = signer.code(TicketSigner::payload("1042", "1008100000000042",
                                                                 "2026-12-26T19:30:00+07:00", "5,6",
                                                                 "Ayu Lestari Wulandari"));
        QTest::newRow("a ticket at the design width") << ticket << 1.0;
        QTest::newRow("a ticket on a 1080 pixel display") << ticket << 2.25;
        QTest::newRow("a ticket on a small display") << ticket << 0.75;
    }

    void aScannerReadsTheCodeBack()
    {
        QFETCH(QString, code);
        QFETCH(qreal, screenScale);
        const TicketQr::Picture picture = TicketQr::make(code, screenScale);
        QVERIFY(!picture.image.isNull());
        QCOMPARE(scanned(picture.image), code);
    }

    void modulesAreWholePixelsAndNeverSmallOnTheDisplay_data()
    {
        QTest::addColumn<qreal>("screenScale");
        QTest::addColumn<int>("modulePixels");
        // A module is 4 pixels at scale 1. At 1.1 that gives 4.4, rounded up to 5; at 0.5 it gives
        // 2, raised to the minimum of 4; a scale of 0 counts as 1.
        QTest::newRow("480 wide") << 1.0 << 4;
        QTest::newRow("smaller than the design") << 0.5 << 4;
        QTest::newRow("720 wide") << 1.5 << 6;
        QTest::newRow("1080 wide") << 2.25 << 9;
        QTest::newRow("a part pixel is a whole one") << 1.1 << 5;
        QTest::newRow("no scale") << 0.0 << 4;
    }

    void modulesAreWholePixelsAndNeverSmallOnTheDisplay()
    {
        QFETCH(qreal, screenScale);
        QFETCH(int, modulePixels);
        const TicketQr::Picture picture = TicketQr::make("1|1042|x", screenScale);
        QCOMPARE(picture.modulePixels, modulePixels);
        // The module count includes the white border, as it spans the full width of the picture.
        QCOMPARE(picture.image.width(), picture.modules * modulePixels);
        QCOMPARE(picture.image.height(), picture.image.width());
        // Laid out pixel for pixel, each module covers at least four display pixels.
        const qreal displayed = picture.designWidth * (screenScale > 0 ? screenScale : 1.0);
        // At scale 1.1 the design width is not a whole number; QCOMPARE on qreal allows the small
        // rounding error of multiplying it back.
        QCOMPARE(displayed, qreal(picture.image.width()));
        QVERIFY(displayed / picture.modules >= TicketQr::MIN_MODULE_PIXELS);
    }

    void leavesAQuietZoneOfFourModules()
    {
        const TicketQr::Picture picture = TicketQr::make("1|1042|x");
        const int zone = 4 * picture.modulePixels;
        const int side = picture.image.width();
        QVERIFY(isWhite(picture.image, QRect(0, 0, side, zone)));
        QVERIFY(isWhite(picture.image, QRect(0, side - zone, side, zone)));
        QVERIFY(isWhite(picture.image, QRect(0, 0, zone, side)));
        QVERIFY(isWhite(picture.image, QRect(side - zone, 0, zone, side)));
        // The finder pattern's corner starts right inside the zone.
        QCOMPARE(picture.image.pixelColor(zone, zone), QColor(Qt::black));
        // Black at (zone, zone) and white one pixel before it fix the border at four modules, no
        // wider and no narrower.
        QCOMPARE(picture.image.pixelColor(zone - 1, zone - 1), QColor(Qt::white));
    }

    // An empty text gives a null image, so a caller can tell that there is nothing to show.
    void makesNoPictureOfNothing() { QVERIFY(TicketQr::make(QString()).image.isNull()); }
};

QTEST_MAIN(TestTicketQr)
#include "tst_ticketqr.moc"
