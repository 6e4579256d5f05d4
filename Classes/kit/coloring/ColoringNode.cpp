/*
 * Colours a region by drawing the whole template into the canvas with a shader that discards
 * pixels whose colour differs from the touched one. coloring reads that colour from
 * templateImage_, the copy of the pixels in memory, sends it with the brush settings to the shader
 * and renders at once. setTemplateImage has to run first: it replaces the sprite, its pixels and
 * the bounds look-up together, then attaches the program. Canvas and line art are children at
 * depths 0 and 1, so the lines stay visible over the colour.
 */
#include "kit/coloring/ColoringNode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "kit/scribble/ScribbleUtil.h"

// Texture coordinates run from the top row; the bounds' bottom and top count from the bottom.
const char* const ColoringNode::Coloring_frag = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D s_texture_shape;
uniform sampler2D s_texture_shape_bounds;
uniform vec4 v_touched_color;
uniform vec4 v_start_color;
uniform vec4 v_end_color;
uniform int i_color_model;
uniform vec2 v_texture_shape_size;
uniform int i_need_coloring_black_target;
void main() {
    vec4 shape = texture2D(s_texture_shape, v_texCoord);
    vec4 difference = abs(shape - v_touched_color);
    float limit = 1.0 / 255.0 + 0.0001;
    if (difference.r > limit || difference.g > limit || difference.b > limit || difference.a > limit) discard;
    if (i_need_coloring_black_target == 0 && v_touched_color.a > 0.0 && max(v_touched_color.r, max(v_touched_color.g, v_touched_color.b)) < limit)
        discard;
    vec4 colour = v_start_color;
    if (i_color_model != 0 && v_start_color != v_end_color) {
        vec2 key = (floor(v_touched_color.rg * 255.0 + 0.5) + 0.5) / 256.0;
        vec4 bounds = texture2D(s_texture_shape_bounds, key);
        vec2 at = vec2(v_texCoord.x, 1.0 - v_texCoord.y);
        vec2 extent = max(vec2(bounds.g - bounds.r, bounds.a - bounds.b), vec2(0.0001));
        vec2 across = (at - vec2(bounds.r, bounds.b)) / extent;
        float t = across.x;
        if (i_color_model == 2) t = across.y;
        if (i_color_model == 3) {
            vec2 pixels = extent * v_texture_shape_size;
            float longer = max(pixels.x, pixels.y);
            t = (across.x * pixels.x + across.y * pixels.y) / (2.0 * longer);
        }
        colour = v_start_color + (v_end_color - v_start_color) * clamp(t, 0.0, 1.0);
        colour.a = 1.0;
    }
    gl_FragColor = colour;
}
)";

namespace {
// Scales bytes to the 0 to 1 range of texture samples. The shader accepts a difference of just
// over 1/255 in a channel, so two regions need colours more than one level apart in some channel
// to be told apart.
eng::Vec4 toVec4(const eng::Color4B& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
}  // namespace

ColoringNode* ColoringNode::create(const std::string& templatePath, const std::string& lineFramePath) {
    return eng::create<ColoringNode>(templatePath, lineFramePath);
}

ColoringNode* ColoringNode::create() { return eng::create<ColoringNode>(); }

ColoringNode::~ColoringNode() {
    if (template_) template_->release();
    if (templateImage_) templateImage_->release();
    if (bounds_) bounds_->release();
}

bool ColoringNode::init(const std::string& templatePath, const std::string& lineFramePath) {
    if (!Node::init()) return false;
    initPattern(templatePath);
    if (!template_) return false;
    initCanvas(template_->getContentSize());
    setLineFrame(lineFramePath);
    return true;
}

void ColoringNode::initCanvas(eng::Size size) {
    // Colour already laid down goes with the old canvas. If creation fails, canvas_ is null and
    // coloring returns false.
    if (canvas_) canvas_->removeFromParent();
    canvas_ = eng::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!canvas_) return;
    setContentSize(size);
    canvas_->setPosition(size.width / 2, size.height / 2);
    addChild(canvas_, 0);
}

void ColoringNode::setLineFrame(const std::string& path) {
    lineFramePath_ = path;
    drawLineFrame();
}

void ColoringNode::drawLineFrame() {
    // Built afresh on each call, centred by the current content size, so the canvas has to be set
    // up before it. An empty path just removes the line art.
    if (lineFrame_) lineFrame_->removeFromParent();
    lineFrame_ = lineFramePath_.empty() ? nullptr : eng::Sprite::create(lineFramePath_);
    if (!lineFrame_) return;
    const eng::Size size = getContentSize();
    lineFrame_->setPosition(size.width / 2, size.height / 2);
    addChild(lineFrame_, 1);
}

void ColoringNode::initPattern(const std::string& path) {
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(path);
    if (!texture) return;
    setTemplate(eng::Sprite::createWithTexture(texture));
}

void ColoringNode::setTemplate(eng::Sprite* sprite) {
    if (!sprite) return;
    setTemplateImage(sprite, ScribbleUtil::getInstance()->getImage(sprite));
}

void ColoringNode::setTemplateImage(eng::Sprite* sprite, eng::Image* pixels) {
    // Retained before the old one is released, so passing the current template again does not
    // destroy it.
    sprite->retain();
    if (template_) template_->release();
    template_ = sprite;
    if (templateImage_) templateImage_->release();
    templateImage_ = pixels;
    if (bounds_) bounds_->release();
    bounds_ = templateImage_ ? getShapeBounds(templateImage_) : nullptr;
    if (bounds_) bounds_->retain();
    // A region's colour in the old template means nothing in the new one; left in place, it could
    // make coloring refuse the first tap.
    touched_ = {0, 0, 0, 0};
    setBrushShader();
}

eng::Texture2D* ColoringNode::getShapeBounds(eng::Image* image) const {
    if (!image) return nullptr;
    struct Box {
        int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;  // columns and rows from the top
    };
    // One box for each pair of red and green. Blue plays no part, so regions that differ in blue
    // alone share one box and one gradient extent.
    std::vector<Box> boxes(256 * 256);
    const int width = image->getWidth(), height = image->getHeight();
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            const eng::Color4B c = image->getPixel(x, row);
            // Fully transparent pixels belong to no region and would otherwise stretch the box of
            // their red and green.
            if (c.a == 0) continue;
            Box& box = boxes[static_cast<size_t>(c.g) * 256 + c.r];
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, row);
            box.bottom = std::max(box.bottom, row);
        }
    // A position as a byte: column 50 of 200 gives 63.75, stored as 64.
    const auto fraction = [](int value, int whole) {
        return static_cast<unsigned char>(std::lround(255.0 * std::clamp(value, 0, whole) / whole));
    };
    std::vector<unsigned char> texels(256 * 256 * 4, 0);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& box = boxes[i];
        // right still at -1 means that no pixel had this colour; its texel stays zero.
        if (box.right < 0) continue;
        unsigned char* t = &texels[i * 4];
        t[0] = fraction(box.left, width);
        // One past the last column, so that the box covers the whole of that pixel.
        t[1] = fraction(box.right + 1, width);
        // Turns rows from the top into heights from the bottom. In a height of 100, rows 20 to 39
        // give 60 and 80, stored as 153 and 204.
        t[2] = fraction(height - 1 - box.bottom, height);
        t[3] = fraction(height - box.top, height);
    }
    auto* texture = new eng::Texture2D();
    texture->initWithPremultipliedData(texels.data(), 256, 256);  // as they are: these are no colours
    // Neighbouring texels hold bounds of unrelated regions, so they must not be blended. The
    // shader samples at (level + 0.5) / 256, the middle of a texel.
    texture->setAliasTexParameters();
    texture->autorelease();
    return texture;
}

void ColoringNode::setBrushShader() {
    if (!template_) return;
    char name[64];
    // The page's address in the name gives it a cache entry of its own, found again when its
    // template changes.
    std::snprintf(name, sizeof name, "Coloring.frag%p", static_cast<void*>(this));
    eng::GLProgram* program = eng::GLProgramCache::getInstance()->getGLProgram(name);
    if (!program)
        program = ScribbleUtil::getInstance()->loadGLProgram(eng::GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT,
                                                             Coloring_frag, name);
    if (!program) return;
    // A new state has none of the uniforms yet, so initRenderPara has to follow.
    template_->setGLProgramState(eng::GLProgramState::create(program));
    initRenderPara();
}

void ColoringNode::initRenderPara() {
    eng::GLProgramState* state = template_ ? template_->getGLProgramState() : nullptr;
    if (!state) return;
    state->setUniformTexture("s_texture_shape", template_->getTexture());
    if (bounds_) state->setUniformTexture("s_texture_shape_bounds", bounds_);
    const eng::Size size = template_->getContentSize();
    state->setUniformVec2("v_texture_shape_size", {size.width, size.height});
    uploadRenderPara();
}

// The colour and model setters just store their values; they reach the shader here, which coloring
// calls before it draws.
void ColoringNode::uploadRenderPara() {
    eng::GLProgramState* state = template_ ? template_->getGLProgramState() : nullptr;
    if (!state) return;
    state->setUniformVec4("v_touched_color", toVec4(touched_));
    state->setUniformVec4("v_start_color", toVec4(start_));
    state->setUniformVec4("v_end_color", toVec4(end_));
    // For DIAGONAL the shader divides by twice the longer side. A square region runs the full
    // gradient, while one of 200 by 100 pixels ends at (200 + 100) / 400 = 0.75 of it.
    state->setUniformInt("i_color_model", model_);
    // With 0 the shader discards a visible black region, such as outlines, yet coloring still
    // records it as touched and returns true.
    state->setUniformInt("i_need_coloring_black_target", colourBlack_ ? 1 : 0);
}

eng::Color4B ColoringNode::templateColourAt(eng::Vec2 world) const {
    if (!templateImage_) return eng::Color4B::TRANSPARENT_BLACK;
    const eng::Vec2 local = convertToNodeSpace(world);
    const int x = static_cast<int>(std::floor(local.x));
    // Image rows run from the top, node space from the bottom, hence the flip.
    const int row = templateImage_->getHeight() - 1 - static_cast<int>(std::floor(local.y));
    return templateImage_->getPixel(x, row);
}

bool ColoringNode::insideLineframe(eng::Vec2 world) const {
    if (!template_ || !templateImage_) return false;
    const eng::Color4B c = templateColourAt(world);
    const int w = templateImage_->getWidth() - 1, h = templateImage_->getHeight() - 1;
    // Compares colours, not positions: an enclosed region that shares a corner's colour counts as
    // outside too.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{w, 0}, std::pair{0, h}, std::pair{w, h}})
        if (templateImage_->getPixel(x, y) == c) return false;
    return true;
}

bool ColoringNode::coloring(eng::Vec2 world) {
    if (!template_ || !templateImage_ || !canvas_) return false;
    const eng::Vec2 local = convertToNodeSpace(world);
    const eng::Size size = getContentSize();
    if (!eng::Rect{0, 0, size.width, size.height}.containsPoint(local)) return false;
    const eng::Color4B colour = templateColourAt(world);
    // Compares the template's colour alone, so a new brush colour does not reopen the region
    // coloured last. After a reset, touched_ is transparent black, and a tap on such a pixel is
    // refused as well.
    if (colour == touched_) return false;
    touched_ = colour;
    uploadRenderPara();
    template_->getTexture()->setAliasTexParameters();  // nearest, edges clamped: regions stay exact
    template_->setPosition(size.width / 2, size.height / 2);
    canvas_->begin();
    template_->visit();
    canvas_->end();
    // Carries out the queued drawing now, while the uniforms still hold this tap's values; a
    // second tap in the same frame would change them.
    eng::Renderer::getInstance()->render();
    return true;
}

void ColoringNode::reset() {
    // Forgetting the last region along with clearing the canvas lets that same region be coloured
    // again.
    touched_ = {0, 0, 0, 0};
    if (canvas_) canvas_->clear(0, 0, 0, 0);
}
