#pragma once
// A carousel of menu items seen from the side: the items stand on a horizontal circle, the front
// one large and opaque. A sideways drag turns it, letting go snaps it to an item in the drag's
// direction, and a tap without a real drag activates the front item.
#include <vector>

#include "eng.h"

class RotateMenu : public eng::Layer {
public:
    static constexpr float DEFAULT_DURATION = 0.3f;  // of the snap; owners usually set their own
    static constexpr float TAP_SHARE = 1.0f / 6;     // of a step: a smaller drag is a tap

    static RotateMenu* create();
    bool init() override;
    ~RotateMenu() override;

    void addMenuItem(eng::MenuItem* item);
    float getAngle() const { return angle_; }
    void setAngle(float angle) { angle_ = angle; }
    float getUnitAngle() const { return unitAngle_; }
    void setUnitAngle(float angle) { unitAngle_ = angle; }
    void setIsEnable(bool enabled) { enabled_ = enabled; }
    void setAnimationDuration(float seconds) { duration_ = seconds; }
    float getAnimationDuration() const { return duration_; }
    void reset() { angle_ = 0; }
    eng::MenuItem* getCurrentItem() const;
    eng::MenuItem* getSelectedItem() const { return selected_.get(); }
    const std::vector<eng::RefPtr<eng::MenuItem>>& getItems() const { return items_; }
    void updatePosition();
    void updatePositionWithAnimation();
    void rectify(bool forward);
    float disToAngle(float distance) const;
    void actionEndCallBack(float dt);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    RotateMenu() = default;

private:
    float itemAngle(size_t index) const { return angle_ + static_cast<float>(index) * unitAngle_; }
    eng::Vec2 placeAt(float a) const;
    int zOrderAt(float a) const;

    bool enabled_ = true;
    float angle_ = 0;
    std::vector<eng::RefPtr<eng::MenuItem>> items_;
    float unitAngle_ = 0;  // 0 while there are no items
    eng::RefPtr<eng::MenuItem> selected_;
    float duration_ = DEFAULT_DURATION;
    eng::EventListenerTouchOneByOne* listener_ = nullptr;  // retained
};
