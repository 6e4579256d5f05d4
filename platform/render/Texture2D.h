#pragma once
// A picture ready to draw: a GL texture of premultiplied RGBA8 texels, rows top to bottom as
// uploaded, one point per pixel. Without a GL context it keeps its size and draws nothing.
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
    ~Texture2D() override;
    static Texture2D* createWithImage(Image* image);
    static Texture2D* createWithSize(int width, int height);  // transparent
    static Texture2D* createWithPremultipliedData(const unsigned char* rgba, int width, int height);

    bool initWithImage(Image* image);  // premultiplies the image's straight alpha
    // RGB565: opaque, colours cut to 5, 6 and 5 bits; any other format is RGBA8888.
    bool initWithImage(Image* image, PixelFormat format);
    bool initWithSize(int width, int height, PixelFormat format = PixelFormat::RGBA8888);  // transparent
    bool initWithPremultipliedData(const unsigned char* rgba, int width, int height);
    bool init(Image* image) { return initWithImage(image); }
    bool init(Image* image, PixelFormat format) { return initWithImage(image, format); }
    bool init(int width, int height) { return initWithSize(width, height); }
    bool init(const unsigned char* rgba, int width, int height) { return initWithPremultipliedData(rgba, width, height); }

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    Size getContentSizeInPixels() const { return getContentSize(); }
    bool hasPremultipliedAlpha() const { return true; }
    PixelFormat getPixelFormat() const { return format_; }  // RGBA8888 unless made with another format

    // Read back from GL (pending draws first): premultiplied, rows in storage order. Transparent
    // without a GL context.
    std::vector<unsigned char> readTexels() const;
    Color4B getTexel(int x, int y) const;  // premultiplied; y from the first row; transparent outside
    Image* newImage() const;               // straight alpha, one reference owned by the caller

    GLuint getName() const { return name_; }  // the GL texture; 0 without a GL context
    const std::string& getPath() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }

    void setTexParameters(const TexParams& params);
    const TexParams& getTexParameters() const { return params_; }
    void setAntiAliasTexParameters();  // linear filtering
    void setAliasTexParameters();      // nearest filtering

private:
    bool upload(const unsigned char* texels, int width, int height, PixelFormat format = PixelFormat::RGBA8888,
                GLenum layout = GL_RGBA, GLenum type = GL_UNSIGNED_BYTE);
    void applyParameters() const;

    int width_ = 0, height_ = 0;
    GLuint name_ = 0;
    std::string path_;
    TexParams params_;
    PixelFormat format_ = PixelFormat::RGBA8888;
};

}  // namespace eng
