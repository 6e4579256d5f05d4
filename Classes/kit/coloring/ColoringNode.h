#pragma once
// A colouring book page: a template whose regions have distinct colours, a canvas the colour goes
// into and the line art on top. A tap colours the template's region under the finger, flat or
// with a gradient across the region's bounds, through the colouring program.
#include <string>

#include "eng.h"

class ColoringNode : public eng::Node {
public:
    enum ColorModel { FLAT = 0, HORIZONTAL = 1, VERTICAL = 2, DIAGONAL = 3 };
    static const char* const Coloring_frag;

    static ColoringNode* create(const std::string& templatePath, const std::string& lineFramePath);
    static ColoringNode* create();  // no template or canvas yet
    ColoringNode() = default;       // public for the create pattern
    ~ColoringNode() override;
    bool init() override { return Node::init(); }
    virtual bool init(const std::string& templatePath, const std::string& lineFramePath);

    void setTemplate(eng::Sprite* sprite);  // its picture is read back as the template's pixels
    eng::Sprite* getTemplate() const { return template_; }
    eng::RenderTexture* getCanvas() const { return canvas_; }
    void initCanvas(eng::Size size);
    void initPattern(const std::string& path);  // the template from a picture
    // A 256 x 256 look-up of every region's bounds, at its colour's red and green: left, right,
    // bottom and top as fractions of the picture, in red, green, blue and alpha. Retained by the
    // caller's node; autoreleased.
    eng::Texture2D* getShapeBounds(eng::Image* image) const;
    void drawLineFrame();
    // False without a template, or when the template's colour under the point is one of its
    // four corners' (the outside of the line art).
    bool insideLineframe(eng::Vec2 world) const;
    // Colours the region under the point; false when nothing was coloured (no template, outside,
    // the region coloured last).
    bool coloring(eng::Vec2 world);
    void reset();
    void setBrushShader();
    void initRenderPara();
    void uploadRenderPara();

    void setStartColor(const eng::Color4B& colour) { start_ = colour; }
    void setEndColor(const eng::Color4B& colour) { end_ = colour; }
    void setColorModel(int model) { model_ = model; }
    void setNeedColoringBlackTarget(bool need) { colourBlack_ = need; }
    const eng::Color4B& getTouchedColor() const { return touched_; }

protected:
    void setLineFrame(const std::string& path);
    void setTemplateImage(eng::Sprite* sprite, eng::Image* pixels);  // takes the image's reference
    eng::Color4B templateColourAt(eng::Vec2 world) const;

    eng::Sprite* template_ = nullptr;       // retained, drawn into the canvas
    eng::Image* templateImage_ = nullptr;   // owned
    eng::Texture2D* bounds_ = nullptr;      // retained
    eng::RenderTexture* canvas_ = nullptr;  // a child
    eng::Sprite* lineFrame_ = nullptr;      // a child, on top
    std::string lineFramePath_;
    eng::Color4B touched_{0, 0, 0, 0};
    eng::Color4B start_{255, 255, 255, 255}, end_{255, 255, 255, 255};
    int model_ = FLAT;
    bool colourBlack_ = false;
};
