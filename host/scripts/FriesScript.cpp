/*
 * Plays the cutting and frying steps by dragging named nodes, tapping them or sending tilt
 * readings, and then waiting a fixed time for the scene to catch up. The script keeps no progress
 * of its own: where the play stands is read from which nodes are visible, so the moves must come
 * in the order the scene expects. A move that cannot find its node returns a stuck Result, and the
 * longer sequences pass the first such Result straight up. cutThreeBatches and fryBurnThenSave are
 * those sequences, with waits between the moves that are measured from earlier events.
 */
#include "FriesScript.h"

#include <cmath>
#include <initializer_list>

#include "harness/Harness.h"
#include "scene/Node.h"

namespace h = eng::harness;

namespace script {

namespace {

constexpr int kPotatoes = 4;
constexpr int kCuts = 4;
constexpr float kStroke = 140;  // longer than a cut, so one stroke finishes it

// A device turned sideways step by step: gravity moves from z into x, a reading every 0.1 s.
void tiltThrough(std::initializer_list<double> readings, const Child& child) {
    // Only the gaps between readings are waited for, so three readings take 0.2 s and the last one
    // is followed by no wait.
    bool first = true;
    for (double x : readings) {
        if (!first) child.wait(0.1);
        first = false;
        // z is worked out so that the gravity vector keeps length 1: x 0.5 gives z of about -0.87.
        // Readings must stay within -1 to 1, or the root has no real value.
        h::tilt(x, 0, -std::sqrt(1 - x * x));
    }
}

eng::Node* shown(const std::string& name) {
    eng::Node* node = h::find(name);
    return node && node->isVisible() ? node : nullptr;
}

// The dragged node must be visible, but the target only has to exist. There is no wait here, as
// each caller has its own settling time.
Result dragOnto(const std::string& what, const std::string& onto) {
    eng::Node* from = shown(what);
    eng::Node* to = h::find(onto);
    if (!from) return Result::stuck("no " + what + " to drag on " + h::layerClass());
    if (!to) return Result::stuck("no " + onto + " to drag " + what + " onto");
    h::dragPath({h::centreOf(from), h::centreOf(to)});
    return Result::done();
}

}  // namespace

// Takes the lowest-numbered potato that is still visible, counting from 1, and returns that drag's
// result without trying another potato if it fails.
Result FriesScript::potatoOntoBoard() const {
    for (int i = 1; i <= kPotatoes; ++i) {
        const std::string potato = "poteto_" + std::to_string(i);
        if (!shown(potato)) continue;
        Result dropped = dragOnto(potato, "board");
        if (dropped) child_.wait(potatoToKnife);
        return dropped;
    }
    return Result::stuck("no potato left in the bowl");
}

Result FriesScript::knifeIntoZone(const std::string& knife) const {
    Result moved = dragOnto(knife, "cut_content");
    if (moved) child_.wait(snap);
    return moved;
}

// The stroke starts from wherever the knife stands now, so the knife must already be in the zone
// and settled on its next cut; the glide wait brings it there for the following call.
Result FriesScript::cutDown(const std::string& knife) const {
    eng::Node* blade = shown(knife);
    if (!blade) return Result::stuck("no " + knife + " to cut with");
    const eng::Vec2 from = h::centreOf(blade);
    h::dragPath({from, from - eng::Vec2(0, kStroke)});
    child_.wait(glide);
    return Result::done();
}

Result FriesScript::cutAll(const std::string& knife) const {
    if (Result in = knifeIntoZone(knife); !in) return in;
    for (int i = 0; i < kCuts; ++i)
        if (Result cut = cutDown(knife); !cut) return cut;
    return Result::done();
}

Result FriesScript::tiltBoard(bool byTilt) const {
    if (!byTilt) return child_.tap("board");
    tiltThrough({0.1, 0.25, 0.5}, child_);
    return Result::done();
}

// Repeats the steps of cutAll for both knives rather than calling it, because the moments fall
// between single cuts: after the second cut of knife one and the third of knife two.
Result FriesScript::batch(bool byTilt, bool withMoments) const {
    auto moment = [&](const char* name) {
        if (withMoments) child_.moment(name);
    };
    if (Result r = potatoOntoBoard(); !r) return r;
    moment("fries-potato-on-board");
    if (Result r = knifeIntoZone("knife_1"); !r) return r;
    for (int i = 0; i < kCuts; ++i) {
        if (Result r = cutDown("knife_1"); !r) return r;
        if (i == 1) moment("fries-slices");
    }
    child_.wait(knifeOneToTwo);
    if (Result r = knifeIntoZone("knife_2"); !r) return r;
    for (int i = 0; i < kCuts; ++i) {
        if (Result r = cutDown("knife_2"); !r) return r;
        if (i == 2) moment("fries-chips");
    }
    child_.wait(knifeTwoToTilt);
    if (Result r = tiltBoard(byTilt); !r) return r;
    child_.wait(0.8);
    moment("fries-tilted");
    return Result::done();
}

Result FriesScript::cutThreeBatches() const {
    child_.wait(cuttingIntro);
    child_.moment("fries-bowl");
    for (int batchIndex = 0; batchIndex < 3; ++batchIndex) {
        // The first and third batches tilt by readings and the second by a tap, so both ways are
        // played; only the first records its moments.
        if (Result r = batch(batchIndex != 1, batchIndex == 0); !r) return r;
        // batch has already waited 0.8 s after the tilt, so that is taken off: 3.2 s remain before
        // the next batch, or 2.2 s after the last.
        child_.wait(batchIndex < 2 ? tiltToNextBatch - 0.8 : tiltToPlateCentre - 0.8);
    }
    child_.moment("fries-plate-burst");
    return Result::done();
}

Result FriesScript::waitForHeat() const {
    child_.wait(heatingDone);
    child_.moment("fries-thermometer-375");
    return Result::done();
}

Result FriesScript::plateOntoFryer() const {
    Result moved = dragOnto("plate", "fries");
    if (moved) child_.wait(plateToOil);
    return moved;
}

Result FriesScript::tipPlate(bool byTilt) const {
    if (!byTilt) return child_.tap("plate");
    tiltThrough({0.1, 0.2, 0.4}, child_);
    return Result::done();
}

Result FriesScript::pullColander(float by) const {
    eng::Node* colander = shown("colander");
    if (!colander) return Result::stuck("no colander to pull");
    const eng::Vec2 from = h::centreOf(colander);
    h::dragPath({from, from - eng::Vec2(0, by)});
    return Result::done();
}

// The first pass tips the plate with a tap and lets the fries burn; the second tips it by tilt and
// pulls the colander. Each pass starts with waitForHeat, which counts from the step's entrance, so
// the burnt pass must end just as the fresh step is ready.
Result FriesScript::fryBurnThenSave() const {
    for (bool save : {false, true}) {
        if (Result r = waitForHeat(); !r) return r;
        child_.wait(heatingToPlate);
        if (Result r = plateOntoFryer(); !r) return r;
        if (Result r = tipPlate(save); !r) return r;
        child_.wait(1.0);
        child_.moment("fries-sticks-falling");
        // Waits out the rest of tipToFrying after the 1.0 s above, plus 1.5 s into the frying: 2.7
        // s in all.
        child_.wait(tipToFrying - 1.0 + 1.5);
        child_.moment("fries-bubbling");
        const double sinceFrying = 1.5;  // the bubbling moment came this long after frying began
        if (!save) {
            // burnt counts from the start of frying, of which 1.5 s have passed, so 15.6 s remain
            // to reach half a second after the burning. That half second is then taken off the
            // wait for the fresh step.
            child_.wait(burnt - sinceFrying + 0.5);
            child_.moment("fries-burnt-smoke");
            child_.wait(burntToFreshStep - 0.5);
            continue;
        }
        // Pulls 7.8 s after frying began, half a second past the prompt, which lies after cooked
        // at 2.3 s and well before burnt at 16.6 s.
        child_.wait(colanderPrompt - sinceFrying + 0.5);
        if (Result r = pullColander(); !r) return r;
        child_.wait(pullToBurst);
        child_.moment("fries-colander-up");
    }
    return Result::done();
}

}  // namespace script
