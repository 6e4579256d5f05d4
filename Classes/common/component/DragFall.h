#pragma once
// The drag-and-pour component: the child drags a container; once its check point enters the
// target rectangle the container swings into its "pouring" pose from the scene's timeline (or,
// with gravity, waits for the child to tilt it there), then shows its pouring look, starts its
// particles and sound and raises "FallThingstartFall". The screen raises "FallThingfallEnd" on
// it when its own pour is over, which stops the particles and the sound.
#include <string>

#include "common/component/ZRComponent.h"
#include "common/helper/FrameStatus.h"

class MoveHideShade;
class TouchAccleRoteComponent;

class DragFall : public ZRComponent {
    DYN_DECLARE_CLASS(DragFall)
public:
    static const std::string fallingAnimation;  // "pouring"
    static inline const std::string POUR_END_ANIMATION = "pourEnd";

    ~DragFall() override;

    virtual FrameStatus* getFrameStatus() const { return frameStatus_.get(); }
    virtual void setFrameStatus(FrameStatus* status) { frameStatus_.reset(status); }
    virtual float getMoveToTargetTime() const { return moveToTargetTime_; }
    virtual void setMoveToTargetTime(float seconds) { moveToTargetTime_ = seconds; }
    virtual bool getNeedGravity() const { return needGravity_; }
    virtual void setNeedGravity(bool need) { needGravity_ = need; }
    virtual bool getAutoRemoveFrameStatus() const { return autoRemoveFrameStatus_; }
    virtual void setAutoRemoveFrameStatus(bool autoRemove) { autoRemoveFrameStatus_ = autoRemove; }

    bool init() override;
    void onAdd() override;
    void onExit() override;

    void setTargetRect(const eng::Rect& rect);
    void setCheckPoint(const eng::Vec2& point);
    MoveHideShade* getMoveHideShade() const;
    void pouring();
    void showPouring();
    void hidePouring();
    void fallEnd();

private:
    void reachTarget(OperateListner* listener);
    void tiltToPour();
    void tiltReachedEnd(OperateListner* listener);

    eng::RefPtr<FrameStatus> frameStatus_;
    float moveToTargetTime_ = 0.4f;
    bool needGravity_ = false;
    bool autoRemoveFrameStatus_ = true;
    float pourRotation_ = 0;
};
