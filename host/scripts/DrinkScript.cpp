#include "DrinkScript.h"

#include <algorithm>

#include "eng.h"
#include "harness/Harness.h"

namespace h = eng::harness;

namespace script {

namespace {

eng::Rect worldRect(const eng::Node* node) {
    const eng::Vec2 corner = node->convertToWorldSpace({0, 0});
    const eng::Vec2 far = node->convertToWorldSpace({node->getContentSize().width, node->getContentSize().height});
    return {corner, {far.x - corner.x, far.y - corner.y}};
}

bool shown(const std::string& name) {
    eng::Node* node = h::find(name);
    return node && node->isVisible();
}

}  // namespace

Result DrinkScript::tapDrink(const std::string& drinkName) const { return child_.tap("machine_touch_" + drinkName); }

Result DrinkScript::chooseStraw(int item) const {
    auto* list = dynamic_cast<eng::ui::ListView*>(h::find("listview"));
    eng::ui::Widget* target = list ? list->getItem(item) : nullptr;
    if (!target) return Result::stuck("no straw item " + std::to_string(item) + " in the list");
    const eng::Rect view = worldRect(list);
    for (int swipe = 0; swipe < 6; ++swipe) {
        const eng::Rect place = worldRect(target);
        if (place.getMinX() >= view.getMinX() - 1 && place.getMaxX() <= view.getMaxX() + 1) {
            h::tap(h::centreOf(target));
            return Result::done();
        }
        // A swipe across the list's middle towards the item, at most half the list at once.
        const float wanted = view.getMidX() - place.getMidX();
        const float step = std::max(-view.size.width / 2, std::min(view.size.width / 2, wanted));
        const eng::Vec2 from{view.getMidX() - step / 2, view.getMidY()};
        h::dragPath({from, from + eng::Vec2(step, 0)});
        child_.wait(0.5);
    }
    return Result::stuck("straw item " + std::to_string(item) + " never came into view");
}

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
    child_.wait(cupFlight - 0.6 + pour / 2);
    child_.moment("pour-half-done");
    child_.wait(pour / 2 + 0.2);
    child_.moment("full-cup");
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
