// Times the banner cache's JPEG save: one 480x520 banner-like picture, saved
// over and over into a temporary directory; prints the median in ms.
#include "utils/SaveImage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// Gradients, flat blocks, hard edges and some noise, like a photo banner
// with a caption box.
QImage banner()
{
    QImage image(480, 520, QImage::Format_ARGB32);
    // The fixed seed gives the same grain on each run, so timings and file sizes from separate
    // runs compare the same picture.
    QRandomGenerator noise(7);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The grain is 0 to 23 and is added to all three channels of the pixel. The remainder
            // keeps each channel in a byte and adds hard specks near the bright edges: at x = 479
            // red is 254, and with a grain of 23 it becomes 277 % 256 = 21.
            const int grain = int(noise.bounded(24));
            line[x] = qRgb((x * 255 / 480 + grain) % 256, (y * 255 / 520 + grain) % 256,
                           (128 + grain) % 256);
        }
    }
    QPainter painter(&image);
    // An alpha of 220 leaves a little of the noise visible through the caption box, so it is not a
    // flat block.
    painter.fillRect(40, 360, 400, 110, QColor(255, 255, 255, 220));
    painter.fillRect(60, 380, 160, 24, QColor(200, 30, 40));
    painter.setPen(QPen(Qt::black, 3));
    painter.drawEllipse(QPoint(360, 160), 90, 90);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Text that is not a number reads as 0 and is raised to 1, so there is at least one time to
    // take a median of.
    const int runs = std::clamp(argc > 1 ? QString(argv[1]).toInt() : 31, 1, 1001);
    QTemporaryDir dir;
    const QImage picture = banner();
    const QString file = dir.filePath("banner.jpg");

    std::vector<double> ms;
    ms.reserve(size_t(runs));
    for (int i = 0; i < runs; ++i) {
        bool ok = false;
        QElapsedTimer timer;
        timer.start();
        // The result is read straight after the call, so a save counts as good only if its
        // callback has run with true by the time save() returns.
        utils::SaveImage::save(picture, file, [&](bool written) { ok = written; });
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!ok) {
            QTextStream(stderr) << "save failed\n";
            return 1;
        }
    }
    // Sorting puts the median in the middle, the minimum first and the maximum last. With 31 runs
    // the median is ms[15]; with an even number it is the upper of the two middle times.
    std::sort(ms.begin(), ms.end());
    QTextStream(stdout) << "SaveImage::save 480x520, quality 100, 4:4:4: median "
                        << QString::number(ms[ms.size() / 2], 'f', 2) << " ms of " << runs
                        << " runs (min " << QString::number(ms.front(), 'f', 2) << ", max "
                        << QString::number(ms.back(), 'f', 2) << "), " << QFileInfo(file).size()
                        << " bytes\n";
    return 0;
}
