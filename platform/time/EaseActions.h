/*
 * Bends the time an interval action sees: update runs t through a curve and passes the result to
 * the inner action. ActionEase holds the inner action, the parameter and a pointer to the curve
 * function; CurveEase fills them in make, which its create, clone and reverse go through. The
 * curve structs, written out by a macro, tell CurveEase the kind string, what parameter to ask for
 * and which curve to reverse with.
 */
#pragma once
// Eases: each wraps an inner interval action (a whole Sequence may be one) and bends its time.
// Every ease is a CurveEase<curve>; the names game code uses are the aliases at the end.
#include <type_traits>

#include "core/Ref.h"
#include "time/Action.h"
#include "time/Easing.h"

namespace eng {

// The part of an ease that does not depend on its curve, so code can handle eases of different
// curves through one type.
class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    ActionInterval* getInnerAction() const { return inner_.get(); }
    float getParameter() const { return parameter_; }  // the rate or the period; 0 for eases without one
    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;

protected:
    RefPtr<ActionInterval> inner_;
    float parameter_ = 0;
    // A plain function pointer lets code that holds only an ActionEase evaluate the curve without
    // knowing its type.
    float (*curve_)(float t, float parameter) = nullptr;  // set only by CurveEase, which is final

private:
    // ActionTrack may read inner_, parameter_ and curve_ directly, so a change to their meaning
    // reaches beyond the eases.
    friend class ActionTrack;
};

// Decides which create overloads a curve gets: None takes the inner action alone, Rate insists on
// a value, Period accepts either form.
enum class EaseParameter { None, Rate, Period };

namespace curves {
struct In;
struct Out;
}  // namespace curves

template <class Curve>
class CurveEase final : public ActionEase {
public:
    static CurveEase* create(ActionInterval* inner) requires(Curve::parameter != EaseParameter::Rate) {
        return make(inner, Curve::defaultParameter);
    }
    static CurveEase* create(ActionInterval* inner, float parameter) requires(Curve::parameter != EaseParameter::None) {
        return make(inner, parameter);
    }

    const char* kind() const override { return Curve::kind; }
    void update(float t) override {
        // The curve's value is not clamped: a back-in ease at t 0.5 gives the inner action about
        // -0.088, so that action must cope with times outside 0 to 1.
        if (inner_) inner_->update(curve_(t, parameter_));
    }
    // The inner action is cloned too, so the copy runs on its own state; a null inner makes make
    // refuse and the result is null.
    CurveEase* clone() const override { return make(inner_ ? inner_->clone() : nullptr, parameter_); }
    // Reverses the inner action and eases it with the curve's partner. SineIn pairs with SineOut
    // because 1 - sineOut(t) equals sineIn(1 - t). Null when the inner action has no reverse, as
    // with a MoveTo.
    ActionEase* reverse() const override {
        ActionInterval* reversed = inner_ ? inner_->reverse() : nullptr;
        if (!reversed) return nullptr;
        // Easing in or out by 1/rate makes the reverse retrace the same path.
        constexpr bool invertRate = std::is_same_v<Curve, curves::In> || std::is_same_v<Curve, curves::Out>;
        // In and Out name themselves as partner and change the rate instead: rate 2 becomes 0.5.
        // The other curves pass their parameter on as it is.
        return CurveEase<typename Curve::Reverse>::make(reversed, invertRate ? 1 / parameter_ : parameter_);
    }

private:
    // CurveEase of another curve is a separate class, so reverse needs this to reach its private
    // make.
    template <class>
    friend class CurveEase;
    static CurveEase* make(ActionInterval* inner, float parameter) {
        auto* ease = new (std::nothrow) CurveEase();
        if (ease && ease->initWithAction(inner)) {
            ease->parameter_ = parameter;
            // Set before the ease is handed out, as update calls through the pointer without a
            // check.
            ease->curve_ = &Curve::at;
            ease->autorelease();
            return ease;
        }
        // Reached when the allocation or the init failed; deleting null does nothing.
        delete ease;
        return nullptr;
    }
};

namespace curves {

// One curve: its kind, its parameter and default, the curve its reverse uses, and its formula.
#define ENG_EASE_CURVE(Name, Reversed, Parameter, Default, Formula)            \
    struct Reversed;                                                           \
    struct Name {                                                              \
        static constexpr const char* kind = "Ease" #Name;                      \
        static constexpr EaseParameter parameter = EaseParameter::Parameter;   \
        static constexpr float defaultParameter = Default;                     \
        using Reverse = Reversed;                                              \
        static float at(float t, [[maybe_unused]] float p) { return Formula; } \
    };

// The 0 given as default for the three rate curves is not used, since their create demands a rate.
// The macro declares the partner first, so SineIn can name SineOut before that struct is defined.
ENG_EASE_CURVE(In, In, Rate, 0, easing::easeIn(t, p))
ENG_EASE_CURVE(Out, Out, Rate, 0, easing::easeOut(t, p))
ENG_EASE_CURVE(InOut, InOut, Rate, 0, easing::easeInOut(t, p))
ENG_EASE_CURVE(SineIn, SineOut, None, 0, easing::sineIn(t))
ENG_EASE_CURVE(SineOut, SineIn, None, 0, easing::sineOut(t))
ENG_EASE_CURVE(SineInOut, SineInOut, None, 0, easing::sineInOut(t))
ENG_EASE_CURVE(ExponentialIn, ExponentialOut, None, 0, easing::exponentialIn(t))
ENG_EASE_CURVE(ExponentialOut, ExponentialIn, None, 0, easing::exponentialOut(t))
ENG_EASE_CURVE(ExponentialInOut, ExponentialInOut, None, 0, easing::exponentialInOut(t))
ENG_EASE_CURVE(BackIn, BackOut, None, 0, easing::backIn(t))
ENG_EASE_CURVE(BackOut, BackIn, None, 0, easing::backOut(t))
ENG_EASE_CURVE(BackInOut, BackInOut, None, 0, easing::backInOut(t))
ENG_EASE_CURVE(BounceIn, BounceOut, None, 0, easing::bounceIn(t))
ENG_EASE_CURVE(BounceOut, BounceIn, None, 0, easing::bounceOut(t))
ENG_EASE_CURVE(BounceInOut, BounceInOut, None, 0, easing::bounceInOut(t))
ENG_EASE_CURVE(ElasticIn, ElasticOut, Period, easing::DEFAULT_ELASTIC_PERIOD, easing::elasticIn(t, p))
ENG_EASE_CURVE(ElasticOut, ElasticIn, Period, easing::DEFAULT_ELASTIC_PERIOD, easing::elasticOut(t, p))
ENG_EASE_CURVE(ElasticInOut, ElasticInOut, Period, easing::DEFAULT_ELASTIC_PERIOD, easing::elasticInOut(t, p))

#undef ENG_EASE_CURVE
}  // namespace curves

using EaseIn = CurveEase<curves::In>;
using EaseOut = CurveEase<curves::Out>;
using EaseInOut = CurveEase<curves::InOut>;
using EaseSineIn = CurveEase<curves::SineIn>;
using EaseSineOut = CurveEase<curves::SineOut>;
using EaseSineInOut = CurveEase<curves::SineInOut>;
using EaseExponentialIn = CurveEase<curves::ExponentialIn>;
using EaseExponentialOut = CurveEase<curves::ExponentialOut>;
using EaseExponentialInOut = CurveEase<curves::ExponentialInOut>;
using EaseBackIn = CurveEase<curves::BackIn>;
using EaseBackOut = CurveEase<curves::BackOut>;
using EaseBackInOut = CurveEase<curves::BackInOut>;
using EaseBounceIn = CurveEase<curves::BounceIn>;
using EaseBounceOut = CurveEase<curves::BounceOut>;
using EaseBounceInOut = CurveEase<curves::BounceInOut>;
using EaseElasticIn = CurveEase<curves::ElasticIn>;
using EaseElasticOut = CurveEase<curves::ElasticOut>;
using EaseElasticInOut = CurveEase<curves::ElasticInOut>;

}  // namespace eng
