#pragma once
// A full-size overlay that catches touches inside its rectangle (half-dark by default) and calls
// back with its tag when a touch it took ends.
#include <functional>

#include "eng.h"

class EventLayer : public eng::LayerColor {
public:
    using TouchCallback = std::function<void(EventLayer* layer, int tag, eng::Touch* touch)>;
    static constexpr uint8_t SHADE_OPACITY = 125;

    ENG_CREATE_FUNC(EventLayer)
    bool init() override;
    ~EventLayer() override;

    virtual bool touchBegine(eng::Touch* touch, eng::Event* event);
    virtual void touchEnd(eng::Touch* touch, eng::Event* event);
    virtual void touchCancle(eng::Touch* touch, eng::Event* event) {}

    void setTouchCallback(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void setTouchEnable(bool enabled);
    void setSwallowTouche(bool swallow);
    bool isTouchEnable() const { return touchEnabled_; }
    bool isSwallowTouche() const { return swallowTouches_; }
    bool hasListener() const { return listener_ != nullptr; }

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

protected:
    EventLayer() = default;
    void removeListener();

    TouchCallback touchCallback_;
    eng::EventListenerTouchOneByOne* listener_ = nullptr;  // retained while registered
    bool touchEnabled_ = true;
    bool swallowTouches_ = true;
};
