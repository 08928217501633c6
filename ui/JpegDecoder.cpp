#include "JpegDecoder.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>

namespace vendaro::qt {

namespace {

// Pictures larger than this are no picture of ours; refuse them before allocating.
constexpr JDIMENSION MaxSide = 4096;

// libjpeg's default error handling ends the process; this one jumps back to the decoder.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void JumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void OnMessage(j_common_ptr info, int level) {
    // A warning means damaged data (a truncated file is only a warning to libjpeg):
    // such a picture is refused as a whole rather than shown half grey.
    if (level < 0)
        JumpBack(info);
}

void Silent(j_common_ptr) {}

// Everything the decoder writes lives here, outside the frame that calls setjmp, so that
// nothing in that frame is changed between setjmp and a jump back.
struct Decoding {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    QImage image;
};

bool Decode(Decoding& d, const unsigned char* data, unsigned long size) {
    d.info.err = jpeg_std_error(&d.errors.base);
    d.errors.base.error_exit = JumpBack;
    d.errors.base.emit_message = OnMessage;
    d.errors.base.output_message = Silent;
    if (setjmp(d.errors.jump)) {
        jpeg_destroy_decompress(&d.info);
        d.image = QImage();
        return false;
    }
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, data, size);
    jpeg_read_header(&d.info, TRUE);
    d.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d.info);
    if (d.info.output_components != 3 || d.info.output_width > MaxSide ||
        d.info.output_height > MaxSide)
        JumpBack(reinterpret_cast<j_common_ptr>(&d.info));

    d.image = QImage(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height),
                     QImage::Format_RGB888);
    if (d.image.isNull())
        JumpBack(reinterpret_cast<j_common_ptr>(&d.info));
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = d.image.scanLine(static_cast<int>(d.info.output_scanline));
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    jpeg_destroy_decompress(&d.info);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return {};
    Decoding decoding;
    if (!Decode(decoding, reinterpret_cast<const unsigned char*>(bytes.constData()),
                static_cast<unsigned long>(bytes.size())))
        return {};
    return decoding.image;
}

} // namespace vendaro::qt
