#pragma once
// A picture ready to draw: premultiplied RGBA8 texels, rows top to bottom, one point per pixel.
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/Ref.h"
#include "render/GLConstants.h"

namespace eng {

class Image;

class Texture2D : public Ref {
public:
    enum class PixelFormat { RGBA8888, RGB888, RGBA4444, RGB565, A8, I8, AI88, AUTO };
    struct TexParams {
        GLenum minFilter = GL_LINEAR, magFilter = GL_LINEAR, wrapS = GL_CLAMP_TO_EDGE, wrapT = GL_CLAMP_TO_EDGE;
        bool operator==(const TexParams&) const = default;
    };

    Texture2D();  // public: callers may construct, init and autorelease by hand
    static Texture2D* createWithImage(Image* image);
    static Texture2D* createWithSize(int width, int height);  // transparent

    bool initWithImage(Image* image);  // premultiplies the image's straight alpha
    bool initWithSize(int width, int height);
    bool initWithPremultipliedData(const unsigned char* rgba, int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    Size getContentSizeInPixels() const { return getContentSize(); }
    bool hasPremultipliedAlpha() const { return true; }
    PixelFormat getPixelFormat() const { return PixelFormat::RGBA8888; }

    const unsigned char* getData() const { return texels_.data(); }
    unsigned char* getData() { return texels_.data(); }
    Color4B getTexel(int x, int y) const;  // premultiplied; y from the top; transparent outside
    Image* newImage() const;               // straight alpha, one reference owned by the caller

    // A unique id per texture, as a GL name would be; the cache key (full path) when cached.
    GLuint getName() const { return name_; }
    const std::string& getPath() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }

    // Recorded only: drawing always takes the nearest texel.
    void setTexParameters(const TexParams& params) { params_ = params; }
    const TexParams& getTexParameters() const { return params_; }
    void setAntiAliasTexParameters() { params_.minFilter = params_.magFilter = GL_LINEAR; }
    void setAliasTexParameters() { params_.minFilter = params_.magFilter = GL_NEAREST; }

private:
    int width_ = 0, height_ = 0;
    std::vector<unsigned char> texels_;
    GLuint name_;
    std::string path_;
    TexParams params_;
};

}  // namespace eng
