#pragma once
// Scale, rotation and skew of a node over time.
#include "scene/Node.h"
#include "time/Action.h"

namespace eng {

// Moves a pair of a node's values (x and y of its scale or skew) from their start by a delta the
// subclass chooses when it starts.
class PairAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;  // reads the start; the subclass then sets the delta
    void update(float t) override;

protected:
    bool init(float duration, float x, float y);
    virtual void read(float& x, float& y) const = 0;
    virtual void apply(float x, float y) = 0;
    float xAt(float t) const { return startX_ + deltaX_ * t; }
    float yAt(float t) const { return startY_ + deltaY_ * t; }
    float x_ = 0, y_ = 0;  // as given: the ends, the factors or the deltas
    float startX_ = 0, startY_ = 0, deltaX_ = 0, deltaY_ = 0;

private:
    friend class ActionTrack;
};

class ScaleAction : public PairAction {
protected:
    void read(float& x, float& y) const override;
    void apply(float x, float y) override {  // inline, as the frame's flat track takes it in
        target_->setScaleX(x);
        target_->setScaleY(y);
    }

private:
    friend class ActionTrack;
};

class ScaleTo : public ScaleAction {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    using PairAction::init;
    float getEndScaleX() const { return x_; }
    float getEndScaleY() const { return y_; }
    const char* kind() const override { return "ScaleTo"; }
    void startWithTarget(Node* target) override;
    ScaleTo* clone() const override;
};

class ScaleBy : public ScaleAction {
public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float factorX, float factorY);
    using PairAction::init;
    float getFactorX() const { return x_; }
    float getFactorY() const { return y_; }
    const char* kind() const override { return "ScaleBy"; }
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;  // none when a factor is 0
};

class RotateAction : public ActionInterval {
public:
    void update(float t) override;

protected:
    bool init(float duration, float angle);
    float angle_ = 0;  // as given, degrees clockwise
    float start_ = 0, delta_ = 0;
};

// Turns the short way: the delta from the start is brought into -180..180.
class RotateTo : public RotateAction {
public:
    static RotateTo* create(float duration, float angle);
    using RotateAction::init;
    float getEndAngle() const { return angle_; }
    const char* kind() const override { return "RotateTo"; }
    void startWithTarget(Node* target) override;
    RotateTo* clone() const override;
};

class RotateBy : public RotateAction {
public:
    static RotateBy* create(float duration, float angle);
    using RotateAction::init;
    float getAngle() const { return angle_; }
    const char* kind() const override { return "RotateBy"; }
    void startWithTarget(Node* target) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
};

class SkewAction : public PairAction {
protected:
    void read(float& x, float& y) const override;
    void apply(float x, float y) override;
};

class SkewTo : public SkewAction {
public:
    static SkewTo* create(float duration, float skewX, float skewY);
    using PairAction::init;
    float getEndSkewX() const { return x_; }
    float getEndSkewY() const { return y_; }
    const char* kind() const override { return "SkewTo"; }
    void startWithTarget(Node* target) override;
    SkewTo* clone() const override;
};

class SkewBy : public SkewAction {
public:
    static SkewBy* create(float duration, float deltaX, float deltaY);
    using PairAction::init;
    float getSkewX() const { return x_; }
    float getSkewY() const { return y_; }
    const char* kind() const override { return "SkewBy"; }
    void startWithTarget(Node* target) override;
    SkewBy* clone() const override;
    SkewBy* reverse() const override;
};

}  // namespace eng
