#pragma once
// What the kit's and the hamburger module's sprinkle nodes share: a tap above or over the food
// drops a handful of sprinkles from the finger onto the food's silhouette, each landing at its
// own height; they fall in waves of four.
#include <functional>
#include <string>
#include <vector>

#include "eng.h"

class SprinkleDropper : public eng::Node {
public:
    using TapCallback = std::function<void(eng::Touch*)>;

    static constexpr int SIDE_MARGIN_LEFT = 10, SIDE_MARGIN_RIGHT = 12;  // columns kept clear of the edges
    static constexpr float WAVE_DELAY = 0.15f;                           // between waves of four
    static constexpr float FALL_TIME = 0.6f;

    ~SprinkleDropper() override;
    void onEnter() override;

    void setEnable(bool enabled);
    bool isEnable() const { return enabled_; }
    void setSwallowTouches(bool swallow);
    void setSprinklePath(const std::vector<std::string>& paths) { paths_ = paths; }
    const std::vector<std::string>& getSprinklePath() const { return paths_; }
    void setTapCallback(TapCallback callback) { tap_ = std::move(callback); }
    // Captures the parent's silhouette over an area of that size, centred in the parent.
    void caculatePos(eng::Size size);
    void caculatePos();  // the parent's content size
    const std::vector<int>& getTopList() const { return top_; }
    const std::vector<int>& getBottomList() const { return bottom_; }

    bool touchBegan(eng::Touch* touch, eng::Event* event);
    void touchEnded(eng::Touch* touch, eng::Event* event);

protected:
    explicit SprinkleDropper(int perTap) : perTap_(perTap) {}
    // Runs when a sprinkle has landed; the kit's node hands it to its owner.
    virtual void landed(eng::Sprite* /*sprinkle*/) {}
    virtual bool hasLandingCall() const { return false; }

private:
    bool inTapArea(eng::Vec2 inParent) const;
    void drop(eng::Vec2 inParent);
    eng::Sprite* makeSprinkle() const;

    const int perTap_;
    bool enabled_ = true;
    bool swallow_ = false;
    eng::EventListenerTouchOneByOne* listener_ = nullptr;  // retained
    std::vector<std::string> paths_;
    std::vector<int> top_, bottom_;
    eng::Size area_;
    TapCallback tap_;
};
