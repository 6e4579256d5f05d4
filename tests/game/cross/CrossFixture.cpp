#include "CrossFixture.h"

namespace cross_test {
namespace {

uint32_t crc32(const unsigned char* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
}

}  // namespace

std::string pictureClaiming(int width, int height) {
    std::string bytes = picture(2, 2);
    // After the 8-byte signature: the IHDR chunk's length (4), type (4), width, height, ..., CRC.
    putBigEndian(bytes, 16, static_cast<uint32_t>(width));
    putBigEndian(bytes, 20, static_cast<uint32_t>(height));
    putBigEndian(bytes, 29, crc32(reinterpret_cast<const unsigned char*>(bytes.data()) + 12, 17));
    return bytes;
}

}  // namespace cross_test
