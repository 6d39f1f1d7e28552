/*
 * Loads two RoundedPicture items from an inline QML scene into a ViewTest, grabs the window and
 * compares single pixels with the colours expected there. Positions are given in units of the
 * scene and multiplied by its scale to find the pixel. The last test leaves out the scene and
 * calls the static picture function directly, so it can compare exact colours and alpha.
 */
#include "ViewTest.h"
#include "platform/RoundedPicture.h"

#include <QQuickItem>
#include <QtTest>

#include <memory>

using platform::RoundedPicture;

namespace {

// Allows each channel to be off by up to 23 and ignores alpha. The two colours below stay
// distinguishable: their reds, 51 and 34, are within that range, but their greens, 170 and 68, are
// not.
bool near(const QColor& seen, const QColor& wanted)
{
    return qAbs(seen.red() - wanted.red()) < 24 && qAbs(seen.green() - wanted.green()) < 24 &&
           qAbs(seen.blue() - wanted.blue()) < 24;
}

const QColor FILL(0x33, 0xAA, 0x33);
const QColor BORDER(0x22, 0x44, 0xDD);

} // namespace

class TestRoundedPicture : public QObject
{
    Q_OBJECT
private slots:
    // Two pictures of 50 by 50 units with a radius of 10 on white, the second
    // 60 units right of the first, both scaled as their parent says.
    void drawsTheFillTheBorderAndTheCorners_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("at"); // in units of the first picture
        QTest::addColumn<QColor>("colour");
        // At 1.227 the edge of 50 units falls at pixel 61.35, so the picture is also tried where
        // edges do not meet whole pixels.
        for (const double scale : {1.0, 1.227}) {
            const QByteArray s = QByteArray::number(scale);
            QTest::newRow(s + ": the middle is filled") << scale << QPointF(25, 25) << FILL;
            QTest::newRow(s + ": the border lies inside the edge")
                << scale << QPointF(25, 1) << BORDER;
            QTest::newRow(s + ": the left border") << scale << QPointF(1, 25) << BORDER;
            QTest::newRow(s + ": just inside the border is filled")
                << scale << QPointF(25, 6.5) << FILL;
            // The corner's arc is centred on (10, 10). The point (1, 1) is about 12.7 units from
            // it, beyond the radius of 10, so the white parent shows.
            QTest::newRow(s + ": the corner is cut") << scale << QPointF(1, 1) << QColor(Qt::white);
            QTest::newRow(s + ": nothing outside")
                << scale << QPointF(51.5, 25) << QColor(Qt::white);
            QTest::newRow(s + ": the second picture keeps its own look")
                << scale << QPointF(85, 25) << QColor(Qt::red);
        }
    }

    void drawsTheFillTheBorderAndTheCorners()
    {
        QFETCH(double, scale);
        QFETCH(QPointF, at);
        QFETCH(QColor, colour);
        const auto view = load(scale);
        QVERIFY(view);
        // toPoint rounds to the nearest pixel: (25, 1) at 1.227 becomes (31, 1).
        const QColor seen = view->grab().pixelColor((at * scale).toPoint());
        QVERIFY2(near(seen, colour), qPrintable(seen.name()));
    }

    void aChangedLookOrSizeIsDrawnAnew()
    {
        // The second picture had the look of no other: given the first's,
        // and then a size of its own, it is drawn as told each time.
        const auto view = load(1.227);
        QVERIFY(view);
        auto* second = view->item("second");
        second->setProperty("color", FILL);
        second->setProperty("borderWidth", 2);
        second->setProperty("borderColor", BORDER);
        QVERIFY(near(view->grab().pixelColor(QPointF(85 * 1.227, 25 * 1.227).toPoint()), FILL));
        QVERIFY(near(view->grab().pixelColor(QPointF(85 * 1.227, 1 * 1.227).toPoint()), BORDER));
        // Moves the second picture's right edge from 110 to 140. So 135 lies beyond the old edge
        // and must be filled, and 139 lies within the new border, from 138 to 140.
        second->setWidth(80);
        const QImage wider = view->grab();
        QVERIFY(near(wider.pixelColor(QPointF(135 * 1.227, 25 * 1.227).toPoint()), FILL));
        QVERIFY(near(wider.pixelColor(QPointF(139 * 1.227, 25 * 1.227).toPoint()), BORDER));
    }

    void aSeeThroughFillShowsWhatLiesBeneathNotTheBorder()
    {
        const auto view = load(1);
        QVERIFY(view);
        view->item("first")->setProperty("color", QColor(Qt::transparent));
        // Compared exactly, since even a faint trace of the border colour under the fill would be
        // wrong.
        QCOMPARE(view->grab().pixelColor(25, 25), QColor(Qt::white));
        QVERIFY(near(view->grab().pixelColor(25, 1), BORDER));
    }

    void theDrawnPictureFollowsItsSizeOnTheScreen()
    {
        // A border of 2 units is about 2.45 pixels here: row 1 lies wholly within it and row 3
        // wholly past it, so neither holds a blend.
        const QImage picture = RoundedPicture::picture(QSize(61, 61), 1.227, FILL, 10, 2, BORDER);
        QCOMPARE(picture.size(), QSize(61, 61));
        QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(picture.pixelColor(30, 30), FILL);
        QCOMPARE(picture.pixelColor(30, 1), BORDER);
        QCOMPARE(picture.pixelColor(1, 30), BORDER);
        QCOMPARE(picture.pixelColor(30, 3), FILL);
    }

private:
    static std::unique_ptr<testing::ViewTest> load(double scale)
    {
        auto view = std::make_unique<testing::ViewTest>(QSize(200, 100));
        // Once the scale has replaced %1, the two-string arg fills %2 and %3 in one pass.
        const QString qml =
            QString("import QtQuick\nimport Vantora\n"
                    "Rectangle { color: \"white\"\n"
                    "  Item { scale: %1; transformOrigin: Item.TopLeft\n"
                    "    RoundedPicture { objectName: \"first\"; width: 50; height: 50; "
                    "radius: 10; color: \"%2\"; borderWidth: 2; borderColor: \"%3\" }\n"
                    "    RoundedPicture { objectName: \"second\"; x: 60; width: 50; height: 50; "
                    "radius: 10; color: \"red\" } } }")
                .arg(scale)
                .arg(FILL.name(), BORDER.name());
        // A scene that fails to load, or whose first item is not a RoundedPicture, gives null,
        // which the callers check before they use the view.
        if (!view->loadSource(qml.toUtf8()) || !qobject_cast<RoundedPicture*>(view->item("first")))
            return nullptr;
        return view;
    }
};

QTEST_MAIN(TestRoundedPicture)
#include "tst_roundedpicture.moc"
