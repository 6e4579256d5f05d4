#pragma once
// Geometry and bookkeeping on scene nodes: where a node must stand to sit on another, the rect a
// node covers in the world, moving a node under another parent in place, clamping a drag, walking
// a tree, reading number lists from text, and making sprites from picture files.
#include <functional>
#include <string>
#include <vector>

#include "eng.h"

namespace eng {
class Image;
class Sprite;
}  // namespace eng

class NodalHelper {
public:
    NodalHelper() = delete;

    // The position, in node's parent space, that puts node's anchor on the point of other at that
    // fraction of its content; the default (0.5, 0.5) stands for other's own anchor point.
    static eng::Vec2 getLocationPosByOtherNode(eng::Node* node, eng::Node* other,
                                               const eng::Vec2& ratio = eng::Vec2(0.5f, 0.5f));
    static eng::Vec2 getNodeWordPos(eng::Node* node, const eng::Vec2& ratio);
    // The world point in node's parent space (world space for a node without a parent).
    static eng::Vec2 getNodePosLocation(eng::Node* node, const eng::Vec2& world);
    // Origin: the world point of the node's lower-left corner; size: content times its own scale only.
    static eng::Rect getNodeRectInWorld(eng::Node* node);
    static eng::Vec2 getNodeCenterLocal(eng::Node* node);
    static bool isPointInNode(eng::Node* node, const eng::Vec2& world);
    // Exact only for a centred, unscaled, unturned node.
    static eng::Vec2 change(eng::Node* node, const eng::Vec2& parentPoint);
    // Keeps the node's world position; its running actions and schedules go on.
    static void reAddNode(eng::Node* node, eng::Node* newParent);
    static void nodeMoveLimit(eng::Node* node, const eng::Vec2& min, const eng::Vec2& max);

    // Pre-order, depth first; each node's children are walked from a held snapshot, so the
    // function may add, move or remove nodes.
    static void visitAllNode(eng::Node* node, const std::function<void(eng::Node*)>& function);
    static eng::Node* findNode_if(eng::Node* node, const std::function<bool(eng::Node*)>& predicate);

    // Any separator character splits; empty pieces are skipped; an unreadable piece reads as 0.
    static std::vector<int> stringToInt(const std::string& text, const std::string& separators);
    static eng::Vec2 stringToPoint(const std::string& text, const std::string& separators);
    static eng::Rect stringToRect(const std::string& text, const std::string& separators);
    static std::vector<eng::Vec2> stringToPoints(const std::string& text);  // "x,y;x,y;..."

    static void AddNode(eng::Node* child, eng::Node* parent, const eng::Vec2& position, int zOrder, int tag);
    static eng::Sprite* AddSprite(const std::string& file, eng::Node* parent, int zOrder, int tag);
    static eng::Sprite* AddSpriteByFrame(const std::string& frameName, eng::Node* parent, int zOrder, int tag);
    // The sprite holds the only reference to its texture, which stays out of the texture cache.
    static eng::Sprite* spriteCreateWithNoCache(const std::string& file);
    static eng::Sprite* AddSpriteNoCache(const std::string& file, eng::Node* parent, int zOrder, int tag);
    // Menu items of two sprites of the picture; pressed, the second shows grey or at 1.1 times the
    // size. No disabled look. Null when the picture cannot be loaded.
    static eng::MenuItemSprite* menuItemSprite(const std::string& file);
    static eng::MenuItemSprite* menuItemScaleSprite(const std::string& file);
    static constexpr float PRESSED_SCALE = 1.1f;
    // The sprite becomes an invisible frame holding a clipped copy of itself, which it returns.
    static eng::Sprite* changeClip(eng::Node* node, eng::Sprite* stencil, float alphaThreshold);
    // The alpha of the node's rendering at a local point; exact for a node anchored at (0, 0).
    static uint8_t getPixelAt(const eng::Vec2& local, eng::Node* node);
    static void AddNodeAutoAdapte(eng::Node* child, eng::Node* parent, const eng::Vec2& position, int zOrder, int tag) {
    }
    static eng::Image* createByhsv(eng::Image* image, int h, int s, int v) { return nullptr; }
};
