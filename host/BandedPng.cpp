/*
 * Builds an RGB PNG in memory by cutting the rows into bands, compressing the bands on threads and
 * joining the results in row order. encodeBandedPng sets the band limits, compress fills one Band
 * from the row callback, and once the threads are joined the deflated pieces go between one zlib
 * header and one combined checksum. The threads share only the callback and each writes to its own
 * Band, so there is no lock.
 */
#include "BandedPng.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <system_error>
#include <thread>

namespace host {
namespace {

// Covers firstRow up to but not including endRow. ok stays false until deflate ends as expected,
// so an early return from compress counts as a failure.
struct Band {
    int firstRow, endRow;
    std::vector<unsigned char> deflated;
    uLong adler = 0, rawSize = 0;
    bool ok = false;
};

void putBigEndian(std::vector<unsigned char>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

void putChunk(std::vector<unsigned char>& out, const char type[4], const unsigned char* data, size_t size) {
    putBigEndian(out, static_cast<uint32_t>(size));
    // Taken after the length is written, because a PNG chunk's CRC covers its type and data but
    // not its length.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    putBigEndian(out, static_cast<uint32_t>(crc32(0, &out[start], static_cast<uInt>(out.size() - start))));
}

// The band's rows as PNG scanlines (a filter byte of none, then RGB), deflated raw: a sync flush
// closes every band but the last, which finishes the stream.
void compress(const RgbRow& rowAt, int width, Band& band, bool last) {
    const size_t rowBytes = 1 + static_cast<size_t>(width) * 3;
    std::vector<unsigned char> raw(rowBytes * (band.endRow - band.firstRow));
    for (int y = band.firstRow; y < band.endRow; ++y) {
        unsigned char* scanline = &raw[rowBytes * (y - band.firstRow)];
        scanline[0] = 0;  // filter: none
        rowAt(y, scanline + 1);
    }
    band.rawSize = raw.size();
    band.adler = adler32(adler32(0, nullptr, 0), raw.data(), static_cast<uInt>(raw.size()));
    z_stream stream{};
    // Negative window bits ask for raw deflate without zlib's header and trailer, which
    // encodeBandedPng adds once around all the bands.
    if (deflateInit2(&stream, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    // deflateBound reckons with a single finishing call, so the extra bytes leave room for the
    // marker of a sync flush.
    band.deflated.resize(deflateBound(&stream, raw.size()) + 16);
    stream.next_in = raw.data();
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = band.deflated.data();
    stream.avail_out = static_cast<uInt>(band.deflated.size());
    const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    // A sync flush that fills the output to the last byte may still hold some back, so space left
    // over is part of success.
    band.ok = last ? result == Z_STREAM_END : result == Z_OK && stream.avail_in == 0 && stream.avail_out > 0;
    band.deflated.resize(stream.total_out);
    deflateEnd(&stream);
}

}  // namespace

bool encodeBandedPng(int width, int height, unsigned bands, const RgbRow& rowAt, std::vector<unsigned char>& out) {
    out.clear();
    if (!rowAt || width <= 0 || height <= 0) return false;
    const int count = static_cast<int>(std::clamp<unsigned>(bands, 1, static_cast<unsigned>(height)));
    // Sized before any thread starts and not resized after, since the threads hold references to
    // its elements.
    std::vector<Band> parts(static_cast<size_t>(count));
    const size_t rowBytes = 1 + static_cast<size_t>(width) * 3;
    // Each band's raw rows must stay within what zlib counts in one call.
    for (int i = 0; i < count; ++i) {
        // Neighbouring bands share their limit, so no row is lost or done twice: 10 rows in 3
        // bands give 0 to 3, 3 to 6 and 6 to 10. The product is a long long because height times i
        // could overflow an int.
        parts[i].firstRow = static_cast<int>(static_cast<long long>(height) * i / count);
        parts[i].endRow = static_cast<int>(static_cast<long long>(height) * (i + 1) / count);
        if (rowBytes * (parts[i].endRow - parts[i].firstRow) > (size_t{1} << 30)) return false;
    }
    std::vector<std::thread> helpers;
    for (int i = 1; i < count; ++i) {
        try {
            helpers.emplace_back(compress, std::cref(rowAt), width, std::ref(parts[i]), i == count - 1);
        } catch (const std::system_error&) {
            compress(rowAt, width, parts[i], i == count - 1);  // no thread to be had: this one does it
        }
    }
    compress(rowAt, width, parts[0], count == 1);
    for (std::thread& helper : helpers) helper.join();

    std::vector<unsigned char> idat = {0x78, 0x01};  // deflate, 32 KB window, the quickest level
    uLong adler = adler32(0, nullptr, 0);
    for (const Band& band : parts) {
        if (!band.ok) return false;
        idat.insert(idat.end(), band.deflated.begin(), band.deflated.end());
        // The combination depends on order and on the raw length of the part being added, which is
        // why each band keeps its rawSize.
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.rawSize));
    }
    putBigEndian(idat, static_cast<uint32_t>(adler));
    if (idat.size() > 0x7fffffff) return false;  // past what one chunk can hold

    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.assign(signature, signature + 8);
    std::vector<unsigned char> header;
    putBigEndian(header, static_cast<uint32_t>(width));
    putBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
    putChunk(out, "IHDR", header.data(), header.size());
    putChunk(out, "IDAT", idat.data(), idat.size());
    putChunk(out, "IEND", nullptr, 0);
    return true;
}

}  // namespace host
