// The three care steps of the farm: a tool dropped on a plot digs, sows or waters it, and the
// bookkeeping after each step.
#include "common/SoundPlayer.h"
#include "common/helper/ActionHelper.h"
#include "eng.h"
#include "farm/meadowCarrotLayer.h"
#include "farm/meadowFarmHelp.h"
#include "farm/meadowToothTool.h"

namespace {
// Where each tool stands over a plot while it works, in the plot's own space.
const eng::Vec2 kSeedbagOverPlot{111.75f, 186.25f};
const eng::Vec2 kCanOverPlot{116.51f, 221.19f};
const eng::Vec2 kBagMouth{6.26f, 117.59f};  // in the seed bag's own space
// RotateTo takes an absolute angle, so the tool ends at this tilt whatever its rotation was
// before. sowDone turns the bag back to 0.
constexpr float kSeedbagTilt = -97.87f;
constexpr float kCanTilt = -51.27f;

// Swaps the leading tool name and keeps the rest: shovel3, going from shovel to seedbag, becomes
// seedbag3. A name that does not begin with the old tool stays as it was.
void renameState(eng::Node* state, const std::string& from, const std::string& to) {
    std::string name = state->getName();
    if (name.compare(0, from.size(), from) == 0) name.replace(0, from.size(), to);
    state->setName(name);
}

// With cascading off, the opacity reaches this node alone, so a tool can vanish while its child
// parts stay in view. Setting the opacity back later does not turn cascading on again.
void showOwnOpacityOnly(eng::Node* node, uint8_t opacity) {
    node->setCascadeOpacityEnabled(false);
    node->setOpacity(opacity);
}
}  // namespace

// Starts one care step for a dropped tool. The target is an index into the list that setTargets
// last stored, and an index outside it ends the call. The owner's name picks the step; the tool is
// switched off while it works, and digDone, sowDone or waterDone switches it on again.
void meadowCarrotLayer::operating(meadowToothTool* tool, int target) {
    if (finger) finger->pause();
    eng::Node* owner = tool->getOwner();
    if (!owner) return;
    eng::Node* movingPart = owner->getChildByName(meadowToothTool::operateNodeName);
    if (eng::Node* particle = owner->getChildByName("particle")) particle->setVisible(true);
    const std::vector<eng::Node*> states = tool->getBadNodes();
    if (target < 0 || target >= static_cast<int>(states.size())) return;
    eng::Node* state = states[static_cast<size_t>(target)];
    eng::Node* plot = state->getParent();
    if (!movingPart || movingPart->getActionByTag(busyTag) || !plot) return;  // busy, or a tool that never works
    // The delay has no effect of its own: once tagged below, it marks the moving part as busy. It
    // repeats without end, so the mark lasts until the action is stopped.
    auto* busy = eng::RepeatForever::create(eng::DelayTime::create(2.0f));

    const std::string& name = owner->getName();
    if (name == "shovel") {
        if (loopEffectId == -1)
            loopEffectId = SingleInstance<SoundPlayer>::getInstance()->playEffectLoop("sound/button_setting_out.mp3");
        tool->setEnabled(false);
        owner->setPosition(farm::placeFor(owner, state, farm::middleOf(state)) + eng::Vec2(0, 30));
        showOwnOpacityOnly(owner, 0);
        const eng::Vec2 rest = movingPart->getPosition();
        // One stroke is 0.2 s out and 0.4 s back, 0.6 s in all. Both moves are worked out from the
        // rest position, so repeated strokes do not drift.
        movingPart->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::Spawn::create(eng::MoveTo::create(0.2f, rest + eng::Vec2(15, 20)), eng::RotateTo::create(0.2f, -18)),
            eng::EaseExponentialOut::create(
                eng::Spawn::create(eng::MoveTo::create(0.4f, rest), eng::RotateTo::create(0.4f, 0))))));
        if (eng::Sprite* hole = eng::Sprite::create("meadow/PNG/carrot/soil_hole.png")) {
            hole->setPosition(farm::pointIn(state, farm::middleOf(state), plot));
            hole->setScale(0);
            hole->setName("newHole");
            // The hole waits for the first 0.6 s stroke and then grows for 2 s, so digDone runs
            // 2.6 s after the drop.
            hole->runAction(eng::Sequence::create(
                eng::DelayTime::create(0.6f), eng::ScaleTo::create(2.0f, 1.0f),
                eng::CallFunc::create([this, tool, state, movingPart] { digDone(tool, state, movingPart); })));
            // The plot's children are layered by order: state 0, hole and wet soil 1, seed 2, rim
            // 3. A pulled crop is raised to 4.
            plot->addChild(hole, 1);
        }
    } else if (name == "seedbag") {
        tool->setEnabled(false);
        // Waits as long as the move and the turn below take, so the pouring begins with the bag in
        // place.
        ActionHelper::delayFunc(0.4f, owner, [this, tool, state] { pour(tool, state); });
        owner->runAction(eng::MoveTo::create(0.4f, farm::placeFor(owner, state, kSeedbagOverPlot)));
        owner->runAction(eng::RotateTo::create(0.4f, kSeedbagTilt));
    } else if (name == "wateringcan") {
        tool->setEnabled(false);
        // The particle was switched on near the top of this method. It is hidden for the ride, and
        // water shows it again when the can has arrived.
        if (eng::Node* particle = owner->getChildByName("particle")) particle->setVisible(false);
        ActionHelper::delayFunc(0.4f, this, [this, tool, state] { water(tool, state); });
        owner->runAction(eng::MoveTo::create(0.4f, farm::placeFor(owner, state, kCanOverPlot)));
        owner->runAction(eng::RotateTo::create(0.4f, kCanTilt));
    }
    busy->setTag(busyTag);
    movingPart->runAction(busy);
}

// Moves the plot on from digging to sowing and frees the shovel. The rename comes before
// setTargets, which looks its nodes up by name, and the count goes up before judgeEnd compares it
// with plotCount.
void meadowCarrotLayer::digDone(meadowToothTool* tool, eng::Node* state, eng::Node* movingPart) {
    eng::Node* plot = state->getParent();
    addParticle(studioLayer->getPosinWord(state->getName()));
    renameState(state, "shovel", "seedbag");
    if (eng::Node* rim = plot->getChildByName("soilUp")) {
        // Order 3 puts the rim in front of the hole and of the seed that lands later, so the seed
        // seems to lie inside the hole.
        plot->reorderChild(rim, 3);
        if (eng::Sprite* edge = eng::Sprite::create("meadow/PNG/carrot/soil_hole_.png")) {
            edge->setPosition(farm::pointIn(state, farm::middleOf(state), rim));
            edge->setName("newHoleUp");
            rim->addChild(edge);
        }
    }
    ++_digCount;
    eng::Node* seedbag = node("seedbag");
    // Points at the button only while the bag is still hidden. The button depends on the crop,
    // because init hides the other seed button.
    if (seedbag && !seedbag->isVisible()) hintToolButton(_isPotato ? "btn_seedbag" : "btn_seedbag1");
    // Ends both the stroke loop and the busy mark, which run on this node. With the mark left in
    // place, operating would turn down the next drop.
    movingPart->stopAllActions();
    tool->setEnabled(true);
    setTargets(tool);
    tool->backToStart();
    judgeEnd(tool);
}

void meadowCarrotLayer::pour(meadowToothTool* tool, eng::Node* state) {
    eng::Node* bag = tool->getOwner();
    eng::Node* plot = state->getParent();
    if (!bag || !plot) return;
    showOwnOpacityOnly(bag, 0);  // the open bag, its child, shows alone
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/Spill corn kernal.mp3");
    // With a zero offset the bag makes two hops, 25 high, and ends where it began.
    bag->runAction(eng::JumpBy::create(0.25f, {0, 0}, 25, 2));
    if (eng::Sprite* seed = eng::Sprite::create("meadow/PNG/carrot/seed.png")) {
        // progressFood finds the crop by this name: the sprite thrown here is the one that later
        // grows and is pulled.
        seed->setName("seed");
        seed->setPosition(farm::pointIn(bag, kBagMouth, state));
        plot->addChild(seed, 2);
        seed->runAction(eng::MoveTo::create(0.7f, farm::pointIn(state, farm::middleOf(state), plot)));
        // Turns by 360 to 539 degrees, at least one full turn, during the same 0.7 s as the fall.
        seed->runAction(eng::RotateBy::create(0.7f, static_cast<float>(360 + std::rand() % 180)));
    }
    ActionHelper::delayFunc(0.7f, this, [this, tool, state] { sowDone(tool, state); });
}

void meadowCarrotLayer::sowDone(meadowToothTool* tool, eng::Node* state) {
    eng::Node* bag = tool->getOwner();
    addParticle(state->convertToWorldSpace(farm::middleOf(state)));
    if (bag) {
        // A turn or hop still running would overwrite the values set next, so the actions stop
        // first. The rotation undoes the tilt from operating, the opacity undoes the hiding in
        // pour.
        bag->stopAllActions();
        bag->setRotation(0);
        bag->setOpacity(255);
    }
    renameState(state, "seedbag", "wateringcan");
    ++_sowCount;
    tool->setEnabled(true);
    setTargets(tool);
    tool->backToStart();
    judgeEnd(tool);
    eng::Node* can = node("wateringcan");
    if (can && !can->isVisible()) hintToolButton("btn_wateringcan");
}

void meadowCarrotLayer::water(meadowToothTool* tool, eng::Node* state) {
    eng::Node* can = tool->getOwner();
    eng::Node* plot = state->getParent();
    if (!can || !plot) return;
    if (eng::Node* particle = can->getChildByName("particle")) particle->setVisible(true);
    // The value -1 means that no loop is playing. Starting a second loop would overwrite the id
    // that normalAnimation needs to stop the first.
    if (loopEffectId == -1)
        loopEffectId = SingleInstance<SoundPlayer>::getInstance()->playEffectLoop("sound/add water.mp3");
    if (eng::Sprite* wet = eng::Sprite::create("meadow/PNG/carrot/soil_water.png")) {
        wet->setName("water");
        wet->setPosition(farm::middleOf(plot));
        wet->setScale(0);
        wet->setOpacity(0);
        plot->addChild(wet, 1);
        wet->runAction(eng::Spawn::create(eng::ScaleTo::create(1.0f, 1.0f), eng::FadeIn::create(1.0f)));
    }
    ActionHelper::delayFunc(1.0f, plot, [this, tool, state] { waterDone(tool, state); });
}

// Runs when the wet patch has reached full size after 1 s. The count goes up before judgeEnd reads
// it, and progressFood then starts the growth on this plot.
void meadowCarrotLayer::waterDone(meadowToothTool* tool, eng::Node* state) {
    state->setName("");
    tool->setEnabled(true);
    setTargets(tool);
    tool->backToStart();
    ++_waterCount;
    judgeEnd(tool);
    progressFood(state->getParent());
}

// Acts only when the step is done on all plots. The tool that did the last plot passes the enabled
// check below, because its closing step switches it on before calling judgeEnd.
void meadowCarrotLayer::sendOffWhenDone(const std::string& toolName, int count) {
    eng::Node* tool = node(toolName);
    if (count != plotCount || !tool) return;
    auto* drag = dynamic_cast<meadowToothTool*>(tool->getComponent("meadowToothTool"));
    // A tool that has left takes no more drags, and is sent off only once.
    if (!drag || !drag->isEnabled()) return;
    drag->setEnabled(false);
    tool->setRotation(0);
    ActionHelper::hide(
        tool, ActionHelper::kShowFromRight, [tool] { tool->setVisible(false); }, false, 0.8f);
}

// Runs after each finished step. One tool's work can open a plot for another, as digging does for
// the seed bag, so the targets of all three tools are rebuilt and not just those of the tool in
// hand.
void meadowCarrotLayer::judgeEnd(meadowToothTool* tool) {
    if (finger) finger->resume();
    normalAnimation();
    for (const char* name : {"shovel", "wateringcan", "seedbag"})
        if (eng::Node* other = node(name))
            if (auto* drag = dynamic_cast<meadowToothTool*>(other->getComponent("meadowToothTool"))) setTargets(drag);
    sendOffWhenDone("shovel", _digCount);
    sendOffWhenDone("wateringcan", _waterCount);
    sendOffWhenDone("seedbag", _sowCount);
    // No targets does not mean the step is over everywhere. With three plots dug and all three
    // sown, the bag has nothing left for now, yet sendOffWhenDone keeps it because _sowCount is 3
    // and not plotCount.
    if (!tool->getTargets().empty()) return;
    tool->backToStart();
    normalAnimation();
    if (eng::Node* owner = tool->getOwner()) endBtn("btn_" + owner->getName());
}
