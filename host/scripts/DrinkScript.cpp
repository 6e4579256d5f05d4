/*
 * Plays the drink station by the clock: a move, the wait its timing asks for, then a named moment,
 * with the first stuck Result ending the play. pourDrink returns once the decoration layer is up
 * and its transition over, and decorateAndDrink goes on from there until both end buttons show.
 * The two share no state beyond the child, so the order is the caller's to keep.
 */
#include "DrinkScript.h"

#include "eng.h"
#include "harness/Harness.h"

namespace h = eng::harness;

namespace script {

namespace {

bool shown(const std::string& name) {
    eng::Node* node = h::find(name);
    return node && node->isVisible();
}

}  // namespace

Result DrinkScript::tapDrink(const std::string& drinkName) const { return child_.tap("machine_touch_" + drinkName); }

Result DrinkScript::chooseStraw(int item) const { return child_.chooseListItem("listview", item); }

// The cup is found before the finger goes down, so a stuck return leaves no press behind. The
// finger stays on the point where the cup's middle was at the start.
Result DrinkScript::holdCup(const std::string& drinkName, double seconds) const {
    eng::Node* cup = h::find(drinkName);
    if (!cup) return Result::stuck("no " + drinkName + " cup to hold");
    h::press(h::centreOf(cup));
    child_.wait(seconds);
    h::release();
    return Result::done();
}

Result DrinkScript::slideOffCup(const std::string& drinkName, double onCup, double offCup) const {
    eng::Node* cup = h::find(drinkName);
    if (!cup) return Result::stuck("no " + drinkName + " cup to hold");
    const eng::Vec2 start = h::centreOf(cup);
    h::press(start);
    child_.wait(onCup);
    // The end point lies two content widths right of the middle: for a width of 100, ten moves of
    // 20 points with a frame after each.
    const eng::Vec2 outside = start + eng::Vec2(cup->getContentSize().width * 2, 0);
    for (int step = 1; step <= 10; ++step) {
        h::move(start + (outside - start) * (step / 10.0f));
        h::frames(1);
    }
    child_.wait(offCup);
    h::release();
    return Result::done();
}

Result DrinkScript::pourDrink(const std::string& drinkName) const {
    child_.wait(machineIn);
    child_.moment("machine-in");
    if (Result tapped = tapDrink(drinkName); !tapped) return tapped;
    child_.wait(0.6);
    child_.moment("cup-flying");
    // Counted from the tap, 0.6 s have gone and 1.65 more make 2.25: the 1.25 s flight and half of
    // the 2 s pour.
    child_.wait(cupFlight - 0.6 + pour / 2);
    child_.moment("pour-half-done");
    child_.wait(pour / 2 + 0.2);
    child_.moment("full-cup");
    // Looks every 0.1 s for about 4.3 s. The layer's class alone is not enough, as a transition
    // may still be running.
    for (double waited = 0; waited <= toDecoration + 1.0; waited += settle) {
        if (h::layerClass() == "DrinkDecLayer" && !h::transition()) return Result::done();
        child_.wait(settle);
    }
    return Result::stuck("no decoration step after the " + drinkName + " was poured");
}

Result DrinkScript::decorateAndDrink(const std::string& drinkName, int strawItem) const {
    if (Result panel = child_.waitUntilShown("icon_bg", lidOn + 0.5); !panel) return panel;
    child_.moment("lid-on");
    child_.wait(panelIn + settle);
    child_.moment("straw-panel");
    if (Result chosen = chooseStraw(strawItem); !chosen) return chosen;
    child_.wait(strawFlight + nextIn + settle);
    child_.moment("straw-landed");
    if (Result next = child_.tap("btn_next"); !next) return next;
    child_.wait(hintIn + settle);
    child_.moment("hold-hint");
    // The cup is held for 3.0 s, let go, then held for 3.1 s, so the drink has to go on from where
    // the first hold left it. The extra 0.1 s carries the total past drinkAll.
    if (Result held = holdCup(drinkName, drinkAll / 2); !held) return held;
    child_.moment("drink-half-gone");
    if (Result held = holdCup(drinkName, drinkAll / 2 + settle); !held) return held;
    child_.wait(0.2);
    child_.moment("empty-cup-burst");
    child_.wait(buttonsIn);
    if (!shown("eat_again") || !shown("btn_next"))
        return Result::stuck("no drink-again and next buttons after the drink");
    child_.moment("drink-again-and-next");
    return Result::done();
}

}  // namespace script
