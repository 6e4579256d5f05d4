#pragma once
// Small things every fries step does: numbered names and pictures, and points carried from one
// node's space into another's.
#include <cstdio>
#include <string>

#include "common/helper/NodalHelper.h"
#include "eng.h"

namespace french {

inline std::string numbered(const char* format, int index) {
    char text[96];
    std::snprintf(text, sizeof text, format, index);
    return text;
}

// A sprite shows the whole of that picture; any other node is left as it is.
inline void showPicture(eng::Node* node, const std::string& picture) {
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) sprite->setTexture(picture);
}

// Where `node` must stand (its parent's space) to sit on the middle of `other`'s content.
inline eng::Vec2 centreFor(eng::Node* node, eng::Node* other) {
    const eng::Size size = other->getContentSize();
    return NodalHelper::getNodePosLocation(node, other->convertToWorldSpace({size.width / 2, size.height / 2}));
}

// Forever: show, wait, hide, wait.
inline eng::Action* blinking(float seconds = 0.4f) {
    return eng::RepeatForever::create(eng::Sequence::create(eng::Show::create(), eng::DelayTime::create(seconds),
                                                            eng::Hide::create(), eng::DelayTime::create(seconds)));
}

}  // namespace french
