/*
 * Stamps a brush sprite into a render texture, with the target picture passed to the brush's
 * shader. init fixes the program name, installs the program and sets the blend; the setters then
 * write uniforms into the brush's program state. paint turns world points into canvas pixels and
 * hands them to paintPixels, which updates the per-stamp uniforms and draws one stamp at a time.
 */
#include "kit/scribble/Scribble.h"

#include <cstdio>

#include "kit/scribble/ScribbleShaders.h"
#include "kit/scribble/ScribbleUtil.h"

// The origin of the canvas node is the picture's middle: on a 200 x 100 picture it maps to (100,
// 50), and (-100, -50) in node space maps to (0, 0).
eng::Vec2 canvasPixelOf(const eng::RenderTexture* canvas, eng::Vec2 world) {
    const eng::Size size = canvas->getSprite() ? canvas->getSprite()->getContentSize() : eng::Size{};
    return canvas->convertToNodeSpace(world) + eng::Vec2{size.width / 2, size.height / 2};
}

Scribble* Scribble::create(eng::Sprite* brush) { return eng::create<Scribble>(brush); }

bool Scribble::init(eng::Sprite* brush) {
    if (!brush) return false;
    brush_ = brush;
    brush_->retain();
    char name[64];
    // The address keeps names distinct among living painters. The destructor removes the cached
    // program, so a later painter at the same address does not pick it up.
    std::snprintf(name, sizeof name, "kScribbleShaderName%p", static_cast<void*>(this));
    programName_ = name;
    // Called from init rather than a constructor, so that a subclass's override is the one that
    // runs.
    setBrushShader();
    applyBlend();
    return true;
}

Scribble::~Scribble() {
    eng::GLProgramCache::getInstance()->removeGLProgram(programName_);
    if (brush_) brush_->release();
    if (target_) target_->release();
}

bool Scribble::installProgram(const char* fragment) {
    eng::GLProgramCache* cache = eng::GLProgramCache::getInstance();
    eng::GLProgram* program = cache->getGLProgram(programName_);
    if (!program || program->getFragmentSource() != fragment) {
        program = ScribbleUtil::getInstance()->loadGLProgram(eng::GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT,
                                                             fragment, programName_);
        if (!program) return false;
    }
    eng::GLProgramState* current = state();
    // The state is replaced only when the program differs, so reinstalling the same text keeps the
    // other uniforms. The alpha tests and brush uniforms below are written in either case.
    if (!current || current->getGLProgram() != program) brush_->setGLProgramState(eng::GLProgramState::create(program));
    setBrushAlphaTestValue(0);
    setTargetAlphaTestValue(0);
    if (brush_->getTexture()) setBrush(brush_->getTexture());
    return true;
}

void Scribble::setBrushShader() {
    if (installProgram(scribble_shaders::ScribbleShader_frag)) setBrushSolid(true, 1.0f);
}

void Scribble::setBrushType(BrushType type) {
    type_ = type;
    applyBlend();
}

void Scribble::applyBlend() {
    switch (type_) {
        case eBrush:
            brush_->setBlendFunc(antiAliasing_ ? eng::BlendFunc::ALPHA_PREMULTIPLIED : eng::BlendFunc::DISABLE);
            break;
        case eBrushOver:
            brush_->setBlendFunc(eng::BlendFunc::ALPHA_PREMULTIPLIED);
            break;
        case eBrushBlend:
            brush_->setBlendFunc(eng::BlendFunc::ALPHA_NON_PREMULTIPLIED);
            break;
        case eBrushEraser:
            // The stamp adds no colour and the canvas is multiplied by its alpha: 0.25 keeps a
            // quarter, 1 keeps everything.
            brush_->setBlendFunc({GL_ZERO, GL_SRC_ALPHA});
            break;
        case eBrushClear:
            brush_->setBlendFunc({GL_ZERO, GL_ZERO});
            break;
    }
}

void Scribble::setTarget(eng::Sprite* target) {
    // A different sprite with the same texture is not adopted either, so cornerIn goes on using
    // the current sprite's position.
    if (target && target_ && target->getTexture() == target_->getTexture()) return;
    if (target) target->retain();
    if (target_) target_->release();
    target_ = target;
    eng::GLProgramState* s = state();
    if (!s || !target_ || !target_->getTexture()) return;
    s->setUniformTexture("s_texture_target", target_->getTexture());
    const eng::Size size = target_->getTexture()->getContentSize();
    s->setUniformVec2("v_texSize_target", {size.width, size.height});
}

void Scribble::setBrush(eng::Texture2D* texture) {
    if (!texture) return;
    brush_->setTexture(texture);
    const eng::Size size = texture->getContentSize();
    brush_->setTextureRect({0, 0, size.width, size.height});
    if (eng::GLProgramState* s = state()) {
        s->setUniformTexture("s_texture_brush", texture);
        s->setUniformVec2("v_texSize_brush", {size.width, size.height});
    }
}

void Scribble::setAntiAliasingBrush(bool on) {
    antiAliasing_ = on;
    if (eng::GLProgramState* s = state()) s->setUniformInt("anti_aliasing_brush", on ? 1 : 0);
    applyBlend();
}

void Scribble::setBrushSolid(bool solid, float rate) {
    if (eng::GLProgramState* s = state()) {
        s->setUniformInt("v_solid_brush", solid ? 1 : 0);
        s->setUniformFloat("v_solid_rate", rate);
    }
}

void Scribble::setBrushAlphaTestValue(float value) {
    if (eng::GLProgramState* s = state()) s->setUniformFloat("f_alpha_value_brush", value);
}

void Scribble::setTargetAlphaTestValue(float value) {
    if (eng::GLProgramState* s = state()) s->setUniformFloat("f_alpha_value_target", value);
}

// With a 200 x 100 picture at (100, 50) and a 20 x 20 brush at (50, 30), the brush's lower-left
// corner is (40, 20) in the picture, and the result is (40, 60) counted from the top. A brush
// overhanging the picture gives values outside it.
eng::Vec2 Scribble::cornerIn(const eng::Sprite* picture, eng::Vec2 inCanvas) const {
    const eng::Size brush = brush_->getContentSize();
    const eng::Size size = picture->getContentSize();
    const eng::Vec2 lowerLeft = inCanvas - picture->getPosition() + eng::Vec2{size.width / 2, size.height / 2} -
                                eng::Vec2{brush.width / 2, brush.height / 2};
    return {lowerLeft.x, size.height - lowerLeft.y - brush.height};
}

void Scribble::paint(eng::Sprite* target, eng::RenderTexture* canvas, const std::vector<eng::Vec2>& points) {
    if (!canvas) return;
    std::vector<eng::Vec2> pixels;
    pixels.reserve(points.size());
    for (const eng::Vec2& point : points) pixels.push_back(canvasPixelOf(canvas, point));
    paintPixels(target, canvas, pixels);
}

void Scribble::paintPixels(eng::Sprite* target, eng::RenderTexture* canvas, const std::vector<eng::Vec2>& pixels) {
    if (!canvas || !brush_->getTexture()) return;
    if (target) setTarget(target);
    eng::GLProgramState* s = state();
    const eng::Size size = canvas->getSprite()->getContentSize();
    const eng::Rect bounds{0, 0, size.width, size.height};
    for (const eng::Vec2& at : pixels) {
        // Only the stamp's centre is tested, so a stamp near the border may hang over it.
        if (!bounds.containsPoint(at)) continue;
        if (s && target_) s->setUniformVec2("v_texCoord_target", cornerIn(target_, at));
        prepareStamp(at);
        brush_->setPosition(at);
        canvas->begin();
        brush_->visit();
        canvas->end();
        // Drawn at once because the stamps share one program state: left in the queue, earlier
        // stamps would be drawn with the uniforms of the last.
        eng::Renderer::getInstance()->render();
    }
}
