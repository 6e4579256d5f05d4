/*
 * Reads PNG through libpng's simplified png_image interface and writes it through the row
 * interface, which lets the caller's effort choose compression and filters. Reading goes from
 * header to size check to pixels, so pixel memory is taken only for a size that passed. In
 * writing, encodePng owns the WriteState that the callbacks reach through libpng's pointers:
 * output is appended to its vector, and an error leaves its text there before jumping back into
 * encodeInto.
 */
#include "render/detail/ImageCodecs.h"

#include <png.h>

#include <cstdio>
#include <cstring>

namespace eng::codec {
// png_sig_cmp gives 0 for a match; the size is tested first so that there are eight bytes to
// compare.
bool isPng(const unsigned char* data, size_t size) { return size >= 8 && png_sig_cmp(data, 0, 8) == 0; }

bool decodePng(const unsigned char* data, size_t size, Decoded& out, std::string& error, int maxSide) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        error = image.message;
        return false;
    }
    if (!sizeAllowed(image.width, image.height, maxSide)) {
        error = "picture too large (" + std::to_string(image.width) + "x" + std::to_string(image.height) + ")";
        png_image_free(&image);
        out.overSide = true;
        return false;
    }
    // Set before PNG_IMAGE_SIZE, which derives the byte count from this format: a 10 x 10 picture
    // takes 400 bytes.
    image.format = PNG_FORMAT_RGBA;  // 8-bit sRGB, straight alpha
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    // A row stride of 0 means tightly packed rows, top row first. On success libpng has already
    // released its own state, so no png_image_free follows.
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

namespace {

struct WriteState {
    std::vector<unsigned char>* out;
    char message[128];
};

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* state = static_cast<WriteState*>(png_get_io_ptr(png));
    state->out->insert(state->out->end(), data, data + length);
}

void flushNothing(png_structp) {}

[[noreturn]] void onWriteError(png_structp png, png_const_charp message) {
    auto* state = static_cast<WriteState*>(png_get_error_ptr(png));
    // The text is copied before the jump because it may not outlive it. libpng does not allow this
    // callback to return, hence the png_longjmp.
    std::snprintf(state->message, sizeof state->message, "%s", message);
    png_longjmp(png, 1);
}

void onWriteWarning(png_structp, png_const_charp) {}

// Only plain C objects live across setjmp here (the vector is reached through a pointer and
// cleared by the caller), so jumping back skips no destructor.
bool encodeInto(const unsigned char* rgba, int width, int height, bool withAlpha, WriteState& state, PngEffort effort) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, onWriteError, onWriteWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // Without an info struct the setjmp is never reached. Errors in the calls below land here too,
    // and both structs are destroyed either way.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &state, appendBytes, flushNothing);
    if (effort == PngEffort::Fast) {
        png_set_compression_level(png, 1);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // Comes after png_write_info, so the header is written with three channels before the rows are
    // declared to have four.
    if (!withAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);  // the rows keep their alpha bytes; the file does not
    const size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) png_write_row(png, const_cast<png_bytep>(rgba + stride * y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool encodePng(const unsigned char* rgba, int width, int height, bool withAlpha, std::vector<unsigned char>& out,
               std::string& error, PngEffort effort) {
    out.clear();
    if (width <= 0 || height <= 0 || !rgba) {
        error = "no picture to encode (" + std::to_string(width) + "x" + std::to_string(height) + ")";
        return false;
    }
    // The preset text serves failures in which onWriteError never ran, such as a null struct from
    // libpng.
    WriteState state{&out, "out of memory"};
    // Roughly what a flat picture compresses to, so the buffer grows a few times at most.
    out.reserve(static_cast<size_t>(width) * height / 2 + 1024);
    if (encodeInto(rgba, width, height, withAlpha, state, effort)) return true;
    error = state.message;
    // Bytes written before the error are already in out; they are dropped so that a failure leaves
    // it empty.
    out.clear();
    return false;
}

}  // namespace eng::codec
