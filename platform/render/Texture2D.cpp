/*
 * Owns one GL texture and its sampling parameters. The init methods bring their input to a layout
 * GL accepts, and upload stores the texels, then has applyParameters set the filters and wrapping.
 * Draws are batched elsewhere and sample the texture late, so the batch is flushed before the
 * texture is changed or deleted. RGBA texels are kept premultiplied, and newImage converts them
 * back.
 */
#include "render/Texture2D.h"

#include "core/Log.h"
#include "render/Image.h"
#include "render/detail/PixelMath.h"
#include "render/detail/DrawBatch.h"
#include "render/detail/FrameBuffer.h"
#include "render/detail/GLContext.h"

namespace eng {
namespace {

// These filters read smaller levels of the texture, which must exist before it is sampled;
// applyParameters generates them.
bool isMipmapFilter(GLenum filter) {
    return filter == GL_NEAREST_MIPMAP_NEAREST || filter == GL_LINEAR_MIPMAP_NEAREST ||
           filter == GL_NEAREST_MIPMAP_LINEAR || filter == GL_LINEAR_MIPMAP_LINEAR;
}

}  // namespace

Texture2D::Texture2D() = default;

Texture2D::~Texture2D() {
    if (!name_) return;
    gl::DrawBatch::get().flush();  // queued triangles still sample it
    glDeleteTextures(1, &name_);
}

Texture2D* Texture2D::createWithImage(Image* image) { return eng::create<Texture2D>(image); }

Texture2D* Texture2D::createWithSize(int width, int height) { return eng::create<Texture2D>(width, height); }

Texture2D* Texture2D::createWithPremultipliedData(const unsigned char* rgba, int width, int height) {
    return eng::create<Texture2D>(rgba, width, height);
}

bool Texture2D::initWithImage(Image* image) {
    if (!image) {
        logError("Texture2D: no image");
        return false;
    }
    // Works on a copy, so the caller's image keeps its straight alpha.
    std::vector<unsigned char> texels(image->getData(), image->getData() + image->getDataLen());
    pixel::premultiply(texels.data(), texels.size() / 4);
    return upload(texels.data(), image->getWidth(), image->getHeight());
}

bool Texture2D::initWithImage(Image* image, PixelFormat format) {
    // Only RGB565 gets its own path. Other formats are stored as RGBA8, and a null image goes
    // there too, to be logged.
    if (format != PixelFormat::RGB565 || !image) return initWithImage(image);
    const unsigned char* rgba = image->getData();
    const size_t count = static_cast<size_t>(image->getWidth()) * image->getHeight();
    std::vector<uint16_t> packed(count);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* p = rgba + i * 4;  // the alpha byte is dropped
        // Five bits of red, six of green, five of blue: (255, 128, 8) becomes 31, 32 and 1, packed
        // as 63488 + 1024 + 1 = 64513.
        packed[i] = static_cast<uint16_t>(((p[0] >> 3) << 11) | ((p[1] >> 2) << 5) | (p[2] >> 3));
    }
    return upload(reinterpret_cast<const unsigned char*>(packed.data()), image->getWidth(), image->getHeight(),
                  PixelFormat::RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5);
}

bool Texture2D::initWithSize(int width, int height, PixelFormat format) {
    // Zero is allowed and gives an empty texture; only negative sizes fail.
    if (width < 0 || height < 0) {
        logError("Texture2D: bad size %dx%d", width, height);
        return false;
    }
    // The formats GL ES 2 can draw into; the rest are kept as RGBA8.
    GLenum layout = GL_RGBA, type = GL_UNSIGNED_BYTE;
    switch (format) {
        case PixelFormat::RGB888:
            layout = GL_RGB;
            break;
        case PixelFormat::RGB565:
            layout = GL_RGB, type = GL_UNSIGNED_SHORT_5_6_5;
            break;
        case PixelFormat::RGBA4444:
            type = GL_UNSIGNED_SHORT_4_4_4_4;
            break;
        default:
            // The format itself is rewritten, so format_ records what is really stored.
            format = PixelFormat::RGBA8888;
            break;
    }
    // Zeros enough for any of these formats: a new texture is transparent.
    const std::vector<unsigned char> clear(static_cast<size_t>(width) * height * 4, 0);
    return upload(clear.data(), width, height, format, layout, type);
}

bool Texture2D::initWithPremultipliedData(const unsigned char* rgba, int width, int height) {
    // Null data gives a transparent texture of the requested size; a negative size is logged and
    // refused by initWithSize.
    if (!rgba || width < 0 || height < 0) return initWithSize(width, height);
    return upload(rgba, width, height);
}

bool Texture2D::upload(const unsigned char* texels, int width, int height, PixelFormat format, GLenum layout,
                       GLenum type) {
    format_ = format;
    width_ = width;
    height_ = height;
    // Without GL the size and format are still recorded and the call succeeds. name_ stays 0,
    // which makes applyParameters and the destructor do nothing.
    if (!gl::ready()) return true;
    // Draws queued so far must sample the old texels, not the ones about to replace them.
    gl::DrawBatch::get().flush();
    if (!name_) glGenTextures(1, &name_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name_);
    // Rows are packed without padding. A 3 pixel RGB565 row is 6 bytes, but GL's default alignment
    // of 4 would step 8 and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL ES 2 wants the internal format equal to the layout, hence layout is passed twice.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout), width, height, 0, layout, type,
                 width && height ? texels : nullptr);
    applyParameters();
    return true;
}

void Texture2D::applyParameters() const {
    if (!name_) return;
    // Filters and wrapping belong to the texture, so draws still queued would otherwise pick up
    // the new ones.
    gl::DrawBatch::get().flush();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(params_.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(params_.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(params_.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(params_.wrapT));
    // Runs after each upload as well, so the smaller levels always follow the current texels. An
    // empty texture has none to build.
    if (isMipmapFilter(params_.minFilter) && width_ > 0 && height_ > 0) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture2D::setTexParameters(const TexParams& params) {
    params_ = params;
    applyParameters();
}

void Texture2D::setAntiAliasTexParameters() {
    // Whether mipmaps are used is kept; only the filtering within a level changes. A plain filter
    // becomes GL_LINEAR, a mipmap one GL_LINEAR_MIPMAP_NEAREST.
    params_.minFilter = isMipmapFilter(params_.minFilter) ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
    params_.magFilter = GL_LINEAR;
    applyParameters();
}

void Texture2D::setAliasTexParameters() {
    // Mirrors setAntiAliasTexParameters, with nearest-texel sampling in place of linear.
    params_.minFilter = isMipmapFilter(params_.minFilter) ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    params_.magFilter = GL_NEAREST;
    applyParameters();
}

std::vector<unsigned char> Texture2D::readTexels() const { return gl::readTexture(name_, width_, height_); }

Color4B Texture2D::getTexel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B::TRANSPARENT_BLACK;
    // Reads the whole texture back for one texel; to look at many, call readTexels once and index
    // it the same way. At width 10, texel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::vector<unsigned char> texels = readTexels();
    const unsigned char* p = &texels[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Undoing the premultiplication cannot restore colour where alpha is 0, so an image uploaded and
// read back may differ there.
Image* Texture2D::newImage() const { return Image::newFromPremultiplied(readTexels(), width_, height_); }

}  // namespace eng
