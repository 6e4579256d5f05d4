#pragma once
// A liquid or a food that rises or sinks inside the outline of its container. The level node, a
// child of the container showing the full level, is hidden and replaced by a clipping node
// "clipNode" whose stencil and content are two sprites of the level's picture: moving the stencil
// up from one height below fills, moving the content down empties. The scene graph owns all three.
#include "eng.h"

struct FillContainer {
    static constexpr const char* clipName = "clipNode";
    static constexpr float alphaThreshold = 0.01f;
    static constexpr int clipZOrder = 10;
    static constexpr int contentZOrder = 5;

    // Empty (every member null), with a log line, when the container is missing or the level is
    // not a sprite with a picture.
    static FillContainer build(eng::Node* container, eng::Node* level);

    // The fill: puts the stencil one height below its place at once and returns the move back up
    // over `seconds`, for the caller to run on `stencil` (alone or in a sequence).
    eng::ActionInterval* rise(float seconds) const;
    // The emptying: the move of the content down by that share of its height over `seconds`, for
    // the caller to run on `content`.
    eng::ActionInterval* sink(float seconds, float share = 1.0f) const;

    float height() const;  // of the level's picture
    explicit operator bool() const { return clip != nullptr; }

    eng::ClippingNode* clip = nullptr;
    eng::Sprite* stencil = nullptr;
    eng::Sprite* content = nullptr;
};
