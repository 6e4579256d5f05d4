#pragma once
// One finger moves the node, two fingers pinch it between a smallest and a largest scale. A pinch
// step that would pass a limit is dropped, not clamped. It raises no events.
#include <vector>

#include "common/component/TouchMoveComponent.h"

class TouchMoveScale : public TouchMoveComponent {
    DYN_DECLARE_CLASS(TouchMoveScale)
public:
    virtual float getMaxScale() const { return maxScale_; }
    virtual void setMaxScale(float scale) { maxScale_ = scale; }
    virtual float getMinScale() const { return minScale_; }
    virtual void setMinScale(float scale) { minScale_ = scale; }

    void move(const eng::Vec2& delta);
    void scale(float delta);

    bool touchBeganLis(eng::Touch* touch, eng::Event* event) override;
    void touchMoveLis(eng::Touch* touch, eng::Event* event) override;
    void touchEndLis(eng::Touch* touch, eng::Event* event) override;
    void touchCanceLis(eng::Touch* touch, eng::Event* event) override;
    void setEnabled(bool enabled) override;
    void onRemove() override;

    size_t trackedCount() const { return tracked_.size(); }

private:
    bool isTracked(const eng::Touch* touch) const;
    void release(eng::Touch* touch);

    std::vector<eng::RefPtr<eng::Touch>> tracked_;  // held: never read after the finger has gone
    eng::Vec2 lastPoint_;
    float lastDistance_ = 0;
    float maxScale_ = 1.2f;
    float minScale_ = 0.7f;
};
