/*
 * Paints tinted, scaled brush sprites straight into the canvas. The base class passes its stroke
 * points to the function set in init, while paint(world) stamps one point directly; both end in
 * the same stamping loop.
 */
#include "kit/scribble/ScribbleSauce.h"

#include "kit/scribble/Scribble.h"

ScribbleSauce* ScribbleSauce::create(eng::Size size) { return eng::create<ScribbleSauce>(size); }

ScribbleSauce::~ScribbleSauce() {
    if (texture_) texture_->release();
}

bool ScribbleSauce::init(eng::Size size) {
    if (!BrushStrokeNode::init(size)) return false;
    setPainting(true);  // it has no switch of its own: it always paints
    // Reads texture_ at each call, so a brush set later applies without setting the function
    // again.
    setPaintFunction([this](const std::vector<eng::Vec2>& points) { paint(getCanvas(), points, texture_); });
    return true;
}

void ScribbleSauce::setBrush(eng::Sprite* brush) {
    BrushStrokeNode::setBrush(brush);
    eng::Texture2D* texture = brush ? brush->getTexture() : nullptr;
    // Retained before the old one is released, as both may be the same texture. A null brush
    // clears it, and painting then does nothing.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void ScribbleSauce::setBrush(eng::Texture2D* texture) {
    setBrush(texture ? eng::Sprite::createWithTexture(texture) : nullptr);
}

void ScribbleSauce::paint(eng::Vec2 world) { paint(getCanvas(), {world}, texture_); }

void ScribbleSauce::paint(eng::RenderTexture* canvas, const std::vector<eng::Vec2>& points, eng::Texture2D* texture) {
    if (!canvas || !texture) return;
    for (const eng::Vec2& point : points) {
        eng::Sprite* stamp = eng::Sprite::createWithTexture(texture);
        stamp->setColor(getDrawColor());
        stamp->setScale(getBrushScale());
        stamp->setPosition(canvasPixelOf(canvas, point));
        canvas->begin();
        stamp->visit();
        canvas->end();
    }
    // One flush after the loop draws the stamps of the whole list.
    eng::Renderer::getInstance()->render();
}
