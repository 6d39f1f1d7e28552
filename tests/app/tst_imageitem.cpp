/*
 * Checks what ImageItem paints by grabbing the window and reading single pixels. The load helper
 * builds a white 120 by 60 view that the item fills exactly, so window and item coordinates are
 * the same, and show hands the item a new image. Each test then grabs the view and compares a
 * pixel, mostly through near, which allows small colour differences. Properties under test are
 * passed to load as QML text.
 */
#include "ViewTest.h"
#include "platform/ImageItem.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using platform::ImageItem;

namespace {

// Three vertical bands: green, red, blue.
QImage bands(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        // Integer division sets the borders: at a width of 400, green covers x 0 to 99, red 100 to
        // 299 and blue 300 to 399.
        const QColor colour = x < width / 4 ? Qt::green : x < width * 3 / 4 ? Qt::red : Qt::blue;
        for (int y = 0; y < height; ++y)
            image.setPixelColor(x, y, colour);
    }
    return image;
}

bool near(const QColor& seen, const QColor& wanted)
{
    // Each channel may be off by up to 23, and alpha is not compared.
    return qAbs(seen.red() - wanted.red()) < 24 && qAbs(seen.green() - wanted.green()) < 24 &&
           qAbs(seen.blue() - wanted.blue()) < 24;
}

} // namespace

class TestImageItem : public QObject
{
    Q_OBJECT
private slots:
    void paintsTheImageScaledByFillMode_data()
    {
        QTest::addColumn<QString>("fillMode");
        QTest::addColumn<QSize>("imageSize");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        // The item is 120 by 60 at (0, 0) of a white window.
        const QSize wide(400, 100);
        // Stretching 400 to 120 scales x by 0.3, so green ends at x 30 and blue starts at x 90.
        QTest::newRow("stretch shows the left band")
            << "Stretch" << wide << QPoint(10, 30) << QColor(Qt::green);
        QTest::newRow("stretch shows the right band")
            << "Stretch" << wide << QPoint(110, 30) << QColor(Qt::blue);
        // At y 57 a fitted image would already have ended, as it covers only y 15 to 45.
        QTest::newRow("stretch fills to the bottom")
            << "Stretch" << wide << QPoint(60, 57) << QColor(Qt::red);
        // 400x100 cropped to 2:1 keeps the middle 200x100: red only.
        QTest::newRow("crop cuts the left band")
            << "PreserveAspectCrop" << wide << QPoint(5, 30) << QColor(Qt::red);
        // The crop maps x 115 to about 292 in the source, just short of blue at 300.
        QTest::newRow("crop cuts the right band")
            << "PreserveAspectCrop" << wide << QPoint(115, 30) << QColor(Qt::red);
        // 400x100 fitted into 120x60 is 120x30, centred: white above it.
        QTest::newRow("fit leaves a band above")
            << "PreserveAspectFit" << wide << QPoint(60, 5) << QColor(Qt::white);
        QTest::newRow("fit shows the middle")
            << "PreserveAspectFit" << wide << QPoint(60, 30) << QColor(Qt::red);
        // A radius of 20 cuts the corners, not the edges between them.
        QTest::newRow("rounded corner is cut")
            << "Stretch; radius: 20" << wide << QPoint(2, 2) << QColor(Qt::white);
        // With a radius of 20 the left edge is straight from y 20 to 40. The point (2, 2) lies
        // about 25 from the corner's centre at (20, 20), so it is outside the curve.
        QTest::newRow("rounded edge is kept")
            << "Stretch; radius: 20" << wide << QPoint(2, 30) << QColor(Qt::green);
    }

    void paintsTheImageScaledByFillMode()
    {
        QFETCH(QString, fillMode);
        QFETCH(QSize, imageSize);
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);

        // The text goes into the QML as it is, which lets a row add a second property, as
        // "Stretch; radius: 20" does.
        const auto view = load(QString("fillMode: ImageItem.%1").arg(fillMode));
        QVERIFY(view);
        show(*view, bands(imageSize.width(), imageSize.height()));

        const QColor seen = view->grab().pixelColor(at);
        QVERIFY2(near(seen, colour), qPrintable(seen.name()));
    }

    void withoutAnImageNothingIsPainted()
    {
        const auto view = load({});
        QVERIFY(view);
        QCOMPARE(view->item("picture")->property("smooth").toBool(), true);
        // An exact comparison, since the background must come through untouched.
        QCOMPARE(view->grab().pixelColor(60, 30), QColor(Qt::white));
    }

    void thePlaceholderShowsUntilAnImageComes()
    {
        // Declared before the view so that the file outlives the item that reads it.
        QTemporaryDir dir;
        QImage green(8, 8, QImage::Format_RGB32);
        green.fill(Qt::green);
        const QString file = dir.filePath("placeholder.png");
        QVERIFY(green.save(file));
        const auto view =
            load(QString("placeholder: \"%1\"").arg(QUrl::fromLocalFile(file).toString()));
        QVERIFY(view);
        QVERIFY(near(view->grab().pixelColor(60, 30), Qt::green));
        QImage blue = green;
        blue.fill(Qt::blue);
        show(*view, blue);
        QVERIFY(near(view->grab().pixelColor(60, 30), Qt::blue));
        // A null image takes the blue one away again, and the placeholder has to return.
        show(*view, QImage());
        QVERIFY(near(view->grab().pixelColor(60, 30), Qt::green));
    }

    void aNewImageIsShown()
    {
        const auto view = load({});
        QVERIFY(view);
        QImage blue(4, 4, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        show(*view, blue);
        QVERIFY(near(view->grab().pixelColor(60, 30), Qt::blue));
        // The copy has the same size and format, so the two images differ in their pixels alone;
        // fill detaches it and leaves blue as it was.
        QImage red = blue;
        red.fill(Qt::red);
        show(*view, red);
        QVERIFY(near(view->grab().pixelColor(60, 30), Qt::red));
    }

    void smoothScalingBlendsNeighbours_data()
    {
        QTest::addColumn<bool>("smooth");
        QTest::newRow("smooth") << true;
        QTest::newRow("not smooth") << false;
    }

    void smoothScalingBlendsNeighbours()
    {
        QFETCH(bool, smooth);
        const auto view = load(QString("smooth: %1").arg(smooth ? "true" : "false"));
        QVERIFY(view);
        // Two pixels by one has the item's own 2:1 shape, so each source pixel covers 60 by 60 and
        // they meet at x 60.
        QImage checker(2, 1, QImage::Format_RGB32);
        checker.setPixelColor(0, 0, Qt::black);
        checker.setPixelColor(1, 0, Qt::white);
        show(*view, checker);

        // Where the two source pixels meet, smoothing gives grey.
        const int grey = view->grab().pixelColor(60, 30).red();
        // Unsmoothed, the sampled pixel sits right at the border, so either black or white is
        // accepted, but nothing between.
        if (smooth)
            QVERIFY2(grey > 60 && grey < 195, qPrintable(QString::number(grey)));
        else
            QVERIFY2(grey < 10 || grey > 245, qPrintable(QString::number(grey)));
    }

private:
    // An ImageItem of 120 by 60 at the top left of a white view.
    static std::unique_ptr<testing::ViewTest> load(const QString& properties)
    {
        auto view = std::make_unique<testing::ViewTest>(QSize(120, 60));
        const QString qml = QString("import QtQuick\nimport Vantora\n"
                                    "Rectangle { color: \"white\"\n"
                                    "  ImageItem { objectName: \"picture\"; width: 120; "
                                    "height: 60; %1 } }")
                                .arg(properties);
        // Null stands for QML that did not load or a picture that is no ImageItem; callers check
        // for it before they use the view.
        if (!view->loadSource(qml.toUtf8()) || !qobject_cast<ImageItem*>(view->item("picture")))
            return nullptr;
        return view;
    }

    static void show(testing::ViewTest& view, const QImage& image)
    {
        view.item("picture")->setProperty("image", image);
    }
};

QTEST_MAIN(TestImageItem)
#include "tst_imageitem.moc"
