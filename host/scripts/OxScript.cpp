/*
 * Plays the ox station by reading which wish picture is visible, tapping a tool in the scroll list
 * and waiting out the animation that follows. Waits for a new wish stop slightly short of the
 * expected time, and waitForWish then polls frame by frame over a narrow window, so a late wish is
 * reported as stuck. Brushing is one held touch across several methods: pressBrush puts the finger
 * down, brushOntoOx and rub move it, and releaseBrush must lift it. playToNext runs the whole
 * station and depends on a fixed order of wishes.
 */
#include "OxScript.h"

#include <algorithm>

#include "harness/Harness.h"
#include "scene/Node.h"
#include "ui/ScrollView.h"

namespace h = eng::harness;

namespace script {

namespace {
constexpr float kRubStep = h::DRAG_STEP;  // each move well over the 4 points a move must exceed
}  // namespace

// The cast gives null both for a missing node and for one that is no ScrollView, so either case
// ends as no tool box.
eng::Node* OxScript::toolBox(const std::string& tool) {
    auto* list = dynamic_cast<eng::ui::ScrollView*>(h::find("ScrollView"));
    return list ? list->getChildByName(tool) : nullptr;
}

std::string OxScript::wishShown() {
    for (const char* wish : tools) {
        eng::Node* picture = h::find(std::string("cloud_") + wish);
        if (picture && picture->isVisible()) return wish;
    }
    return "";
}

// Without the area this returns a default point that looks like any other, so check that the node
// exists first, as brushOntoOx does.
eng::Vec2 OxScript::oxBack() {
    eng::Node* area = h::find("niu_moveNode");
    return area ? h::centreOf(area) : eng::Vec2();
}

// Looks before it waits, so a wish that is already open returns at once without using up a frame.
Result OxScript::waitForWish(double within) const {
    for (double waited = 0; waited <= within; waited += frame) {
        if (!wishShown().empty()) return Result::done();
        child_.wait(frame);
    }
    return Result::stuck("the ox showed no wish within " + std::to_string(within) + " s");
}

Result OxScript::waitForFirstWish() const {
    // Stops 0.05 s before the cloud is due, at about 5.56 s, and then polls for 0.1 s, so the wish
    // may come up to 0.05 s early or late.
    child_.wait(walkIn + cloudOpen - slack);
    return waitForWish(2 * slack);
}

// Any tool in the list will do; whether it matches the wish is left to the caller. The wait covers
// only the trail, not the care or the wrong sign that follows.
Result OxScript::choose(const std::string& tool) const {
    eng::Node* box = toolBox(tool);
    if (!box) return Result::stuck("no " + tool + " in the ox's tool list");
    h::tap(h::centreOf(box));
    child_.wait(trail + slack);
    return Result::done();
}

Result OxScript::chooseWrong(const std::string& tool) const {
    if (Result chosen = choose(tool); !chosen) return chosen;
    child_.wait(wrongSign + cloudOpen - slack);
    return waitForWish(2 * slack);
}

Result OxScript::pressBrush() const {
    eng::Node* brush = h::find("hairbrush_tool");
    if (!brush || !brush->isVisible()) return Result::stuck("no brush to take");
    h::press(h::centreOf(brush));
    child_.wait(frame);
    return Result::done();
}

Result OxScript::brushOntoOx() const {
    eng::Node* brush = h::find("hairbrush_tool");
    if (!brush || !h::find("niu_moveNode")) return Result::stuck("no brush or no ox's back");
    const eng::Vec2 from = h::centreOf(brush), to = oxBack();
    // Rounding down makes each move at least DRAG_STEP long when the distance allows: 5.7 steps of
    // distance become 5 slightly longer moves. The minimum of 1 avoids dividing by zero when the
    // brush is already there.
    const int steps = std::max(1, static_cast<int>(from.distance(to) / h::DRAG_STEP));
    for (int step = 1; step <= steps; ++step) {
        h::move(from + (to - from) * (float(step) / float(steps)));
        child_.wait(frame);
    }
    return Result::done();
}

void OxScript::rub(double seconds) const {
    const eng::Vec2 back = oxBack();
    // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number loses none:
    // 2.55 s gives 153 frames.
    const int frames = static_cast<int>(seconds / frame + 0.5);
    for (int i = 0; i < frames; ++i) {
        // The finger swings half a step to each side of the middle, so from one frame to the next
        // it travels a full kRubStep while staying over the back.
        h::move(back + eng::Vec2(i % 2 ? kRubStep : -kRubStep, 0) * 0.5f);
        child_.wait(frame);
    }
}

void OxScript::releaseBrush() const { h::release(); }

Result OxScript::brushOx() const {
    if (Result taken = pressBrush(); !taken) return taken;
    if (Result on = brushOntoOx(); !on) return on;
    rub(brushing + slack);
    releaseBrush();
    child_.wait(brushOut + slack);
    return Result::done();
}

// A wish must be showing on entry. It is read once, before the tap, because the care wait below
// still needs it after the cloud may have changed.
Result OxScript::meetWish() const {
    const std::string wish = wishShown();
    if (wish.empty()) return Result::stuck("the ox shows no wish");
    if (Result chosen = choose(wish); !chosen) return chosen;
    if (wish == "hairbrush") {
        if (Result brushed = brushOx(); !brushed) return brushed;
    } else {
        // Water waits 3.05 s, forage and grass 5.05 s. A brushing needs no wait here, since
        // brushOx spends its own time.
        child_.wait((wish == "water" ? drink : feed) + slack);
    }
    child_.wait(praise + cloudOpen - slack);
    waitForWish(2 * slack);  // none comes after the fifth
    return Result::done();
}

Result OxScript::expectWish(const std::string& wish) const {
    if (wishShown() == wish) return Result::done();
    return Result::stuck("the ox wished for \"" + wishShown() + "\", not " + wish);
}

// Expects forage, water, hairbrush, grass, forage, water. The first water wish gets the wrong tool
// and is not met, which leaves five wishes met out of six shown.
Result OxScript::playToNext() const {
    if (Result r = expectWish("forage"); !r) return r;
    child_.moment("ox-first-wish");
    eng::Node* box = toolBox("forage");
    if (!box) return Result::stuck("no forage in the ox's tool list");
    // Taps the box directly instead of calling choose, which would wait out the whole trail and
    // leave no chance to record it halfway.
    h::tap(h::centreOf(box));
    child_.wait(trail / 2);
    child_.moment("ox-trail");
    child_.wait(trail / 2 + slack + feed / 2);
    child_.moment("ox-manger-half-eaten");
    child_.wait(feed / 2 + praise + cloudOpen - slack);
    if (Result r = waitForWish(2 * slack); !r) return r;

    // One wrong tool: the brush for water; the ox wishes on, for the brush.
    if (Result r = expectWish("water"); !r) return r;
    if (Result r = choose("hairbrush"); !r) return r;
    child_.wait(1.0);
    child_.moment("ox-wrong-tool");
    // The 1.0 s before the moment is taken off the sign's time, leaving about 2.54 s before the
    // polling starts.
    child_.wait(wrongSign - 1.0 + cloudOpen - slack);
    if (Result r = waitForWish(2 * slack); !r) return r;

    if (Result r = expectWish("hairbrush"); !r) return r;
    if (Result r = choose("hairbrush"); !r) return r;
    if (Result r = pressBrush(); !r) return r;
    if (Result r = brushOntoOx(); !r) return r;
    rub(brushing / 2);
    child_.moment("ox-brushing-half-done");
    // The finger stays down between the two halves, so together they make 75 + 78 frames, the same
    // 2.55 s of rubbing as in brushOx.
    rub(brushing / 2 + slack);
    releaseBrush();
    child_.wait(brushOut + praise + cloudOpen - slack);
    if (Result r = waitForWish(2 * slack); !r) return r;

    for (const char* wish : {"grass", "forage"}) {
        if (Result r = expectWish(wish); !r) return r;
        if (Result r = meetWish(); !r) return r;
    }
    if (Result r = expectWish("water"); !r) return r;  // the fifth
    if (Result r = choose("water"); !r) return r;
    child_.wait(drink / 2);
    child_.moment("ox-drinking");
    // After the fifth wish the beef flies out instead of a new cloud opening, so this waits 1.5 +
    // 2.5 + 1.0 + 0.2 = 5.2 s and does not poll for a wish.
    child_.wait(drink / 2 + praise + beefFlight + 0.2);
    child_.moment("ox-beef-landed");
    child_.wait(nextAfterBeef + nextIn);
    if (Result r = child_.waitUntilShown("btn_next", 1.0); !r) return r;
    child_.moment("ox-next-button");
    return Result::done();
}

}  // namespace script
