#include "utils/SaveImage.h"

#include "platform/Storage.h"

#include <QPainter>
#include <QSysInfo>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

namespace utils {

namespace {

// libjpeg reports errors by calling error_exit, which must not return. It
// jumps back into encodeRgb below, a plain function that holds no object with
// a destructor, so the jump skips nothing but libjpeg's own C frames.
struct JumpingErrors
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jumpOut(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JumpingErrors*>(info->err)->jump, 1);
}

void stayQuiet(j_common_ptr) {}

// A growing malloc'd buffer, freed by its caller whether or not encoding
// finished; libjpeg's own memory destination leaks its buffer on an error.
struct MemoryDestination
{
    jpeg_destination_mgr manager;
    JOCTET* data;
    size_t capacity;
    size_t size;
};

MemoryDestination* destinationOf(j_compress_ptr info)
{
    return reinterpret_cast<MemoryDestination*>(info->dest);
}

void startBuffer(j_compress_ptr info)
{
    MemoryDestination* out = destinationOf(info);
    out->capacity = 64 * 1024;
    out->data = static_cast<JOCTET*>(std::malloc(out->capacity));
    if (!out->data)
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
    out->manager.next_output_byte = out->data;
    out->manager.free_in_buffer = out->capacity;
}

boolean growBuffer(j_compress_ptr info)
{
    // Called only when the buffer is full.
    MemoryDestination* out = destinationOf(info);
    const size_t used = out->capacity;
    auto* grown = static_cast<JOCTET*>(std::realloc(out->data, used * 2));
    if (!grown)
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 1);
    out->data = grown;
    out->capacity = used * 2;
    out->manager.next_output_byte = grown + used;
    out->manager.free_in_buffer = out->capacity - used;
    return TRUE;
}

void endBuffer(j_compress_ptr info)
{
    MemoryDestination* out = destinationOf(info);
    out->size = out->capacity - out->manager.free_in_buffer;
}

struct RgbRows
{
    const unsigned char* first;
    size_t stride;
    int width;
    int height;
};

// The encoder's state lives in the caller's frame: after a longjmp, locals of
// the function that called setjmp and changed since are indeterminate.
struct JpegJob
{
    jpeg_compress_struct info;
    JumpingErrors errors;
    MemoryDestination out;
};

// Returns false on any libjpeg error; `job->out.data` then holds whatever was
// allocated.
bool encodeRgb(const RgbRows& rows, int dpi, int quality, JpegJob* job)
{
    jpeg_compress_struct& info = job->info;
    info.err = jpeg_std_error(&job->errors.manager);
    job->errors.manager.error_exit = jumpOut;
    job->errors.manager.output_message = stayQuiet;
    if (setjmp(job->errors.jump)) {
        jpeg_destroy_compress(&job->info);
        return false;
    }
    jpeg_create_compress(&info);

    job->out.manager.init_destination = startBuffer;
    job->out.manager.empty_output_buffer = growBuffer;
    job->out.manager.term_destination = endBuffer;
    info.dest = &job->out.manager;

    info.image_width = JDIMENSION(rows.width);
    info.image_height = JDIMENSION(rows.height);
    // 0xffRRGGBB words, as QImage::Format_RGB32 holds them: read in place.
    info.input_components = 4;
    info.in_color_space =
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.write_JFIF_header = TRUE;
    info.density_unit = 1;
    info.X_density = UINT16(dpi);
    info.Y_density = UINT16(dpi);
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }

    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rows.first + info.next_scanline * rows.stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

void SaveImage::save(const QImage& pixels, const QString& file, std::function<void(bool)> callback,
                     int dpi, int quality)
{
    const std::optional<QByteArray> bytes = encode(pixels, dpi, quality);
    // A cached picture lost in a power cut is fetched again: no forced sync.
    const bool written = bytes && platform::Storage::writeWhole(file, *bytes).isEmpty();
    if (callback)
        callback(written);
}

std::optional<QByteArray> SaveImage::encode(const QImage& pixels, int dpi, int quality)
{
    if (pixels.isNull() || dpi < 1 || dpi > 65535 || quality < 1 || quality > 100)
        return std::nullopt;
    const QImage rgb = opaqueRgb(pixels);
    if (rgb.isNull())
        return std::nullopt;

    const RgbRows rows{rgb.constBits(), size_t(rgb.bytesPerLine()), rgb.width(), rgb.height()};
    auto job = std::make_unique<JpegJob>();
    const bool encoded = encodeRgb(rows, dpi, quality, job.get());
    const std::unique_ptr<JOCTET, decltype(&std::free)> data(job->out.data, &std::free);
    if (!encoded)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(data.get()), qsizetype(job->out.size));
}

QImage SaveImage::opaqueRgb(const QImage& pixels)
{
    QImage source = pixels;
    source.setDevicePixelRatio(1); // encode every pixel, whatever the display scale
    if (!source.hasAlphaChannel())
        return source.convertToFormat(QImage::Format_RGB32);
    QImage flat(source.size(), QImage::Format_RGB32);
    if (flat.isNull())
        return flat;
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, source);
    painter.end();
    return flat;
}

} // namespace utils
