/*
 * Plays the burger's screens the way a child would, by looking up nodes by name, touching or
 * tilting, and waiting out the animation that follows. The methods for a whole screen start with
 * the wait for its entrance and are built from smaller gestures; most end with the wait that leads
 * to the next screen, so they have to be called as their screen comes in. A missing node or a
 * failed tap gives a stuck result, which the callers pass up at once. No progress is kept here: it
 * lives in the game, and nodes are looked up anew for each gesture.
 */
#include "BurgerScript.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helper/NodalHelper.h"
#include "common/list/MyScollView.h"
#include "eng.h"
#include "harness/Harness.h"
#include "scene/Node.h"

namespace h = eng::harness;

namespace script {

namespace {

constexpr double frame = 1.0 / 60;
// Offsets from the centre of a piece, one for each of its five hits. poundAll indexes this table
// up to 4, so it must not get shorter.
const eng::Vec2 hitSpots[] = {{0, 0}, {-30, 15}, {30, -10}, {-15, -25}, {25, 25}};
const std::vector<std::vector<std::string>> ingredientWaves = {
    {"milk", "flavor"}, {"egg", "vanilla"}, {"onion", "salt"}, {"garlic", "pepper"}};

// From the start of a pour to its end, as each ingredient shows it.
double pourVisual(const std::string& name) {
    if (name == "milk") return 3.9;
    if (name == "vanilla") return 2.4;
    if (name == "salt" || name == "pepper") return 2.3;
    return 0.9;  // the meat, onion and garlic slide from their holders
}

// Names the layer on show at the moment of failure, which tells a missing node from a screen that
// never changed.
Result stuckWithout(const std::string& name) { return Result::stuck("no " + name + " on " + h::layerClass()); }

}  // namespace

std::string BurgerScript::pieceName(int index) { return "beef" + std::to_string(index); }

// The centre is measured for each hit, so a piece that has moved since the last one is still
// struck. The wait afterwards is part of the hit, and poundAll takes it off its own waits.
Result BurgerScript::hit(int piece, eng::Vec2 offset) const {
    eng::Node* beef = h::find(pieceName(piece));
    if (!beef || !beef->isVisible()) return stuckWithout(pieceName(piece));
    h::tap(h::centreOf(beef) + offset);
    child_.wait(betweenHits);
    return Result::done();
}

Result BurgerScript::poundPiece(int piece) const {
    for (const eng::Vec2& spot : hitSpots)
        if (Result r = hit(piece, spot); !r) return r;
    return Result::done();
}

Result BurgerScript::poundAll() const {
    child_.wait(meatEntrance);
    child_.moment("meat-in");
    // Counted from the landing of the fifth hit, while hit() has already waited betweenHits from
    // the tap. With 0.5 between hits and a landing at 0.2, 0.3 s of the piece's way to the plate
    // is already spent and comes off here.
    const double afterFifth = pieceToPlate + nextPieceIn - (betweenHits - hitLanding);
    for (int piece = 0; piece < 3; ++piece) {
        // Goes through the spots itself instead of calling poundPiece, because the first piece has
        // a picture taken after its third hit.
        for (int k = 0; k < 5; ++k) {
            if (Result r = hit(piece, hitSpots[k]); !r) return r;
            if (piece == 0 && k == 2) child_.moment("meat-marks");
        }
        if (piece == 0) {
            child_.wait(1.0);  // the piece has reached the plate
            child_.moment("meat-plate");
            child_.wait(afterFifth - 1.0);
        } else if (piece == 1) {
            child_.wait(afterFifth);
        } else {
            child_.wait(pieceToPlate - (betweenHits - hitLanding) + 1.1);  // the full plate has jumped
            child_.moment("meat-finish");
            child_.wait(meatToFrying - 1.0);
        }
    }
    return Result::done();
}

// Leans in two steps, 0.4 and then 0.9, with game time after each. The hint is read at the moment
// of the pour, so it has to be on screen by then; without one the lean goes to the negative side,
// as for an unmirrored hint.
Result BurgerScript::tiltTheWayShown() const {
    // The hint leans the way to tilt: mirrored for a pour to the right.
    eng::Node* hint = h::find("gravityPrompt");
    const double way = hint && hint->getScaleX() < 0 ? 1 : -1;
    h::tilt(0.4 * way, 0, 0.11);
    child_.wait(0.1);
    h::tilt(0.9 * way, 0, 0.23);
    child_.wait(0.1);
    return Result::done();
}

Result BurgerScript::pourOil() const {
    eng::Node* pan = h::find("limit");
    if (!pan || !h::drag("oil", h::centreOf(pan))) return stuckWithout("oil to drag over the pan");
    child_.wait(toPourPose);
    tiltTheWayShown();
    child_.wait(oilPour);
    return Result::done();
}

Result BurgerScript::pressStove() const {
    if (Result r = child_.tap("btn"); !r) return r;
    child_.wait(plateIn);
    return Result::done();
}

// Takes one patty from the raw meat to the served plate; pictures are taken of the first only.
// Waits around a picture are split and not added to: 1.0 and firstSide - 1.0 still make firstSide,
// so all three patties keep the same timing.
Result BurgerScript::fryPatty(int patty) const {
    const bool pictures = patty == 0;
    eng::Node* pan = h::find("limit");
    if (!pan || !h::drag("meat", h::centreOf(pan))) return stuckWithout("raw patty to drag into the pan");
    child_.wait(1.0);
    if (pictures) child_.moment("fry-patty");
    child_.wait(firstSide - 1.0);
    if (Result r = child_.tap("pot_meat"); !r) return r;
    child_.wait(1.2);
    if (pictures) child_.moment("fry-turned");
    child_.wait(secondSide - 1.2 + plateIn);
    eng::Node* plate = h::find("putPlate");
    if (!plate || !h::drag("pot_meat", h::centreOf(plate))) return stuckWithout("fried patty to serve");
    child_.wait(1.0);
    if (pictures) child_.moment("fry-served");
    // The last patty returns 1.0 s after it is served, and fryAll counts on from there.
    if (patty < 2) child_.wait(toNextPatty - 1.0 + plateIn);
    return Result::done();
}

Result BurgerScript::fryAll() const {
    child_.wait(fryingEntrance);
    // Oil, then the stove, then the patties; each step waits out its own animation before the next
    // one looks for its nodes.
    if (Result r = pourOil(); !r) return r;
    child_.moment("fry-oil");
    if (Result r = pressStove(); !r) return r;
    for (int patty = 0; patty < 3; ++patty)
        if (Result r = fryPatty(patty); !r) return r;
    // The stages add up to 3.3 s from the serving, of which fryPatty has spent 1.0, so 2.3 s are
    // left. The wait after the picture takes the full 3.3 off servedToCurtain for the same reason.
    child_.wait(0.8 + 1.2 + 1.0 + 0.3 - 1.0);  // onto the slot, the pause, the plate's presentation
    child_.moment("fry-overlay");
    child_.wait(servedToCurtain - (0.8 + 1.2 + 1.0 + 0.3));
    return Result::done();
}

Result BurgerScript::chooseMeat(const std::string& meat) const {
    child_.wait(chooseEntrance);
    if (Result r = child_.tap(meat); !r) return r;
    child_.wait(pickToNext);
    return Result::done();
}

// Every ingredient is dragged over the bowl, and then there are three ways on: the egg is tapped
// to crack, onion and garlic slide out with no further gesture, and the rest are poured by
// tilting.
Result BurgerScript::pourIngredient(const std::string& name) const {
    eng::Node* bowl = h::find("limit");
    if (!bowl || !h::drag(name, h::centreOf(bowl))) return stuckWithout(name + " to drag over the bowl");
    child_.wait(toPourPose);
    if (name == "egg") {
        if (Result r = child_.tap("egg"); !r) return r;
        child_.wait(1.3 + 0.6 + 0.2);  // the crack, then the shell goes
        return Result::done();
    }
    if (name != "onion" && name != "garlic") {
        tiltTheWayShown();
        child_.wait(0.6);  // into the pouring pose
    }
    // Onion waits 0.9 + 0.8 = 1.7 s here; milk waits 3.9 + 0.8 = 4.7 s, on top of the 0.6 s for
    // its pose.
    child_.wait(pourVisual(name) + 0.6 + 0.2);
    return Result::done();
}

Result BurgerScript::pourAllIngredients() const {
    child_.wait(ingredientsEntrance);
    for (size_t wave = 0; wave < ingredientWaves.size(); ++wave) {
        for (const std::string& name : ingredientWaves[wave])
            if (Result r = pourIngredient(name); !r) return r;
        // Only between waves: after the fourth the method returns with no wait for a next one.
        if (wave + 1 < ingredientWaves.size()) child_.wait(nextWave);
    }
    return Result::done();
}

Result BurgerScript::stir(double seconds) const {
    child_.wait(1.0);  // the spoon comes in
    eng::Node* spoon = h::find("spoon");
    eng::Node* area = h::find("spoonLImit");
    if (!spoon || !area) return stuckWithout("spoon to stir with");
    // The spoon's low end has to be in the bowl; the finger holds it by its middle.
    const eng::Size size = spoon->getContentSize();
    // From the spoon's low end towards its middle, 0.35 of the scaled size each way: a spoon of
    // 100 by 200 at scale 1 gives (35, 70). Adding it to the bowl's centre puts the low end, not
    // the middle, over the bowl.
    const eng::Vec2 grip{0.35f * size.width * spoon->getScaleX(), 0.35f * size.height * spoon->getScaleY()};
    const eng::Vec2 centre = h::centreOf(area) + grip;
    h::dragPath({h::centreOf(spoon), centre});
    child_.wait(0.3);  // the spoon settles into the bowl
    spoon = h::find("spoon");
    if (!spoon) return stuckWithout("spoon in the bowl");
    h::press(h::centreOf(spoon));
    child_.wait(frame);
    // Moves the finger round an ellipse 60 wide and 40 high, one move a frame. At 0.35 radians a
    // frame a full turn takes about 18 frames, or 0.3 s.
    for (double stirred = 0, angle = 0; stirred < seconds; stirred += frame, angle += 0.35) {
        h::move(centre + eng::Vec2(static_cast<float>(30 * std::cos(angle)), static_cast<float>(20 * std::sin(angle))));
        child_.wait(frame);
    }
    h::release();
    child_.wait(frame);
    return Result::done();
}

// Rubs by jumping between two points either side of the ball's starting centre, (12, 6) and (-12,
// -6), so each frame after the first moves the finger about 27 points. The centre is not measured
// again, so the rubbing stays in one place.
Result BurgerScript::rollBall(int ball, double seconds) const {
    eng::Node* meat = h::find("meat" + std::to_string(ball));
    if (!meat || !meat->isVisible()) return stuckWithout("meat ball " + std::to_string(ball));
    const eng::Vec2 centre = h::centreOf(meat);
    h::press(centre);
    child_.wait(frame);
    float side = 1;
    for (double rubbed = 0; rubbed < seconds; rubbed += frame, side = -side) {
        h::move(centre + eng::Vec2(12 * side, 6 * side));
        child_.wait(frame);
    }
    h::release();
    child_.wait(frame);
    return Result::done();
}

Result BurgerScript::rollAll() const {
    child_.wait(rollingEntrance);
    for (int ball = 0; ball < 3; ++ball) {
        if (Result r = rollBall(ball); !r) return r;
        if (ball < 2) child_.wait(nextBall);
    }
    child_.wait(rolledToFrying);
    return Result::done();
}

// Returns with the finger still down on the bun; pushKnife goes on with the same touch and lifts
// it. The two have to run in this order with no other touch in between.
Result BurgerScript::knifeOntoBun() const {
    eng::Node* knife = h::find("knife");
    eng::Node* bun = h::find("food0");
    if (!knife || !knife->isVisible()) return stuckWithout("knife");
    if (!bun) return stuckWithout("food0");
    const eng::Vec2 from = h::centreOf(knife), to = h::centreOf(bun);
    h::press(from);
    // Rounded up, so no move is longer than DRAG_STEP and the last ends on the bun's centre: 95
    // points at a step of 10 make 10 moves of 9.5. At zero distance the loop does not run, so
    // nothing is divided by zero.
    const int steps = static_cast<int>(std::ceil(from.distance(to) / h::DRAG_STEP));
    for (int i = 1; i <= steps; ++i) {
        h::move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        child_.wait(frame);
    }
    child_.wait(0.1);  // the snap onto the cut's start
    return Result::done();
}

// Carries on the touch that knifeOntoBun began, to the right from the bun's centre. Only whole
// steps are made: a distance of 420 at a step of 50 would end at 400.
Result BurgerScript::pushKnife(float distance) const {
    eng::Node* bun = h::find("food0");
    if (!bun) return stuckWithout("food0");
    const eng::Vec2 from = h::centreOf(bun);
    for (float done = h::DRAG_STEP; done <= distance; done += h::DRAG_STEP) {
        h::move(from + eng::Vec2(done, 0));
        child_.wait(frame);
    }
    h::release();
    child_.wait(frame);
    return Result::done();
}

Result BurgerScript::cutBun() const {
    child_.wait(cutEntrance);
    if (Result r = knifeOntoBun(); !r) return r;
    child_.moment("cut-knife");
    if (Result r = pushKnife(420); !r) return r;
    child_.moment("cut-done");
    child_.wait(1.0 + 0.7);
    child_.moment("cut-patty");
    // The 1.7 s are the two waits before the picture, already spent out of cutToDecoration.
    child_.wait(cutToDecoration - 1.7);
    return Result::done();
}

Result BurgerScript::pickCategory(const std::string& category) const {
    eng::Node* box = h::find(category);
    if (!box || !box->isVisible()) return stuckWithout(category);
    h::tap(h::centreOf(box));
    child_.wait(iconsIn);
    return Result::done();
}

// Works on the list now in the panel, so pickCategory has to come first. The list is found by its
// type among the panel's direct children; a missing panel counts as one without children and ends
// as stuck.
Result BurgerScript::pickItem(int icon) const {
    eng::Node* panel = h::find("icon_bg");
    QTP::MyScollView* list = nullptr;
    for (eng::Node* child : panel ? panel->getChildren() : std::vector<eng::Node*>{})
        if ((list = dynamic_cast<QTP::MyScollView*>(child))) break;
    if (!list) return stuckWithout("icon list");
    const auto& icons = list->getItems();
    if (icon < 0 || static_cast<size_t>(icon) >= icons.size())
        return Result::stuck("no icon " + std::to_string(icon) + " in the list");
    eng::Node* item = icons[static_cast<size_t>(icon)].get();
    // An icon out of the list's window: the child scrolls it in first, a drag then its glide.
    const eng::Size view = list->getViewSize();
    for (int tries = 0; tries < 6; ++tries) {
        const eng::Vec2 at = list->convertToNodeSpace(h::centreOf(item));
        // Positive when the icon's centre is too near that edge or past it. With a margin of 40 in
        // a window 300 high, an icon at y 10 gives below = 30 and above = -250, so the finger
        // drags upwards. Both are measured again after every glide, and after six tries the tap is
        // made in any case.
        const float below = iconMargin - at.y, above = at.y - (view.height - iconMargin);
        if (below <= 0 && above <= 0) break;
        const eng::Vec2 middle = list->convertToWorldSpace({view.width / 2, view.height / 2});
        // Well past the list's 10 points, so the drag is a scroll and not a tap.
        const float length = std::clamp(std::max(below, above), 4 * h::DRAG_STEP, view.height / 2);
        const float way = below > 0 ? length : -length;
        h::dragPath({middle - eng::Vec2(0, way / 2), middle + eng::Vec2(0, way / 2)});
        child_.wait(scrollSettles);
    }
    h::tap(h::centreOf(item));
    child_.wait(decorationFlight);
    return Result::done();
}

Result BurgerScript::pressTopBun() const {
    // The tap is aimed at where the button is, so it waits for the button to stop coming in.
    if (Result r = child_.waitUntilStill("btn_next", cornerButtonsIn); !r) return r;
    if (Result r = child_.tap("btn_next"); !r) return r;
    child_.wait(topBunIn);
    child_.moment("dec-topbun");
    eng::Node* top = h::find("food1");
    if (!top || !top->isVisible()) return stuckWithout("food1");
    const eng::Vec2 from = h::centreOf(top);
    h::press(from);
    child_.wait(frame);
    // Each point is counted from where the press began and not from the bun, so the finger's path
    // stays the same however the bun gives way under it.
    for (float down = h::DRAG_STEP; down <= 160; down += h::DRAG_STEP) {
        h::move(from - eng::Vec2(0, down));
        child_.wait(frame);
    }
    h::release();
    child_.wait(frame);
    return Result::done();
}

Result BurgerScript::decorateBurger() const {
    child_.wait(decorationEntrance);
    child_.moment("dec-row");
    // A category comes before its icons, because pickItem takes whatever list is open. The top bun
    // comes last, as pressing it down leads on to the eating.
    if (Result r = pickCategory("cheese"); !r) return r;
    child_.moment("dec-icons");
    for (int icon : {1, 2})
        if (Result r = pickItem(icon); !r) return r;
    if (Result r = pickCategory("tomato"); !r) return r;
    for (int icon : {2, 1})
        if (Result r = pickItem(icon); !r) return r;
    child_.wait(0.2);
    child_.moment("dec-several");
    if (Result r = pressTopBun(); !r) return r;
    child_.moment("dec-pressed");
    child_.wait(pressedToEating);
    return Result::done();
}

namespace {

// The box of every picture under the node, in world points (empty when there is none).
eng::Rect foodBox(eng::Node* node) {
    eng::Rect box;
    bool any = false;
    NodalHelper::visitAllNode(node, [&](eng::Node* each) {
        // Plain containers and sprites without width add nothing to the box. The first picture
        // replaces the empty starting box instead of being joined to it, so the origin cannot
        // stretch the result.
        if (!dynamic_cast<eng::Sprite*>(each) || each->getContentSize().width <= 0) return;
        const eng::Rect own = NodalHelper::getNodeRectInWorld(each);
        box = any ? box.unionWithRect(own) : own;
        any = true;
    });
    return box;
}

}  // namespace

Result BurgerScript::biteAt(eng::Vec2 world) const {
    h::tap(world);
    child_.wait(frame);
    return Result::done();
}

// Sweeps a grid of bites over the food, row by row from the bottom. The box is measured once
// before the sweep, so food vanishing under the bites does not change the grid. An empty
// halfMoment leaves out both the picture and the wait before it.
Result BurgerScript::biteAll(const std::string& halfMoment) const {
    eng::Node* food = h::find("eatContainer");
    if (!food) return stuckWithout("eatContainer");
    const eng::Rect box = foodBox(food);
    if (box.size.width <= 0) return stuckWithout("food to eat");
    // Food 250 high at a step of 40 gives 6 + 1 = 7 rows, at 0 to 240 above the bottom, with the
    // half-way picture before row 3.
    const int rows = static_cast<int>(box.size.height / biteStep) + 1;
    for (int row = 0; row < rows; ++row) {
        if (row == rows / 2 && !halfMoment.empty()) {
            child_.wait(checkReport);
            child_.moment(halfMoment);
        }
        // Once the end buttons come, the child stops: a bite now could land on one of them.
        eng::Node* next = h::find("btn_next");
        if (next && next->isVisible()) break;
        const float y = box.getMinY() + static_cast<float>(row) * biteStep;
        for (float x = box.getMinX(); x <= box.getMaxX(); x += biteStep) biteAt({x, y});
    }
    return Result::done();
}

Result BurgerScript::eatBurger() const {
    child_.wait(eatingEntrance);
    child_.moment("eat-landed");
    eng::Node* food = h::find("eatContainer");
    if (!food) return stuckWithout("eatContainer");
    const eng::Rect box = foodBox(food);
    // One bite in the middle comes first and is given time to show before its picture; biteAll
    // then measures the food afresh.
    if (Result r = biteAt({box.getMidX(), box.getMidY()}); !r) return r;
    child_.wait(roomMade);
    child_.moment("eat-mouth");
    if (Result r = biteAll("eat-half"); !r) return r;
    // Leaves as soon as the end button shows and gives up after four reports; the end picture is
    // taken either way.
    for (double waited = 0; waited < 4 * checkReport; waited += checkReport) {
        child_.wait(checkReport);
        eng::Node* next = h::find("btn_next");
        if (next && next->isVisible()) break;
    }
    child_.wait(1.1);  // the end buttons have come in
    child_.moment("eat-end");
    return Result::done();
}

// Meant for the end of the eating, when the buttons are in. Both album movements are waited out,
// so a later tap meets the screen at rest.
Result BurgerScript::takePhoto() const {
    if (Result r = child_.tap("btn_camer"); !r) return r;
    child_.wait(albumIn);
    child_.moment("eat-album");
    if (Result r = child_.tap("btn_close"); !r) return r;
    child_.wait(albumOut);
    return Result::done();
}

}  // namespace script
