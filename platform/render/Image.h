#pragma once
// A picture in memory: straight-alpha RGBA8, rows top to bottom; PNG and JPEG in and out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/Ref.h"

namespace eng {

namespace codec {
struct Decoded;
}

class Image : public Ref {
public:
    enum class Format { Raw, PNG, JPEG };

    Image() = default;  // public: callers may construct and init by hand, then own one reference

    static Image* createWithImageFile(const std::string& path);
    static Image* createWithImageData(const unsigned char* data, size_t size);
    static Image* createWithRawData(const unsigned char* rgba, int width, int height);

    // A file path as given (no search paths); a missing or undecodable file fails with one log line.
    bool initWithImageFile(const std::string& path);
    // PNG or JPEG bytes, told apart by their signature. A picture wider or higher than maxSide is
    // refused from its header, before its pixels take any memory (for pictures from outside).
    bool initWithImageData(const unsigned char* data, size_t size);
    bool initWithImageData(const unsigned char* data, size_t size, int maxSide);
    bool isOverSideLimit() const { return overSide_; }  // the last decode was refused for its size
    bool initWithRawData(const unsigned char* rgba, int width, int height);
    // The create pattern's inits: a file, encoded bytes, raw pixels.
    bool init(const std::string& path) { return initWithImageFile(path); }
    bool init(const unsigned char* data, size_t size) { return initWithImageData(data, size); }
    bool init(const unsigned char* rgba, int width, int height) { return initWithRawData(rgba, width, height); }
    // Premultiplied pixels (as drawn) made straight; not autoreleased: one reference for the caller.
    static Image* newFromPremultiplied(std::vector<unsigned char> rgba, int width, int height);
    // The same from GL's rows (bottom first), turned top first when asked: one pass over the bytes.
    static Image* newFromPremultipliedRows(const unsigned char* rgba, int width, int height, bool turnRows);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const unsigned char* getData() const { return pixels_.data(); }
    unsigned char* getData() { return pixels_.data(); }
    size_t getDataLen() const { return pixels_.size(); }
    bool hasAlpha() const { return format_ != Format::JPEG; }
    Format getFileType() const { return format_; }
    Color4B getPixel(int x, int y) const;  // y counted from the top; transparent black outside

    // Format from the ending (".png", else JPEG for ".jpg"/".jpeg"); toRGB drops the alpha channel.
    bool saveToFile(const std::string& path, bool toRGB) const;
    bool savePNG(const std::string& path, bool withAlpha) const;
    bool saveJPEG(const std::string& path, int quality = 90) const;
    std::vector<unsigned char> encodePNG(bool withAlpha) const;  // empty on failure
    std::vector<unsigned char> encodeJPEG(int quality = 90) const;

private:
    bool decodeFrom(const unsigned char* data, size_t size, std::string& error, int maxSide);
    bool take(codec::Decoded& decoded, bool decodedWell);  // the decoder's picture, when it made one

    int width_ = 0, height_ = 0;
    Format format_ = Format::Raw;
    bool overSide_ = false;
    std::vector<unsigned char> pixels_;
};

}  // namespace eng
