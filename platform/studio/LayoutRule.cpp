/*
 * Recomputes the size and position of child nodes from their parent's content size, following
 * rules attached to them as components. Size is settled before position, since margins are
 * measured from the node's edges. doLayout() places a child before descending into it, so
 * grandchildren are laid out against its new size.
 */
#include "studio/LayoutRule.h"

#include <algorithm>

#include "scene/Node.h"

namespace eng::studio {

LayoutRule* LayoutRule::create() { return eng::create<LayoutRule>(); }

bool LayoutRule::init() {
    setName(NAME);
    return true;
}

namespace {
// One axis: where the node's anchor goes for a margin from the low or the high edge.
float placeOnAxis(float position, float parentLength, float length, float anchor, float scale,
                  const std::optional<float>& lowMargin, const std::optional<float>& highMargin) {
    // The low margin wins when both are set. With length 100, anchor 0.5 and scale 1, a low margin
    // of 10 puts the anchor at 60; a high margin of 10 in a parent of 400 puts it at 340.
    if (lowMargin) return *lowMargin + anchor * length * scale;
    if (highMargin) return parentLength - *highMargin - (1 - anchor) * length * scale;
    return position;
}
}  // namespace

void LayoutRule::applyWithin(Node* node, const Size& parent) const {
    Size size = node->getContentSize();
    if (percentSize) size = {percentSize->x * parent.width, percentSize->y * parent.height};
    // Opposite margins override percentSize. Margins of 60 and 60 in a parent of 100 would give
    // -20, so the width stops at 0.
    if (left && right) size.width = std::max(0.0f, parent.width - *left - *right);
    if (bottom && top) size.height = std::max(0.0f, parent.height - *bottom - *top);
    if (!(size == node->getContentSize())) node->setContentSize(size);

    Vec2 position = node->getPosition();
    if (percentPosition) position = {percentPosition->x * parent.width, percentPosition->y * parent.height};
    // When the anchor is ignored, the position refers to the node's lower-left corner, which is
    // the same as an anchor of zero.
    Vec2 anchor = node->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : node->getAnchorPoint();
    position.x = placeOnAxis(position.x, parent.width, size.width, anchor.x, node->getScaleX(), left, right);
    position.y = placeOnAxis(position.y, parent.height, size.height, anchor.y, node->getScaleY(), bottom, top);
    node->setPosition(position);
}

void doLayout(Node* node) {
    if (!node) return;
    for (Node* child : node->getChildren()) {
        if (auto* rule = dynamic_cast<LayoutRule*>(child->getComponent(LayoutRule::NAME)))
            rule->applyWithin(child, node->getContentSize());
        doLayout(child);
    }
}

}  // namespace eng::studio
