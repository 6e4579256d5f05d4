/*
 * Puts a ScribbleShape in as the painter before the base init, and later calls reach it through an
 * unchecked static_cast, so painter_ must stay a ScribbleShape.
 */
#include "kit/scribble/ScribbleShapeNode.h"

ScribbleShapeNode* ScribbleShapeNode::create(eng::Size size) { return eng::create<ScribbleShapeNode>(size); }

bool ScribbleShapeNode::init(eng::Size size) {
    ScribbleShape* painter = ScribbleShape::create(eng::Sprite::create());
    if (!painter) return false;
    setScribble(painter);
    return ScribbleNode::init(size);
}

void ScribbleShapeNode::setShape(const std::string& path) {
    setShape(path, {canvasSize_.width / 2, canvasSize_.height / 2});
}

void ScribbleShapeNode::setShape(const std::string& path, eng::Vec2 position) {
    eng::Sprite* shape = eng::Sprite::create(path);
    // A picture that can't be created leaves the shape set before in place.
    if (!shape) return;
    shape->setPosition(position);
    getShapePainter()->setShape(shape);
}

void ScribbleShapeNode::useTargetColor(const eng::Color4B& colour) { getShapePainter()->setTarget(colour); }
