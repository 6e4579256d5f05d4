#pragma once
// The scene file's relative placement of a node inside its parent: a percentage of the parent's
// size, or margins to its edges. doLayout applies it again when a parent's size changes (a
// scene file shown at the visible size of another screen).
#include <optional>

#include "core/Math.h"
#include "scene/Component.h"

namespace eng::studio {

class LayoutRule : public Component {
public:
    static constexpr const char* NAME = "StudioLayout";
    static LayoutRule* create();
    bool init() override;

    std::optional<Vec2> percentPosition;  // of the parent's width and height
    std::optional<Vec2> percentSize;
    std::optional<float> left, right, top, bottom;  // margins; opposite margins stretch the node

    void applyWithin(Node* node, const Size& parentSize) const;
};

// Lays out the children of `node` (all the way down) for its current content size.
void doLayout(Node* node);

}  // namespace eng::studio
