#pragma once
// The game's coordinate system: the 960 x 640 design area scaled uniformly to fit the frame,
// widened on the longer side so the frame is filled without borders, and centred.
#include <vector>

#include "eng.h"

namespace eng {
class Node;
}

// Per axis: x reads 1, 2 and 4, y reads 1, 8 and 16; the first flag set decides.
enum BorderType {
    kBorderNone = 0,
    kBorderDesign = 1,  // relative to the centred design area
    kBorderLeft = 2,
    kBorderRight = 4,
    kBorderTop = 8,
    kBorderBottom = 16,
};

class RVVisibleRect {
public:
    // Recomputes everything from the GL view's frame and sets the engine's design resolution.
    // A zero frame or design size is refused with a log line and changes nothing.
    static void setupVisibleRect(float designWidth, float designHeight);

    static void setPosition(eng::Node* node, float x, float y, int xFlags, int yFlags);
    static void setPosition(eng::Node* node, const eng::Vec2& point, int xFlags, int yFlags);
    static eng::Vec2 getPosition(float x, float y, int xFlags, int yFlags);
    static void getPosition(std::vector<eng::Vec2>& points, int xFlags, int yFlags);
    static eng::Vec2 getPositionAdapted(const eng::Vec2& point, int xFlags, int yFlags);
    static void getPositionAdapted(std::vector<eng::Vec2>& points, int xFlags, int yFlags);
    static void setPositionAdapted(eng::Node* node, float x, float y, int xFlags, int yFlags);
    static void setPositionAdapted(eng::Node* node, const eng::Vec2& point, int xFlags, int yFlags);
    static eng::Rect getRectAdapted(float x, float y, float width, float height, int xFlags, int yFlags);
    static eng::Rect getRectAdapted(const eng::Rect& rect, int xFlags, int yFlags);
    static void getRectAdapted(std::vector<eng::Rect>& rects, int xFlags, int yFlags);

    static const eng::Size& getDesignSize() { return designSize; }
    static const eng::Size& getRealDesignSize() { return realDesignSize; }
    static const eng::Vec2& getDesignOffset() { return designOffset; }
    static float getRealDesignScale() { return realDesignScale; }
    static const eng::Size& getFrameSize() { return frameSize; }  // never written by the set-up
    static eng::Vec2 getDesignCenter();
    static eng::Vec2 getCenterOfScene();
    // Origin: the smallest position keeping the node inside the visible area; the size fields
    // hold the largest position, not an extent.
    static eng::Rect getMoveRect(eng::Node* node);

private:
    static eng::Size designSize;
    static eng::Size realDesignSize;
    static eng::Vec2 designOffset;
    static eng::Size frameSize;
    static float realDesignScale;
};
