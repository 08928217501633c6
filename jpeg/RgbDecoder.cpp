#include "RgbDecoder.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <limits>
#include <new>
#include <utility>

#include <jpeglib.h>

namespace vendaro::jpeg {

namespace {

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
    RgbPicture picture;
};

// Room for the rows; false when there is none. An exception must not pass through libjpeg's
// state, so it ends here.
bool Allocate(RgbPicture& picture, JDIMENSION width, JDIMENSION height) noexcept {
    try {
        picture.Width = static_cast<int>(width);
        picture.Height = static_cast<int>(height);
        picture.Pixels.resize(picture.RowBytes() * height);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool Decode(Decoding& d, const unsigned char* data, unsigned long size) {
    d.info.err = jpeg_std_error(&d.errors.base);
    d.errors.base.error_exit = JumpBack;
    d.errors.base.emit_message = OnMessage;
    d.errors.base.output_message = Silent;
    if (setjmp(d.errors.jump)) {
        jpeg_destroy_decompress(&d.info);
        d.picture = RgbPicture();
        return false;
    }
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, data, size);
    jpeg_read_header(&d.info, TRUE);
    d.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d.info);
    constexpr auto maxSide = static_cast<JDIMENSION>(MaxSide);
    if (d.info.output_components != 3 || d.info.output_width > maxSide ||
        d.info.output_height > maxSide ||
        !Allocate(d.picture, d.info.output_width, d.info.output_height))
        JumpBack(reinterpret_cast<j_common_ptr>(&d.info));

    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = d.picture.Pixels.data() + d.info.output_scanline * d.picture.RowBytes();
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    jpeg_destroy_decompress(&d.info);
    return true;
}

} // namespace

RgbPicture DecodeRgb(const void* bytes, std::size_t size) {
    // libjpeg takes the size as an unsigned long, which has 32 bits on Windows.
    if (!bytes || size == 0 || size > std::numeric_limits<unsigned long>::max())
        return {};
    Decoding decoding;
    if (!Decode(decoding, static_cast<const unsigned char*>(bytes),
                static_cast<unsigned long>(size)))
        return {};
    return std::move(decoding.picture);
}

} // namespace vendaro::jpeg
