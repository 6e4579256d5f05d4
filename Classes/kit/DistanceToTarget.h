#pragma once
// Reports every frame how far its node has come towards a target rectangle: 0 where it started,
// 1 once its check point is inside.
#include "common/component/ZRComponent.h"

class DistanceToTarget : public ZRComponent {
    DYN_DECLARE_CLASS(DistanceToTarget)
public:
    virtual void updatePos(float elapsed);

    void setTargetRect(const eng::Rect& rect);
    void setCheckPoint(const eng::Vec2& point) { checkPoint_ = point; }
    void setTargetNode(eng::Node* node) { targetNode_ = node; }
    eng::Vec2 getTargetPos() const;
    void startUpdate();
    void pauseUpdate();
    void onRemove() override;

private:
    bool hasTarget() const { return targetNode_ || targetRect_.size.width > 0 || targetRect_.size.height > 0; }

    eng::Rect targetRect_;
    float firstDistance_ = -1;
    eng::Vec2 checkPoint_{0.5f, 0.5f};
    eng::Vec2 centre_;
    float cornerAngle_ = 0;
    eng::Node* targetNode_ = nullptr;  // not owned
};
