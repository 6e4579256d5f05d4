// The fries box decoration and eating, as a child plays them.
#include "FriesScript.h"
#include "eng.h"
#include "harness/Harness.h"

namespace h = eng::harness;

namespace script {

namespace {

// A node that does not exist counts as not shown, so callers can ask for one before the scene has
// created it.
bool shown(const std::string& name) {
    eng::Node* node = h::find(name);
    return node && node->isVisible();
}

}  // namespace

// The button's node name is the category plus "_ui", so "sauce" taps "sauce_ui". The wait for the
// list follows only a tap that worked.
Result FriesScript::chooseCategory(const std::string& category) const {
    if (Result tapped = child_.tap(category + "_ui"); !tapped) return tapped;
    child_.wait(listOpens);
    return Result::done();
}

Result FriesScript::chooseItem(int item) const { return child_.chooseListItem("listview", item); }

Result FriesScript::decorateWith(const std::string& category, int item) const {
    if (Result opened = chooseCategory(category); !opened) return opened;
    if (Result chosen = chooseItem(item); !chosen) return chosen;
    child_.wait(itemFlight);
    return Result::done();
}

// The index counts from zero in the box's child order, and `by` is an offset from the sticker's
// own centre. Without a box the loop runs over an empty list and ends in the same stuck answer as
// an index that is too high.
Result FriesScript::dragSticker(int index, eng::Vec2 by) const {
    eng::Node* box = h::find("box_up");
    int seen = 0;
    for (eng::Node* sticker : box ? box->getChildren() : std::vector<eng::Node*>{}) {
        // The || stops at a child with another name, so seen++ counts stickers only. For index 1
        // the first sticker compares 0 and is skipped, and the second compares 1 and is dragged.
        if (sticker->getName() != "tages_dec" || seen++ != index) continue;
        const eng::Vec2 from = h::centreOf(sticker);
        h::dragPath({from, from + by * 0.5f, from + by});
        child_.wait(0.2);
        return Result::done();
    }
    return Result::stuck("no sticker " + std::to_string(index) + " on the box");
}

Result FriesScript::decorateBox() const {
    child_.wait(1.2);
    child_.moment("fries-falling");
    // Takes off the 1.2 s already spent before the falling moment, so the two waits add up to
    // decorationOpening, 4.0 s.
    child_.wait(decorationOpening - 1.2);
    child_.moment("fries-box-filled");
    if (Result opened = chooseCategory("sauce"); !opened) return opened;
    child_.moment("fries-sauce-list");
    if (Result chosen = chooseItem(3); !chosen) return chosen;
    child_.wait(itemFlight + 0.5);  // the cup grows back to its size
    child_.moment("fries-sauce");
    if (Result skin = decorateWith("box", 6); !skin) return skin;
    if (Result sticker = decorateWith("tages", 2); !sticker) return sticker;
    // The "tages" list is still open from the line before, so the second sticker needs no category
    // tap; another tap there could close the list.
    if (Result another = chooseItem(9); !another) return another;
    child_.wait(itemFlight);
    if (Result dragged = dragSticker(0, {60, -40}); !dragged) return dragged;
    child_.moment("fries-skin-and-stickers");
    child_.wait(buttonLock);
    return child_.tap("btn_next");
}

Result FriesScript::tapSign() const {
    if (!shown("tapeat")) return Result::stuck("no sign asking for a tap");
    h::tap(eng::Vec2{480, 610});  // anywhere on the step; clear of the buttons and the food
    child_.wait(0.6);
    return Result::done();
}

Result FriesScript::bite(eng::Vec2 at) const {
    h::tap(at);
    child_.wait(0.1);
    return Result::done();
}

std::vector<eng::Vec2> FriesScript::friesBites() {
    std::vector<eng::Vec2> points;
    // Four rows of five points, 20 in all, starting with the row at y 470 and going through each
    // row by rising x.
    for (float y : {470.f, 410.f, 350.f, 290.f})
        for (float x : {270.f, 330.f, 390.f, 450.f, 510.f}) points.push_back({x, y});
    return points;
}

std::vector<eng::Vec2> FriesScript::sauceBites() { return {{690, 190}, {730, 190}, {770, 190}}; }

Result FriesScript::eatUntilDone(bool withSauce) const {
    std::vector<eng::Vec2> bites = friesBites();
    if (withSauce) {
        const std::vector<eng::Vec2> sauce = sauceBites();
        // The sauce bites go in after the first four fries bites, as bites 5 to 7 of 23, so the
        // sauce gets its bites even if the loop stops early later on.
        bites.insert(bites.begin() + 4, sauce.begin(), sauce.end());
    }
    for (size_t n = 0; n < bites.size(); ++n) {
        if (Result bitten = bite(bites[n]); !bitten) return bitten;
        if (n == 0) child_.moment("fries-first-bite");
        // Falls at a third of the planned points: 20 / 3 is 6, the seventh bite, and with sauce 23
        // / 3 is 7, the eighth.
        if (n == bites.size() / 3) child_.moment("fries-half-eaten");
        if (n % 4 == 3) child_.wait(measurePeriod);  // a measurement between every few bites
        if (shown("btn_next")) break;
    }
    // The button may come in only after the last bite, so it is polled every 0.5 s. The limit is 6
    // s, and the check gives up once waited reaches 6.5.
    for (double waited = 0; !shown("btn_next"); waited += 0.5) {
        if (waited > 3 * measurePeriod) return Result::stuck("the fries were eaten but the end never came");
        child_.wait(0.5);
    }
    child_.wait(1.2);  // the end buttons fly in
    child_.moment("fries-eaten");
    return Result::done();
}

}  // namespace script
