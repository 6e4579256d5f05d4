#pragma once
// A picture that owns its touch listener and reports began, moved, ended and cancelled touches
// through callbacks: the item of an icon list. The listener is made when the sprite's entering
// transition finishes and taken off the dispatcher when its exit starts, so an item that is not on
// screen hears nothing.
#include <functional>
#include <string>

#include "eng.h"

namespace QTP {

class EventSprite : public eng::Sprite {
public:
    using BeganCallback = std::function<bool(EventSprite*, int tag, eng::Touch*)>;
    using TouchCallback = std::function<void(EventSprite*, int tag, eng::Touch*)>;
    using MoveBackCallback = std::function<void(EventSprite*)>;

    // Null when the picture cannot be loaded.
    static EventSprite* create(const std::string& path);
    static EventSprite* createWithTex(eng::Texture2D* texture);
    static EventSprite* createWithSpriteFrame(eng::SpriteFrame* frame);
    // A texture of its own that the cache does not keep.
    static EventSprite* createWithNoCache(const std::string& path);
    // No picture: holds the place of an item whose picture could not be loaded.
    static EventSprite* createBlank();
    ~EventSprite() override;

    virtual void setEnable(bool enabled);
    virtual bool isRequsetMove() { return false; }
    virtual void savePosition() {}
    virtual bool isContain(eng::Touch* touch);
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancle(eng::Touch* touch, eng::Event* event);
    virtual void createListner();

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    bool isEnable() const;  // false until the listener exists
    void setSwallowTouches(bool swallow);
    void setLockMove(bool lock) { lockMove_ = lock; }
    bool isLockMove() const { return lockMove_; }
    void setTouchProtity(int priority);
    void removeListener();
    void reAddListner();

    void setTouchBegan(BeganCallback callback) { began_ = std::move(callback); }
    void setTouchMoved(TouchCallback callback) { moved_ = std::move(callback); }
    void setTouchEnded(TouchCallback callback) { ended_ = std::move(callback); }
    void setTouchCancle(TouchCallback callback) { cancelled_ = std::move(callback); }
    void setMoveBackEnd(MoveBackCallback callback) { moveBackEnd_ = std::move(callback); }
    const MoveBackCallback& getMoveBackEnd() const { return moveBackEnd_; }

    EventSprite() = default;

protected:
    static eng::Texture2D* loadUncached(const std::string& path);  // autoreleased, null on failure

    BeganCallback began_;
    TouchCallback moved_, ended_, cancelled_;
    MoveBackCallback moveBackEnd_;
    eng::EventListenerTouchOneByOne* listener_ = nullptr;  // retained
    bool swallow_ = false;
    bool enabled_ = true;
    bool lockMove_ = false;
};

}  // namespace QTP
