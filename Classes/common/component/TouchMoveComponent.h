#pragma once
// The drag component: the node follows the finger, rises above its siblings while dragged, and
// is tested against target shapes. The move type decides what targets do:
//   0 springs back to the start unless dropped with its check point in a target,
//   1 moves only while its check point (or check polygon) fits in a target,
//   2 reports the target under it while moving, 3 (the default) is a plain drag.
#include <optional>
#include <vector>

#include "common/component/TouchComponent.h"
#include "common/component/ZRPolygon.h"

using MoveComponentType = int;

class TouchMoveComponent : public TouchComponent {
    DYN_DECLARE_CLASS(TouchMoveComponent)
public:
    static const int backActionTag;  // the spring back to the start
    static constexpr int DRAG_Z_ORDER = 500;
    static constexpr float BACK_TIME = 0.2f;
    static constexpr float BACK_PERIOD = 0.3f;

    ~TouchMoveComponent() override;

    virtual bool getBrintTop() const { return bringTop_; }
    virtual void setBrintTop(bool bringTop) { bringTop_ = bringTop; }
    virtual MoveComponentType getMoveType() const { return moveType_; }
    virtual void setMoveType(MoveComponentType type) { moveType_ = type; }
    virtual ZRPolygon* getCheckPolygon() const { return checkPolygon_.get(); }
    virtual void setCheckPolygon(ZRPolygon* polygon) { checkPolygon_.reset(polygon); }
    virtual eng::Vec2 getCheckPoint() const { return checkPoint_; }
    virtual void setCheckPoint(const eng::Vec2& point) { checkPoint_ = point; }
    virtual eng::Vec2 getLocationPoint() const { return locationPoint_; }
    virtual void setLocationPoint(const eng::Vec2& point) { locationPoint_ = point; }
    // Where the check point would be, in world space, with the owner at that parent-space position.
    virtual eng::Vec2 getCheckPointInPoints(const eng::Vec2& position) const;
    virtual void backToStart();
    virtual void moveBackSchedle(float elapsed);
    virtual void checkTouchMove(float elapsed);
    virtual void bakeToStartEnd(float elapsed);

    bool isCotain(eng::Touch* touch) override;
    bool touchBeganLis(eng::Touch* touch, eng::Event* event) override;
    void touchMoveLis(eng::Touch* touch, eng::Event* event) override;
    void touchEndLis(eng::Touch* touch, eng::Event* event) override;
    void touchCanceLis(eng::Touch* touch, eng::Event* event) override;

    void setTargets(const std::vector<ZRPolygon*>& targets);
    void setTarget(ZRPolygon* target);
    void removeTargets(size_t index);
    void removeTargets(ZRPolygon* target);
    std::vector<ZRPolygon*> getTargets() const;
    int getTargetIndex(const eng::Vec2& world) const;  // the first target holding the point, else -1
    bool checkInlimit() const;
    void setOrnagnalPos(const eng::Vec2& position) { startPosition_ = position; }
    eng::Vec2 getOrnagnalPos() const { return startPosition_.value_or(eng::Vec2()); }
    int getOldZorder() const { return savedZOrder_.value_or(0); }
    bool isTouching() const { return touching_; }

protected:
    void reorderOwner(int zOrder);
    void restoreZOrder();
    int polygonTargetIndex(eng::Touch* touch) const;

    static inline const std::string kCheckTouchMove = "checkTouchMove";
    static inline const std::string kBackToStartEnd = "bakeToStartEnd";
    static inline const std::string kMoveBack = "moveBackSchedle";

    bool bringTop_ = true;
    MoveComponentType moveType_ = 3;
    eng::RefPtr<ZRPolygon> checkPolygon_;
    eng::Vec2 checkPoint_{0.5f, 0.5f};
    eng::Vec2 locationPoint_;
    std::optional<int> savedZOrder_;
    std::optional<eng::Vec2> startPosition_;
    bool touching_ = false;
    float returnTime_ = 0;
    std::vector<eng::RefPtr<ZRPolygon>> targets_;
    bool moved_ = false;
};
