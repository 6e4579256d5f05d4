#pragma once
// The kit's sprinkle node: six sprinkles a tap, and a call as each one lands.
#include "kit/SprinkleDropper.h"

class AddSprinkle : public SprinkleDropper {
public:
    using LandingCallback = std::function<void(eng::Sprite*)>;
    static constexpr int PER_TAP = 6;

    static AddSprinkle* create();
    AddSprinkle() : SprinkleDropper(PER_TAP) {}

    void setLandingCallback(LandingCallback callback) { landing_ = std::move(callback); }

protected:
    void landed(eng::Sprite* sprinkle) override {
        if (landing_) landing_(sprinkle);
    }
    bool hasLandingCall() const override { return true; }

private:
    LandingCallback landing_;
};
