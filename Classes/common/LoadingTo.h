#pragma once
// Interval actions that move a loading bar's percent linearly: `LoadingTo` from whatever the bar
// shows when it starts, `LoadingFromTo` between two given percents. The target must be a loading bar.
#include "eng.h"

class LoadingTo : public eng::ActionInterval {
public:
    static LoadingTo* create(float duration, float percent);
    bool initWithDuration(float duration, float percent);
    bool init(float duration, float percent) { return initWithDuration(duration, percent); }
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;
    LoadingTo* clone() const override;
    LoadingTo* reverse() const override { return nullptr; }
    const char* kind() const override { return "LoadingTo"; }

    float getToPercent() const { return toPercent; }
    float getFromPercent() const { return fromPercent; }

protected:
    float toPercent = 0;
    float fromPercent = 0;
};

class LoadingFromTo : public eng::ActionInterval {
public:
    static LoadingFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool initWithDuration(float duration, float fromPercentage, float toPercentage);
    bool init(float duration, float fromPercentage, float toPercentage) {
        return initWithDuration(duration, fromPercentage, toPercentage);
    }
    void update(float t) override;
    LoadingFromTo* clone() const override;
    LoadingFromTo* reverse() const override;
    const char* kind() const override { return "LoadingFromTo"; }

    float getToPercent() const { return toPercent; }
    float getFromPercent() const { return fromPercent; }

protected:
    float toPercent = 0;
    float fromPercent = 0;
};
