#pragma once
// A node showing a texture piece: from a file (through the search paths and the texture cache), a
// sprite frame, a frame name of the frame cache, or a texture with a rectangle.
#include <string>

#include "render/BlendFunc.h"
#include "scene/Node.h"

namespace eng {

class GLProgramState;
class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    static Sprite* create();  // no picture: draws nothing until it gets one
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);  // null, with a log line, when absent

    bool init() override;
    bool initWithFile(const std::string& filename);
    bool initWithFile(const std::string& filename, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);
    // The create pattern's inits.
    bool init(Texture2D* texture, const Rect& rect, bool rotated) { return initWithTexture(texture, rect, rotated); }
    bool init(SpriteFrame* frame) { return initWithSpriteFrame(frame); }
    bool init(const std::string& filename) { return initWithFile(filename); }
    bool init(Texture2D* texture) { return initWithTexture(texture); }
    ~Sprite() override;

    // --- picture
    virtual void setTexture(Texture2D* texture);   // keeps the rectangle; a first texture shows whole
    void setTexture(const std::string& filename);  // the whole picture of the file
    Texture2D* getTexture() const { return texture_; }
    virtual void setTextureRect(const Rect& rect);  // untrimmed: the content size becomes the rect's
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    SpriteFrame* getSpriteFrame() const;  // a new frame of what is shown now (autoreleased)
    bool isFrameDisplayed(SpriteFrame* frame) const;
    const Vec2& getOffsetPosition() const { return offsetPosition_; }

    // --- look
    void setFlippedX(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool flipped);
    bool isFlippedY() const { return flippedY_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(RenderContext& context, const AffineTransform& transform) override;

protected:
    void updateOffset();

    Texture2D* texture_ = nullptr;  // retained
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 unflippedOffset_;  // of the trimmed rectangle's centre from the untrimmed centre
    Vec2 offsetPosition_;   // bottom-left of the drawn rectangle in the sprite's space
    bool flippedX_ = false, flippedY_ = false;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace eng
