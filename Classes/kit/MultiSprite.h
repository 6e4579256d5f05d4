#pragma once
// A picture the child moves with one finger and scales and turns with two. The scale stays within
// a smallest and a largest; the picture's position stays inside a move rectangle and a limit shape
// (both in its parent's space, when set); touches count only when they begin inside the focus
// rectangle (in world points), or on the picture when none is set.
#include <vector>

#include "common/component/ZRPolygon.h"
#include "eng.h"

namespace QTP {

class MultiSprite : public eng::Sprite {
public:
    static constexpr float DEFAULT_MIN_SCALE = 0.5f;
    static constexpr float DEFAULT_MAX_SCALE = 2.0f;

    static MultiSprite* create(const std::string& picture);  // null when it cannot be loaded
    ~MultiSprite() override;

    void setMinScale(float scale) { minScale_ = scale; }
    void setMaxScale(float scale) { maxScale_ = scale; }
    float getMinScale() const { return minScale_; }
    float getMaxScale() const { return maxScale_; }
    void setLimit(bool limit) { limit_ = limit; }  // whether the move rectangle and shape apply
    void setPolygon(ZRPolygon* shape);             // retained
    ZRPolygon* getPolygon() const { return polygon_; }
    void setMoveRect(const eng::Rect& rect) { moveRect_ = rect; }
    void setFocusrect(const eng::Rect& rect) { focusRect_ = rect; }
    // Where resetSprite puts the picture back; its position when first entered unless set.
    void setCenterPoint(const eng::Vec2& point);

    // One step of each gesture; a step that would break a limit is refused (false).
    bool move(const eng::Vec2& delta);
    bool scale(float factor);
    void rote(float degrees);
    void resetSprite();  // back at the centre point, scale 1, no turn

    size_t fingerCount() const { return fingers_.size(); }
    void onEnter() override;
    void onExit() override;

    MultiSprite() = default;

private:
    bool takes(const eng::Vec2& world) const;
    bool allowed(const eng::Vec2& position) const;
    bool began(eng::Touch* touch);
    void moved(eng::Touch* touch);
    void ended(eng::Touch* touch);

    struct Finger {
        eng::RefPtr<eng::Touch> touch;  // held: never read after it has gone
        eng::Vec2 last;                 // world points
    };
    std::vector<Finger> fingers_;  // the first two fingers on the picture
    float minScale_ = DEFAULT_MIN_SCALE, maxScale_ = DEFAULT_MAX_SCALE;
    bool limit_ = true;
    ZRPolygon* polygon_ = nullptr;  // retained
    eng::Rect moveRect_, focusRect_;
    eng::Vec2 centre_;
    bool centreSet_ = false;
    eng::EventListenerTouchOneByOne* listener_ = nullptr;  // retained while entered
};

}  // namespace QTP
