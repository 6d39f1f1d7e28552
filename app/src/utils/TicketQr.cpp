#include "utils/TicketQr.h"

#include <QPainter>

#include <qrencode.h>

#include <cmath>
#include <memory>

namespace utils {

namespace {

struct CodeFree
{
    void operator()(QRcode* code) const { QRcode_free(code); }
};

} // namespace

int TicketQr::modulePixels(qreal screenScale)
{
    if (!(screenScale > 0) || !std::isfinite(screenScale))
        return MIN_MODULE_PIXELS;
    // A hair under a whole pixel is that pixel, not the next one.
    return std::max(MIN_MODULE_PIXELS, int(std::ceil(MIN_MODULE_PIXELS * screenScale - 1e-6)));
}

TicketQr::Picture TicketQr::make(const QString& code, qreal screenScale)
{
    const QByteArray bytes = code.toUtf8();
    // The bytes as they are: the code is case-sensitive, and 8-bit mode
    // keeps every byte without guessing a text mode.
    const std::unique_ptr<QRcode, CodeFree> qr(QRcode_encodeData(
        int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
        QR_ECLEVEL_M));
    if (bytes.isEmpty() || !qr)
        return {};

    Picture picture;
    picture.modules = qr->width + 2 * QUIET_MODULES;
    picture.modulePixels = modulePixels(screenScale);
    const int side = picture.modules * picture.modulePixels;
    picture.designWidth =
        side / (screenScale > 0 && std::isfinite(screenScale) ? screenScale : 1.0);
    picture.image = QImage(side, side, QImage::Format_Grayscale8);
    picture.image.fill(Qt::white);
    QPainter painter(&picture.image);
    for (int y = 0; y < qr->width; ++y) {
        for (int x = 0; x < qr->width; ++x) {
            // The lowest bit of a module's byte is its colour: 1 is dark.
            if (qr->data[y * qr->width + x] & 1)
                painter.fillRect((x + QUIET_MODULES) * picture.modulePixels,
                                 (y + QUIET_MODULES) * picture.modulePixels, picture.modulePixels,
                                 picture.modulePixels, Qt::black);
        }
    }
    return picture;
}

} // namespace utils
