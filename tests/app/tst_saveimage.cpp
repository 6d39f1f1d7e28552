/*
 * Saves generated pictures as JPEG, directly through SaveImage and queued through ImageSaver, then
 * examines the files on disk. A small header parser reads what QImage does not report, such as
 * sampling factors and quantisation tables, while pixels are checked by loading the file again.
 * The tests share one temporary directory, which is emptied after each of them. Listing it before
 * and after a save shows whether stray files remain.
 */
#include "utils/ImageSaver.h"
#include "utils/SaveImage.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using utils::SaveImage;

namespace {

// The parts of a JPEG file's header that matter here, read from its bytes.
struct JpegHeader
{
    // Sampling factors of one colour channel. Equal factors in all channels mean that colour is
    // stored at full resolution.
    struct Component
    {
        int id, horizontal, vertical;
    };
    bool jfif = false;
    // -1 cannot be read from a file, so it marks a header without a JFIF segment.
    int densityUnit = -1, xDensity = -1, yDensity = -1;
    QList<int> frameMarkers; // every SOFn marker seen
    int precision = 0, width = 0, height = 0;
    QList<Component> components;
    QList<QList<int>> quantTables;
    bool reachedScan = false;

    // Walks the segments from the start of the file to the first scan and collects what it meets.
    // On bytes that do not fit it returns what it has so far with reachedScan still false, so
    // callers test that flag to know the header was whole.
    static JpegHeader parse(const QByteArray& bytes)
    {
        JpegHeader header;
        // Reads past the end give 0, so a truncated file yields wrong values rather than an access
        // out of bounds.
        const auto byte = [&](qsizetype i) { return i < bytes.size() ? quint8(bytes[i]) : 0; };
        const auto word = [&](qsizetype i) { return byte(i) << 8 | byte(i + 1); };
        if (word(0) != 0xFFD8)
            return header;
        for (qsizetype at = 2; at + 4 <= bytes.size();) {
            if (byte(at) != 0xFF)
                return header;
            const int marker = byte(at + 1);
            const int length = word(at + 2);
            const qsizetype body = at + 4;
            // Compressed data follows the start of scan, and it is not divided into segments with
            // lengths, so the walk has to end here.
            if (marker == 0xDA) {
                header.reachedScan = true;
                return header;
            }
            // The length is passed because the identifier includes its closing zero byte, at which
            // a plain C string would end. Two version bytes follow it, which puts the density unit
            // at offset 7.
            if (marker == 0xE0 && bytes.mid(body, 5) == QByteArray("JFIF\0", 5)) {
                header.jfif = true;
                header.densityUnit = byte(body + 7);
                header.xDensity = word(body + 8);
                header.yDensity = word(body + 10);
            } else if (marker == 0xDB) {
                // One segment may hold several tables. Each has a leading byte, whose upper half
                // tells whether the 64 entries take one or two bytes, so a table occupies 65 or
                // 129 bytes.
                for (qsizetype t = body; t < at + 2 + length;) {
                    const bool wide = byte(t) >> 4;
                    QList<int> table;
                    for (int k = 0; k < 64; ++k)
                        table << (wide ? word(t + 1 + 2 * k) : byte(t + 1 + k));
                    header.quantTables << table;
                    t += 1 + (wide ? 128 : 64);
                }
            } else if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                       marker != 0xCC) {
                // 0xC4, 0xC8 and 0xCC lie in the same range of markers but do not start a frame,
                // hence their exclusion.
                header.frameMarkers << marker;
                header.precision = byte(body);
                header.height = word(body + 1);
                header.width = word(body + 3);
                for (int c = 0; c < byte(body + 5); ++c) {
                    // Each component takes three bytes: its id, both sampling factors packed in
                    // one byte, and a table number that is not read. A packed 0x21 gives
                    // horizontal 2 and vertical 1.
                    const qsizetype entry = body + 6 + 3 * c;
                    header.components
                        << Component{byte(entry), byte(entry + 1) >> 4, byte(entry + 1) & 0xF};
                }
            }
            // The length counts its own two bytes but not the two of the marker, so a segment of
            // length 16 ends 18 bytes on.
            at += 2 + length;
        }
        return header;
    }
};

// A banner-like picture: gradients and a sharp-edged block.
QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor(x * 255 / width, y * 255 / height, 128));
    // The block spans one eighth to three eighths of each side: for 600 by 400, columns 75 to 224
    // and rows 50 to 149.
    for (int y = height / 8; y < height * 3 / 8; ++y)
        for (int x = width / 8; x < width * 3 / 8; ++x)
            image.setPixelColor(x, y, Qt::red);
    return image;
}

// A file that cannot be opened reads as empty, the same as a file without content.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The largest gap in a single channel at a single pixel. It walks the size of a, so b must be at
// least as large; the caller compares the sizes first.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                qAbs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

} // namespace

class TestSaveImage : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(dir.isValid()); }

    void writesBaselineJfifWithoutSubsampling()
    {
        // Shown at 480 units wide, but the file keeps every pixel.
        QImage image = picture(600, 400);
        image.setDevicePixelRatio(1.25);
        const QString file = dir.filePath("banner.jpg");

        // Empty until the callback runs, which keeps no answer apart from an answer of false.
        // Reading it right after save also shows that save answers before it returns.
        std::optional<bool> result;
        SaveImage::save(image, file, [&](bool ok) { result = ok; });
        QCOMPARE(result, std::optional<bool>(true));

        const QByteArray bytes = readAll(file);
        const JpegHeader header = JpegHeader::parse(bytes);
        QVERIFY(header.reachedScan);
        QVERIFY(header.jfif);
        // Unit 1 is dots per inch, so the two densities below read as 72 dpi.
        QCOMPARE(header.densityUnit, 1);
        QCOMPARE(header.xDensity, 72);
        QCOMPARE(header.yDensity, 72);
        // 0xC0 is the baseline frame; a progressive file would have 0xC2 instead.
        QCOMPARE(header.frameMarkers, QList<int>{0xC0});
        QCOMPARE(header.precision, 8);
        QCOMPARE(header.width, 600);
        QCOMPARE(header.height, 400);
        QCOMPARE(header.components.size(), 3);
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(header.components[c].id, c + 1);
            QCOMPARE(header.components[c].horizontal, 1);
            QCOMPARE(header.components[c].vertical, 1);
        }
        QCOMPARE(header.quantTables.size(), 2);
        // At quality 100 libjpeg scales its standard tables down to the smallest divisor, so each
        // of the 64 entries is 1.
        for (const QList<int>& table : header.quantTables)
            QCOMPARE(table, QList<int>(64, 1));
        // The end-of-image marker shows that the file was written to its end; the parser stops at
        // the scan and would not notice.
        QVERIFY(bytes.endsWith("\xFF\xD9"));

        const QImage back(file);
        QCOMPARE(back.size(), QSize(600, 400));
        // Full chroma and quality 100: edges of the red block stay sharp.
        QVERIFY(largestDifference(back, picture(600, 400)) <= 8);
    }

    void densityAndQualityFollowTheArguments()
    {
        const QString file = dir.filePath("b.jpg");
        bool ok = false;
        SaveImage::save(
            picture(64, 48), file, [&](bool written) { ok = written; }, 300, 50);
        QVERIFY(ok);
        const JpegHeader header = JpegHeader::parse(readAll(file));
        QCOMPARE(header.xDensity, 300);
        QCOMPARE(header.yDensity, 300);
        QCOMPARE(header.frameMarkers, QList<int>{0xC0});
        QVERIFY(header.quantTables.size() == 2);
        QCOMPARE(header.quantTables[0][0], 16); // the standard luminance table at quality 50
    }

    // JPEG has no alpha channel, so clear pixels must be given a colour. The left half is clear
    // and the right half blue, and each is sampled 12 columns from the line between them, where
    // compression hardly blurs one into the other.
    void transparencyIsLaidOnWhite()
    {
        QImage image(32, 16, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        for (int y = 0; y < 16; ++y)
            for (int x = 16; x < 32; ++x)
                image.setPixelColor(x, y, Qt::blue);
        const QString file = dir.filePath("logo.jpg");
        bool ok = false;
        SaveImage::save(image, file, [&](bool written) { ok = written; });
        QVERIFY(ok);

        const QImage back(file);
        QCOMPARE(back.size(), QSize(32, 16));
        const QColor clear = back.pixelColor(4, 8), solid = back.pixelColor(28, 8);
        QVERIFY2(clear.red() > 245 && clear.green() > 245 && clear.blue() > 245,
                 qPrintable(clear.name()));
        QVERIFY2(solid.blue() > 240 && solid.red() < 15 && solid.green() < 15,
                 qPrintable(solid.name()));
    }

    void failedSaveReportsFalseAndLeavesNothing_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("quality");
        const QImage good = picture(60, 40);
        // Tests run as root, so directories are never read-only to them: a
        // path that passes through a regular file can never be written.
        QTest::newRow("directory is a file") << "plain.txt/banner.jpg" << good << 72 << 100;
        QTest::newRow("target is a directory") << "folder" << good << 72 << 100;
        QTest::newRow("missing directory") << "nowhere/banner.jpg" << good << 72 << 100;
        QTest::newRow("null image") << "banner.jpg" << QImage() << 72 << 100;
        QTest::newRow("no density") << "banner.jpg" << good << 0 << 100;
        QTest::newRow("quality above the scale") << "banner.jpg" << good << 72 << 101;
        // Wider than JPEG allows: libjpeg itself fails mid-way.
        QTest::newRow("encoder error")
            << "banner.jpg" << QImage(70000, 1, QImage::Format_RGB32) << 72 << 100;
    }

    void failedSaveReportsFalseAndLeavesNothing()
    {
        QFETCH(QString, target);
        QFETCH(QImage, image);
        QFETCH(int, dpi);
        QFETCH(int, quality);
        // The plain file and the folder are made for every row, though only two targets use them,
        // and before the listing is taken, so that they do not count as leftovers.
        QFile plain(dir.filePath("plain.txt"));
        QVERIFY(plain.open(QIODevice::WriteOnly) && plain.write("x") == 1);
        plain.close();
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        const QStringList before = everything();

        std::optional<bool> result;
        SaveImage::save(
            image, dir.filePath(target), [&](bool ok) { result = ok; }, dpi, quality);

        // The callback must have been called with false; a save that failed without answering
        // would leave the optional empty.
        QCOMPARE(result, std::optional<bool>(false));
        QCOMPARE(everything(), before);
        QCOMPARE(readAll(plain.fileName()), QByteArray("x"));
    }

    // A failure half-way must not cost the user the picture already on disk, so the old bytes are
    // compared in full.
    void failedSaveKeepsThePreviousFile()
    {
        const QString file = dir.filePath("banner.jpg");
        bool ok = false;
        SaveImage::save(picture(60, 40), file, [&](bool written) { ok = written; });
        QVERIFY(ok);
        const QByteArray first = readAll(file);

        // A JPEG stores its width in 16 bits, at most 65535, so 70000 makes the encoder fail.
        SaveImage::save(QImage(70000, 1, QImage::Format_RGB32), file,
                        [&](bool written) { ok = written; });
        QVERIFY(!ok);
        QCOMPARE(readAll(file), first);
    }

    void aSecondSaveReplacesTheFileWholeAndLeavesNothingBeside()
    {
        const QString file = dir.filePath("banner.jpg");
        bool ok = false;
        SaveImage::save(picture(600, 400), file, [&](bool written) { ok = written; });
        QVERIFY(ok);
        // The second file is much smaller than the first, so leftover bytes or a temporary file
        // beside it would show in the checks below.
        SaveImage::save(picture(60, 40), file, [&](bool written) { ok = written; });
        QVERIFY(ok);
        QCOMPARE(QImage(file).size(), QSize(60, 40));
        QCOMPARE(everything(), QStringList{file});
    }

    // On its worker the saver writes what `save` writes and answers on this
    // thread, in the order asked for, never before `save` has returned.
    void aSaverOnItsWorkerWritesTheSameFilesInOrder()
    {
        const QString first = dir.filePath("a.jpg"), second = dir.filePath("b.jpg");
        const QString missing = dir.filePath("no-such-dir/c.jpg");
        utils::ImageSaver saver;
        saver.setOffThread(true);
        QStringList answers;
        // Builds a callback that appends its name with + or - to the answers. The name is copied
        // because it must outlive this call, while the list is shared by reference.
        const auto answer = [&](const QString& name) {
            return [&answers, name](bool written) {
                QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread());
                answers << name + (written ? "+" : "-");
            };
        };
        saver.save(picture(600, 400), first, answer("a"));
        saver.save(picture(60, 40), second, answer("b"));
        saver.save(picture(60, 40), missing, answer("c"));
        // Asks for the first path again while its earlier save may still wait. Order matters here:
        // the smaller picture has to end up in the file.
        saver.save(picture(60, 40), first, answer("a2"));
        QVERIFY(answers.isEmpty());
        QVERIFY(saver.isSaving(first));
        // A path counts as being saved while its answer is outstanding, even if the save is bound
        // to fail.
        QVERIFY(saver.isSaving(missing));
        bool idle = false;
        saver.whenIdle([&] { idle = true; });
        QVERIFY(!idle);

        // Returns once the answers and the idle callback have been delivered; the test itself runs
        // no event loop before it checks them.
        saver.waitForDone();
        QCOMPARE(answers, QStringList({"a+", "b+", "c-", "a2+"}));
        QVERIFY(idle);
        QVERIFY(saver.isIdle());
        QVERIFY(!saver.isSaving(first));
        // The same picture encodes to the same bytes, so the file can be compared with a fresh
        // encoding. Here it is the later, smaller picture.
        QCOMPARE(readAll(first), SaveImage::encode(picture(60, 40)).value());
        QCOMPARE(readAll(second), SaveImage::encode(picture(60, 40)).value());
        QCOMPARE(everything(), QStringList({first, second}));
    }

    // Without setOffThread the saver works within the call, so the answer, the idle state and the
    // file can be checked at once, with no waiting.
    void aSaverWithoutItsWorkerHasFinishedWhenSaveReturns()
    {
        const QString file = dir.filePath("a.jpg");
        utils::ImageSaver saver;
        std::optional<bool> result;
        saver.save(picture(60, 40), file, [&](bool written) { result = written; });
        QCOMPARE(result, std::optional<bool>(true));
        QVERIFY(saver.isIdle());
        QCOMPARE(readAll(file), SaveImage::encode(picture(60, 40)).value());
    }

    // Going while a save runs finishes the file and drops the answer.
    void aSaverGoneBeforeItsWorkerFinishedLeavesAWholeFile()
    {
        const QString file = dir.filePath("a.jpg");
        bool answered = false;
        {
            // The inner block destroys the saver right after the request, while the worker may
            // still be busy. The flag lives outside it, so a late answer would have somewhere to
            // write.
            utils::ImageSaver saver;
            saver.setOffThread(true);
            saver.save(picture(600, 400), file, [&](bool) { answered = true; });
        }
        // Gives an answer already queued for this thread its chance to arrive; without this the
        // flag could be false merely because no events had run.
        QCoreApplication::processEvents();
        QVERIFY(!answered);
        QCOMPARE(readAll(file), SaveImage::encode(picture(600, 400)).value());
        QCOMPARE(everything(), QStringList{file});
    }

    // QTest calls this after each test. The directory object lives as long as the test class, so
    // its folder is removed and made anew for the next test to start empty.
    void cleanup()
    {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
    }

private:
    // Full paths of all files and folders below the directory. Hidden entries are included so that
    // a temporary file with a leading dot is noticed, and the list is sorted because the iterator
    // promises no order.
    QStringList everything() const
    {
        QStringList names;
        QDirIterator it(dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            names << it.next();
        names.sort();
        return names;
    }

    QTemporaryDir dir;
};

// Starts a QCoreApplication without a GUI: QImage does not need one, and the saver's answers only
// need the events of this thread.
QTEST_GUILESS_MAIN(TestSaveImage)
#include "tst_saveimage.moc"
