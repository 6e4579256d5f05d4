/*
 * Turns a child's moves into harness touches and reports each outcome as a Result instead of
 * throwing or asserting. Time passes only through the wait callback, so the polling and the pauses
 * between swipes run on whatever clock the caller supplied. Nodes are looked up by name for each
 * move, and nothing about them is kept between calls.
 */
#include "Child.h"

#include <algorithm>
#include <vector>

#include "eng.h"
#include "harness/Harness.h"

namespace h = eng::harness;

namespace script {

Child::Child() : Child(nullptr, nullptr) {}

Child::Child(Wait wait, Moment moment) : wait_(std::move(wait)), moment_(std::move(moment)) {
    // An empty wait falls back to the harness clock, since calling an empty std::function throws;
    // an empty moment is kept and tested at each call instead.
    if (!wait_) wait_ = [](double seconds) { h::advance(seconds); };
}

void Child::wait(double seconds) const { wait_(seconds); }

void Child::moment(const std::string& name) const {
    if (moment_) moment_(name);
}

Result Child::tap(const std::string& name) const {
    // The count tells two failures apart: if the list grew during the tap, its last entry is the
    // reason; if not, the name was not found.
    const size_t refusedBefore = h::refusedTouches().size();
    if (h::tap(name)) return Result::done();
    const std::vector<std::string> refused = h::refusedTouches();
    if (refused.size() > refusedBefore) return Result::stuck(refused.back() + " on " + h::layerClass());
    return Result::stuck("no '" + name + "' to tap on " + h::layerClass());
}

namespace {

bool shown(const eng::Node* node) { return node && node->isVisible() && h::onScreen(h::centreOf(node)); }

}  // namespace

Result Child::waitUntil(const std::string& name, double within, bool still) const {
    constexpr double step = 0.1;
    for (double waited = 0; waited <= within; waited += step) {
        // Looked up afresh each round, because the node may appear or go while time passes. With
        // `within` 0 there is still one look before giving up.
        eng::Node* node = h::find(name);
        if (shown(node) && (!still || node->getNumberOfRunningActions() == 0)) return Result::done();
        wait(step);
    }
    return Result::stuck("no " + std::string(still ? "still " : "") + name + " within " + std::to_string(within) +
                         " s");
}

Result Child::waitUntilShown(const std::string& name, double within) const { return waitUntil(name, within, false); }

Result Child::waitUntilStill(const std::string& name, double within) const { return waitUntil(name, within, true); }

namespace {

eng::Rect worldRect(const eng::Node* node) {
    const eng::Vec2 corner = node->convertToWorldSpace({0, 0});
    const eng::Vec2 far = node->convertToWorldSpace({node->getContentSize().width, node->getContentSize().height});
    return {corner, {far.x - corner.x, far.y - corner.y}};
}

}  // namespace

Result Child::chooseListItem(const std::string& listName, int item) const {
    auto* list = dynamic_cast<eng::ui::ListView*>(h::find(listName));
    eng::ui::Widget* target = list ? list->getItem(item) : nullptr;
    if (!target) return Result::stuck("no item " + std::to_string(item) + " in " + listName);
    const eng::Rect view = worldRect(list);
    for (int swipe = 0; swipe < 8; ++swipe) {
        const eng::Rect place = worldRect(target);
        if (place.getMinX() >= view.getMinX() - 1 && place.getMaxX() <= view.getMaxX() + 1) {
            h::tap(h::centreOf(target));
            return Result::done();
        }
        // A swipe across the list's middle towards the item, at most half the list at once.
        const float wanted = view.getMidX() - place.getMidX();
        // A list 400 wide with the item's middle 500 right of its own gives wanted -500, cut to
        // -200: the finger goes from 100 right of the middle to 100 left.
        const float step = std::max(-view.size.width / 2, std::min(view.size.width / 2, wanted));
        const eng::Vec2 from{view.getMidX() - step / 2, view.getMidY()};
        h::dragPath({from, from + eng::Vec2(step, 0)});
        // Lets the list move on before the item's place is measured again.
        wait(0.5);
    }
    return Result::stuck("item " + std::to_string(item) + " of " + listName + " never came into view");
}

}  // namespace script
