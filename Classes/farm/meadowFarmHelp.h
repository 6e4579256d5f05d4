#pragma once
// Small things every part of the vegetable farm does: numbered node names and points carried from
// one node's space into another's.
#include <cstdio>
#include <string>

#include "eng.h"

namespace farm {

// A sprite shows the whole of that picture; any other node is left as it is.
inline void showPicture(eng::Node* node, const std::string& picture) {
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) sprite->setTexture(picture);
}

inline std::string numbered(const char* format, int index) {
    char name[64];
    std::snprintf(name, sizeof name, format, index);
    return name;
}

inline std::string numbered(const std::string& prefix, int index) { return prefix + std::to_string(index); }

inline eng::Vec2 middleOf(const eng::Node* node) {
    return {node->getContentSize().width / 2, node->getContentSize().height / 2};
}

// A point of `from`'s own space, in `space`'s own space.
inline eng::Vec2 pointIn(const eng::Node* from, const eng::Vec2& local, const eng::Node* space) {
    return space->convertToNodeSpace(from->convertToWorldSpace(local));
}

// A point of `from`'s own space, where `node` must stand (its parent's space) to be on it.
inline eng::Vec2 placeFor(const eng::Node* node, const eng::Node* from, const eng::Vec2& local) {
    const eng::Vec2 world = from->convertToWorldSpace(local);
    return node->getParent() ? node->getParent()->convertToNodeSpace(world) : world;
}

}  // namespace farm
