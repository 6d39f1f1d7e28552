#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace utils {

// Writes pictures as baseline JPEG in a JFIF container: the image's own pixel
// size, Y Cb Cr without chroma subsampling, `dpi` in the header. Transparent
// parts are laid on white, as the pictures are shown on white screens.
class SaveImage
{
public:
    // Encodes, then replaces `file` atomically, so a failed save leaves no
    // damaged file. `callback` gets true when the file was written; it runs
    // before `save` returns. A null image, a `dpi` outside 1..65535 or a
    // `quality` outside 1..100 fails.
    static void save(const QImage& pixels, const QString& file, std::function<void(bool)> callback,
                     int dpi = 72, int quality = 100);

    // The JPEG bytes `save` writes, or nothing when encoding fails.
    static std::optional<QByteArray> encode(const QImage& pixels, int dpi = 72, int quality = 100);

private:
    // The pixels laid on white, as 32-bit RGB.
    static QImage opaqueRgb(const QImage& pixels);
};

} // namespace utils
