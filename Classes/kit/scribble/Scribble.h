#pragma once
// The painter of the finger-painting family: stamps a brush into a canvas through a program that
// shows the target picture wherever the brush lands.
#include <cstdint>
#include <string>
#include <vector>

#include "eng.h"

class Scribble : public eng::Ref {
public:
    Scribble() = default;  // public for the create pattern
    // Chooses the brush's blend function.
    enum BrushType : int32_t {
        eBrush = 0,        // replaces (or blends over, with the anti-aliasing brush)
        eBrushOver = 1,    // premultiplied over
        eBrushBlend = 2,   // straight-alpha over
        eBrushEraser = 3,  // keeps the canvas only as far as the stamp's alpha: erases where it is clear
        eBrushClear = 4,   // clears under the brush's geometry
    };

    static Scribble* create(eng::Sprite* brush);
    bool init(eng::Sprite* brush);
    ~Scribble() override;

    virtual void setBrushShader();
    virtual void setBrushType(BrushType type);
    virtual void setTarget(eng::Sprite* target);  // the same texture as the current target changes nothing
    virtual eng::Sprite* getTarget() const { return target_; }

    void setBrush(eng::Texture2D* texture);  // the whole picture becomes the stamp
    eng::Sprite* getBrush() const { return brush_; }
    BrushType getBrushType() const { return type_; }
    void setAntiAliasingBrush(bool on);
    bool isAntiAliasingBrush() const { return antiAliasing_; }
    void setBrushSolid(bool solid, float rate);
    void setBrushAlphaTestValue(float value);
    void setTargetAlphaTestValue(float value);
    const std::string& getProgramName() const { return programName_; }

    // Stamps the brush at each world point; points outside the canvas are skipped.
    void paint(eng::Sprite* target, eng::RenderTexture* canvas, const std::vector<eng::Vec2>& points);
    // The same with points in the canvas's pixels (its lower-left corner at 0, 0).
    void paintPixels(eng::Sprite* target, eng::RenderTexture* canvas, const std::vector<eng::Vec2>& pixels);

protected:
    // Builds this painter's program from the fragment text (one program per painter) and puts it on
    // the brush; false when GL refuses the text.
    bool installProgram(const char* fragment);
    eng::GLProgramState* state() const { return brush_ ? brush_->getGLProgramState() : nullptr; }
    // Per-stamp uniforms of a subclass, given the stamp's place in canvas pixels.
    virtual void prepareStamp(eng::Vec2 /*inCanvas*/) {}
    // The top-left corner of the brush, stamped at a canvas point, inside a picture placed in the
    // canvas (anchor in the middle), in that picture's pixels from its top row.
    eng::Vec2 cornerIn(const eng::Sprite* picture, eng::Vec2 inCanvas) const;
    void applyBlend();

    eng::Sprite* brush_ = nullptr;   // retained
    eng::Sprite* target_ = nullptr;  // retained
    BrushType type_ = eBrush;
    bool antiAliasing_ = false;
    std::string programName_;
};

// A world point in the pixels of a canvas whose picture is centred on its node's origin.
eng::Vec2 canvasPixelOf(const eng::RenderTexture* canvas, eng::Vec2 world);
