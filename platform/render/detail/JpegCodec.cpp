/*
 * Turns JPEG bytes into RGBA rows and back through libjpeg, whose fatal errors leave by longjmp.
 * Each direction is therefore split in two: an inner function holds the setjmp and keeps only
 * plain C state, and a public one owns the vectors and strings. An error's text travels from
 * onError through ErrorManager to the inner function's C buffer, and from there into the caller's
 * string.
 */
#include "render/detail/ImageCodecs.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jerror.h>
#include <jpeglib.h>

namespace eng::codec {
namespace {

// libjpeg reports fatal errors through a callback that must not return: jump back out of it.
struct ErrorManager {
    // Must stay the first member: libjpeg is given a pointer to base, and the callbacks cast that
    // pointer back to the whole ErrorManager.
    jpeg_error_mgr base;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool truncated;
};

void onError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    // The text is formatted before the jump, because the code at the jump target copies it and
    // then destroys info.
    info->err->format_message(info, manager->message);
    longjmp(manager->jump, 1);
}

void onMessage(j_common_ptr) {}  // warnings stay quiet; a broken file is reported once by Image

// libjpeg pads a cut-off file with grey and only warns; such a file is broken for us.
void onEmit(j_common_ptr info, int level) {
    // Negative levels are warnings, the others trace messages. The flag only records the cut:
    // decoding runs on, and decodeInto looks at it at the end.
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) manager->truncated = true;
}

// Only plain C objects live across setjmp here, so jumping back skips no destructor.
bool decodeInto(const unsigned char* data, size_t size, Decoded& out, char* error, int maxSide) {
    jpeg_decompress_struct info;
    ErrorManager manager;
    info.err = jpeg_std_error(&manager.base);
    manager.base.error_exit = onError;
    manager.base.output_message = onMessage;
    manager.base.emit_message = onEmit;
    manager.message[0] = 0;
    manager.truncated = false;
    // Armed before jpeg_create_decompress, since the libjpeg calls from there on may end in
    // onError and need a place to land.
    if (setjmp(manager.jump)) {
        std::snprintf(error, JMSG_LENGTH_MAX, "%s", manager.message);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Known only once the header is read, and needed before jpeg_start_decompress, which fixes the
    // output format. libjpeg turns YCCK into CMYK but neither into RGB, so that last step is done
    // by hand below.
    bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;  // four bytes a pixel either way
    if (!sizeAllowed(info.image_width, info.image_height, maxSide)) {
        std::snprintf(error, JMSG_LENGTH_MAX, "picture too large (%ux%u)", info.image_width, info.image_height);
        out.overSide = true;
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 255);
    while (info.output_scanline < info.output_height) {
        // libjpeg advances output_scanline itself, so the address is worked out from it each time;
        // rows land tightly packed, top row first.
        JSAMPROW rows[1] = {out.rgba.data() + static_cast<size_t>(info.output_scanline) * out.width * 4};
        jpeg_read_scanlines(&info, rows, 1);
    }
    if (cmyk) {  // Adobe writes CMYK inverted: each channel times K is the RGB value
        for (size_t i = 0; i < out.rgba.size(); i += 4) {
            unsigned char* p = &out.rgba[i];
            // With a channel of 200 and K of 128 the result is 200 * 128 / 255 = 100, rounded
            // down. K sits in p[3], so opaque alpha may replace it only after all three channels
            // are done.
            p[0] = static_cast<unsigned char>(p[0] * p[3] / 255);
            p[1] = static_cast<unsigned char>(p[1] * p[3] / 255);
            p[2] = static_cast<unsigned char>(p[2] * p[3] / 255);
            p[3] = 255;
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // Tested after jpeg_finish_decompress, which reads on to the end marker and may be the first
    // to run out of data.
    if (manager.truncated) {
        std::snprintf(error, JMSG_LENGTH_MAX, "data ends early");
        return false;
    }
    return true;
}

// row is the caller's scratch line of width * 3 bytes, so no vector lives in this function across
// setjmp. libjpeg allocates the output and hands it back through buffer and length.
bool encodeInto(const unsigned char* rgba, int width, int height, int quality, unsigned char* row,
                unsigned char** buffer, unsigned long* length, char* error) {
    jpeg_compress_struct info;
    ErrorManager manager;
    info.err = jpeg_std_error(&manager.base);
    manager.base.error_exit = onError;
    manager.base.output_message = onMessage;
    manager.message[0] = 0;
    if (setjmp(manager.jump)) {
        std::snprintf(error, JMSG_LENGTH_MAX, "%s", manager.message);
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, length);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Has to follow jpeg_set_defaults, which sets the sampling factors itself and would overwrite
    // these.
    info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1;  // 4:4:4, no colour bleeding at edges
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const unsigned char* source = rgba + static_cast<size_t>(info.next_scanline) * width * 4;
        // Drops every fourth byte: the colours are stored as given, not blended over a background.
        for (int x = 0; x < width; ++x) std::memcpy(row + x * 3, source + x * 4, 3);
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

bool isJpeg(const unsigned char* data, size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

bool decodeJpeg(const unsigned char* data, size_t size, Decoded& out, std::string& error, int maxSide) {
    char message[JMSG_LENGTH_MAX] = {};
    if (decodeInto(data, size, out, message, maxSide)) return true;
    error = message;
    // A failed decode leaves no half-filled picture behind, but overSide survives the reset so
    // that the caller can tell a refused size from broken data.
    const bool overSide = out.overSide;
    out = {};
    out.overSide = overSide;
    return false;
}

bool encodeJpeg(const unsigned char* rgba, int width, int height, int quality, std::vector<unsigned char>& out,
                std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "empty picture";
        return false;
    }
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    char message[JMSG_LENGTH_MAX] = {};
    // Quality is brought into 1 to 100: 0 becomes 1, and 150 becomes 100.
    bool ok = encodeInto(rgba, width, height,
                         quality < 1     ? 1
                         : quality > 100 ? 100
                                         : quality,
                         row.data(), &buffer, &length, message);
    // The bytes are copied out before the free below; libjpeg allocated the buffer with malloc, so
    // a vector cannot take it over.
    if (ok)
        out.assign(buffer, buffer + length);
    else
        error = message;
    std::free(buffer);
    return ok;
}

}  // namespace eng::codec
