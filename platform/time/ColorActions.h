/*
 * Declares actions that bring a node's opacity or colour to a fixed value, or change its colour by
 * signed deltas. They take their settings at creation and their start value from the node when
 * they begin, so an action started again runs from whatever the node shows then.
 */
#pragma once
// Opacity and colour of a node over time.
#include <cstdint>

#include "core/Math.h"
#include "time/Action.h"

namespace eng {

// Keeps ActionInterval's reverse, which returns null, so a Sequence or Spawn holding a plain
// FadeTo has no reverse either.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    uint8_t getToOpacity() const { return to_; }
    const char* kind() const override { return "FadeTo"; }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    uint8_t from_ = 0, to_ = 0;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    const char* kind() const override { return "FadeIn"; }
    // Without this override a clone would be a plain FadeTo, and its reverse would be null.
    FadeIn* clone() const override { return create(duration_); }
    FadeTo* reverse() const override;  // a FadeOut
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    const char* kind() const override { return "FadeOut"; }
    FadeOut* clone() const override { return create(duration_); }
    FadeTo* reverse() const override;  // a FadeIn
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
        return create(duration, Color3B{red, green, blue});
    }
    bool init(float duration, const Color3B& color);
    const Color3B& getToColor() const { return to_; }
    const char* kind() const override { return "TintTo"; }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

private:
    // from_ has a meaning only after startWithTarget; a clone gets the duration and to_, not
    // from_.
    Color3B from_, to_;
};

class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    bool init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    int16_t getDeltaRed() const { return delta_[0]; }
    int16_t getDeltaGreen() const { return delta_[1]; }
    int16_t getDeltaBlue() const { return delta_[2]; }
    const char* kind() const override { return "TintBy"; }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;

private:
    // Signed 16 bits, since a channel can change by anything from -255 to 255, which uint8_t
    // cannot hold.
    int16_t delta_[3] = {0, 0, 0};
    Color3B from_;
};

}  // namespace eng
