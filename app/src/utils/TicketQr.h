#pragma once

#include <QImage>
#include <QString>

namespace utils {

// The QR code of a ticket code, as a picture a gate scanner reads from the
// phone's screen: error correction level M, a quiet zone of four modules on
// every side, and square modules of whole pixels.
class TicketQr
{
public:
    static constexpr int QUIET_MODULES = 4;
    // The smallest module a scanner reads reliably, in display pixels at the
    // design width of 480 units.
    static constexpr int MIN_MODULE_PIXELS = 4;

    struct Picture
    {
        QImage image;    // black modules on white; null when encoding failed
        int modules = 0; // across, quiet zone included
        int modulePixels = 0;
        // The width to lay it out at, in design units: the image pixel for
        // display pixel, so every module keeps its whole pixels.
        qreal designWidth = 0;
    };

    // `screenScale` is display pixels per design unit (the display width over
    // 480): each module gets at least MIN_MODULE_PIXELS of them, in whole
    // pixels so no module is blurred into its neighbour.
    static Picture make(const QString& code, qreal screenScale = 1.0);
    static int modulePixels(qreal screenScale);
};

} // namespace utils
