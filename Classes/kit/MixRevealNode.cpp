/*
 * Reveals a picture from the bottom up by feeding heights, as fractions of the area, to a fragment
 * program. Each useTarget call either brings in a sprite with a new texture or raises the level of
 * the present one, and then stores the height and band width that the next call starts from.
 */
#include "kit/MixRevealNode.h"

#include <algorithm>

bool MixRevealNode::init(eng::Size size) {
    if (!Node::init()) return false;
    area_ = size;
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

eng::GLProgram* MixRevealNode::program() const {
    eng::GLProgramCache* cache = eng::GLProgramCache::getInstance();
    // Looked up by name first, so nodes with the same program name share one compiled program.
    if (eng::GLProgram* cached = cache->getGLProgram(programName_)) return cached;
    eng::GLProgram* made =
        eng::GLProgram::createWithByteArrays(eng::GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT, fragment_);
    cache->addGLProgram(made, programName_);
    return made;
}

void MixRevealNode::useTarget(const std::string& path, float height) {
    eng::Sprite* sprite = eng::Sprite::create(path);
    if (!sprite) return;
    sprite->setPosition(area_.width / 2, area_.height / 2);
    useTarget(sprite, height);
}

void MixRevealNode::useTarget(eng::Sprite* sprite, float height) {
    if (!sprite || area_.height <= 0) return;
    // Keeps the level from falling or passing the top: in an area 200 high at level 50, a request
    // for 30 gives 50 and one for 260 gives 200. The inner max keeps the upper bound from dropping
    // below the lower one, which std::clamp does not permit.
    const float h = std::clamp(height, currentHeight_, std::max(currentHeight_, area_.height));
    if (!target_ || target_->getTexture() != sprite->getTexture()) {
        target_ = sprite;
        if (!sprite->getParent()) addChild(sprite);
        eng::GLProgramState* state = sprite->getGLProgramState();
        if (!state || !state->hasUniform("downDistancef")) {
            eng::GLProgram* shader = program();
            if (!shader) return;
            sprite->setGLProgramState(eng::GLProgramState::create(shader));
            state = sprite->getGLProgramState();
        }
        upDistance_ = std::max(std::min(h - currentHeight_, changeDistance_) / area_.height, downDistance_);
        state->setUniformFloat("upDistancef", upDistance_);
        state->setUniformFloat("downDistancef", downDistance_);
        state->setUniformFloat("maxHeight", h / area_.height);
        state->setUniformFloat("minHeight", currentHeight_ / area_.height);
    } else if (eng::GLProgramState* state = target_->getGLProgramState()) {
        // With the same texture only the upper edge moves; minHeight stays where this picture came
        // in. Going from 50 to 60 with a change distance of 15 in an area of 200 gives 25 / 200 =
        // 0.125.
        upDistance_ = (h - currentHeight_ + changeDistance_) / area_.height;
        state->setUniformFloat("upDistancef", upDistance_);
        state->setUniformFloat("maxHeight", h / area_.height);
    }
    currentHeight_ = h;
    // The upper band just used becomes the lower band of the next picture.
    downDistance_ = upDistance_;
}
