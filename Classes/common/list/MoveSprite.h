#pragma once
// A list item the child can drag out of its list. Let go where it may not stay, it glides back to
// where the drag started in 0.2 s; a limit shape (in world points) says where it may stay.
#include "common/component/ZRPolygon.h"
#include "common/list/EventSprite.h"

namespace QTP {

enum MoveSpriteType {
    kMoveBackOutside = 0,  // released outside the limit: glides back
    kMoveFree = 1,         // released anywhere: a plain end of touch
    kMoveInside = 2,       // may not leave the limit at all
};

class MoveSprite : public EventSprite {
public:
    static constexpr float MOVE_BACK_SECONDS = 0.2f;
    static constexpr int TOP_Z_ORDER = 500;

    static MoveSprite* create();
    static MoveSprite* create(const std::string& path);
    static MoveSprite* createWithSpriteFrame(eng::SpriteFrame* frame);
    static MoveSprite* createWithNoCache(const std::string& path);
    ~MoveSprite() override;

    virtual ZRPolygon* getRect() const { return limit_; }
    virtual void setRect(ZRPolygon* shape);
    virtual bool isInLimitRect();
    virtual void moveBack();
    virtual void backEnd();

    bool isRequsetMove() override { return !lockMove_; }
    void savePosition() override { origin_ = getPosition(); }
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancle(eng::Touch* touch, eng::Event* event) override;

    eng::Vec2 getCheckPointInPoints() { return getCheckPointInPoints(getPosition()); }
    eng::Vec2 getCheckPointInPoints(const eng::Vec2& position);
    void setPositionWithTarget(const eng::Vec2& world);
    void setOrnPoint(const eng::Vec2& origin) { origin_ = origin; }
    const eng::Vec2& getOrnPoint() const { return origin_; }
    void setMoveType(int type) { moveType_ = static_cast<MoveSpriteType>(type); }
    void setTargetAnPoint(const eng::Vec2& normalized) { checkPoint_ = normalized; }
    void setBrintToTop(bool top) { bringToTop_ = top; }
    bool isReady() const { return ready_; }

    MoveSprite() = default;

private:
    void glide(float dt);
    eng::Vec2 checkPointOffset() const;  // from the position, in the parent's space

    ZRPolygon* limit_ = nullptr;  // retained
    eng::Vec2 origin_;
    eng::Vec2 lastPoint_;
    MoveSpriteType moveType_ = kMoveFree;
    eng::Vec2 checkPoint_{0.5f, 0.5f};
    bool bringToTop_ = true;
    bool zOrderSaved_ = false;
    int savedZOrder_ = 0;
    bool ready_ = true;
    eng::Vec2 backDelta_;
    float backElapsed_ = 0;
};

}  // namespace QTP
