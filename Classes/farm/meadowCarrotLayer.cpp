/*
 * Builds the farm screen and handles what surrounds the care steps: choosing and dragging tools,
 * hints, sounds and the animals. init loads the scene, hides what appears later and gives each
 * plot it finds a state node, whose name starts with the tool the plot is waiting for. A tap on a
 * tool button goes through touchEnd and chooseTool, which slides the tool in; setTools then makes
 * it draggable and setTargets stores its plots. A drop passes through touchMoveEnd to operating.
 * Because the steps rename the state nodes, targets must be gathered again after each one.
 */
#include "farm/meadowCarrotLayer.h"

#include "common/Registration.h"
#include "common/SoundPlayer.h"
#include "common/ZOrder.h"
#include "common/component/TouchNodeComponent.h"
#include "common/component/ZRRect.h"
#include "common/helper/ActionHelper.h"
#include "common/helper/NodalHelper.h"
#include "common/meadowFoodData.h"
#include "eng.h"
#include "farm/meadowFarmHelp.h"
#include "farm/meadowIphoneXAdapter.h"
#include "farm/meadowToothTool.h"

REGISTER_SCREEN(meadowCarrotLayer);

namespace {

// Two buttons lead to the same seed bag, one for each crop. init hides the one that does not fit,
// and chooseTool maps both to the same tool.
const char* const kToolButtons[] = {"btn_shovel", "btn_seedbag", "btn_seedbag1", "btn_wateringcan"};

// One swing lasts 8 s: 3 s to the first angle, 4 s to the second and a 1 s rest. The angles are
// absolute, so the part does not drift over time.
eng::ActionInterval* swing(float from, float to) {
    return eng::RepeatForever::create(eng::Sequence::create(
        eng::RotateTo::create(3.0f, from), eng::RotateTo::create(4.0f, to), eng::DelayTime::create(1.0f)));
}

// The sound comes before the wait, so the cow moos as soon as the action starts and then at 7 s,
// 14 s and so on.
eng::ActionInterval* mooEvery7s() {
    return eng::RepeatForever::create(eng::Sequence::create(eng::CallFunc::create([] {
                                                                SingleInstance<SoundPlayer>::getInstance()->playEffect(
                                                                    "sound/meadow/nainiu.mp3");
                                                            }),
                                                            eng::DelayTime::create(7.0f)));
}

bool isToolButton(const std::string& name) {
    for (const char* button : kToolButtons)
        if (name == button) return true;
    return false;
}
}  // namespace

// Finds the state by tag, because its name changes with every care step. Returns null if the scene
// lacks the plot.
eng::Node* meadowCarrotLayer::plotState(int index) {
    eng::Node* plot = node(farm::numbered("soil%d", index));
    return plot ? plot->getChildByTag(plotStateTag) : nullptr;
}

// Lists the growth pictures in order, ending with the ripe one, which ripe reads from the back.
// Both crops share the four sprouts; potatoes then have two more pictures, six in all, and
// tomatoes one more, five in all.
std::vector<std::string> meadowCarrotLayer::growthFrames(bool potato) {
    std::vector<std::string> frames;
    for (int i = 1; i <= 4; ++i) frames.push_back(farm::numbered("meadow/PNG/carrot_1/Potatoes_sprout%d.png", i));
    if (potato) {
        frames.push_back("meadow/PNG/carrot_1/Potatoes_sprout0.png");
        frames.push_back("meadow/PNG/carrot_1/potato.png");
    } else {
        frames.push_back("meadow/PNG/carrot_1/tomato_seed4_4.png");
    }
    return frames;
}

// Prepares the scene before it is shown. A missing scene file makes it fail, while missing nodes
// inside the scene are skipped one by one.
bool meadowCarrotLayer::init() {
    if (!BaseStepLayer::init()) return false;
    studioLayer = StudioLayer::create(sceneFile);
    if (!studioLayer) return false;
    addChild(studioLayer);
    // Read once here. The seed pictures, the buttons, the growth frames and the basket slots all
    // follow this value later.
    _isPotato = meadowFoodData::getIsPotato();

    if (eng::Node* sceneFinger = node("finger")) {
        finger = sceneFinger;
        finger->setLocalZOrder(ZOrder::top);
    }
    // Being hidden also carries meaning later: chooseTool brings in a tool only if it is not
    // visible, and digDone and sowDone give their hint only while the next tool is hidden.
    for (const char* name : {"shovel", "wateringcan", "seedbag", "ScrollView", "basket", "award"})
        if (eng::Node* hidden = node(name)) hidden->setVisible(false);

    for (int i = 0; i < plotCount; ++i) {
        eng::Node* plot = node(farm::numbered("soil%d", i));
        if (!plot) continue;
        eng::Node* state = eng::Node::create();
        // The state is as large as its plot because setTargets takes the drop area from the
        // state's rectangle.
        state->setContentSize(plot->getContentSize());
        state->setAnchorPoint({0.5f, 0.5f});
        state->setPosition(farm::middleOf(plot));
        state->setIgnoreAnchorPointForPosition(false);
        // Digging comes first, so the states start out as shovel0, shovel1 and so on.
        state->setName(farm::numbered("shovel%d", i));
        // The tag is what plotState searches for.
        plot->addChild(state, 0, plotStateTag);
        if (eng::Node* bar = plot->getChildByName("progressBarBg")) {
            for (const char* box : {"progressSeed", "progressCarrot"})
                if (auto* check = bar->getChildByName<eng::ui::CheckBox*>(box)) check->setSelected(true);
        }
    }
    // The same seven packets, 0 to 6, that showtomato reveals one after another.
    for (int i = 0; i <= 6; ++i)
        if (eng::Node* packet = node(farm::numbered("tomato0_%d", i))) packet->setVisible(false);

    if (eng::Node* shadow = node("cow_shadow")) shadow->setLocalZOrder(ZOrder::behind);
    if (eng::Node* head = node("cow_head")) head->runAction(swing(-10, 11));
    if (eng::Node* tail = node("cow_tail")) tail->runAction(swing(-18, 32));
    if (eng::Node* cow = node("cow")) {
        if (auto* tap = eng::create<TouchNodeComponent>()) {
            cow->addComponent(tap);
            tap->addListners(ComponentTouchBegan,
                             [this](ZRComponent* component, OperateListner*) { cowTapped(component); });
        }
        cow->runAction(mooEvery7s());
    }
    if (eng::Node* sun = node("sun_1")) {
        sun->setLocalZOrder(ZOrder::behind);
        sun->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, 30.0f)));
    }

    // Dresses the bag and its pouring part for the chosen crop and leaves one of the two seed
    // buttons visible, the same one digDone points at.
    if (_isPotato) {
        farm::showPicture(node("seedbag"), "meadow/PNG/carrot_1/Potato_seeds2.png");
        farm::showPicture(node("pouring"), "meadow/PNG/carrot_1/Potato_seeds3.png");
        if (eng::Node* other = node("btn_seedbag1")) other->setVisible(false);
    } else {
        if (eng::Node* other = node("btn_seedbag")) other->setVisible(false);
        farm::showPicture(node("seedbag"), "meadow/PNG/carrot_1/Tomato_seeds0.png");
        farm::showPicture(node("pouring"), "meadow/PNG/carrot_1/Tomato_seeds1.png");
    }
    // Hides the basket slots of both crops. arrival later shows one slot of the grown crop for
    // each harvest.
    for (int i = 0; i < plotCount; ++i)
        for (const char* slot : {"potato1_%d", "tomato1_%d"})
            if (eng::Node* picture = node(farm::numbered(slot, i))) picture->setVisible(false);
    return true;
}

// Starts what should be seen moving once the screen change is over: the cow, the bird, the tool
// bar sliding in and the first prompt.
void meadowCarrotLayer::onEnterTransitionDidFinish() {
    BaseStepLayer::onEnterTransitionDidFinish();
    if (eng::Node* cow = node("cow")) {
        // init has already started the mooing. Without the stop, two loops would run and the cow
        // would moo twice in each 7 s.
        cow->stopAllActions();
        cow->runAction(mooEvery7s());
    }
    startBird();

    if (auto* bar = dynamic_cast<eng::ui::ScrollView*>(node("ScrollView"))) {
        bar->setScrollBarOpacity(0);
        // The target comes from the bar's place in the scene, so it must be read before the slide
        // moves the bar.
        const eng::Vec2 target = meadowIphoneXAdapter::marginPosInIphoneX(bar->getPosition(), true);
        ActionHelper::showBackOut(bar, target, ActionHelper::kShowFromLeft, nullptr, 0.9f);
        bar->setVisible(true);
        const std::vector<eng::Node*>& items = bar->getChildren();
        for (size_t i = 2; i < items.size(); ++i)
            if (auto* widget = dynamic_cast<eng::ui::Widget*>(items[i])) widget->setEnabled(true);
    }
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/ingredients_fly_in.mp3");
    // The shovel is the one button prompted here, since all plots begin with digging.
    enableBtn("btn_shovel");
}

// Runs the bird's endless loop. Three pictures of 0.33 s and a call fill the first second, then
// come 3.3 s of rest, a hop and 3 s more, about 7.3 s a round. Stopping old actions first keeps a
// second start from doubling it.
void meadowCarrotLayer::startBird() {
    eng::Node* bird = node("bird0");
    if (!bird) return;
    bird->stopAllActions();
    // Only the pointer is captured, so a picture name must outlive the endless action. The string
    // literals passed below do.
    auto frame = [bird](const char* picture) {
        return eng::CallFunc::create([bird, picture] { farm::showPicture(bird, picture); });
    };
    bird->runAction(eng::RepeatForever::create(eng::Sequence::create(
        frame("meadow/PNG/farm/bird0.png"), eng::DelayTime::create(0.33f), frame("meadow/PNG/farm/bird1.png"),
        eng::DelayTime::create(0.33f), frame("meadow/PNG/farm/bird2.png"), eng::DelayTime::create(0.33f),
        eng::CallFunc::create([bird] {
            farm::showPicture(bird, "meadow/PNG/farm/bird0.png");
            SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/meadow/niao.mp3");
        }),
        eng::DelayTime::create(0.3f), eng::DelayTime::create(3.0f), eng::CallFunc::create([bird] {
            // The hop is started as a separate action. It lasts 1 s and so ends within the 3 s
            // wait that follows.
            bird->runAction(eng::JumpBy::create(1.0f, {0, 0}, 30, 2));
        }),
        eng::DelayTime::create(3.0f))));
}

// The cow ignores touches for 1 s, so quick taps do not pile the sound up.
void meadowCarrotLayer::cowTapped(ZRComponent* component) {
    component->setEnabled(false);
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/niu.mp3");
    ActionHelper::delayFunc(1.0f, this, [component] { component->setEnabled(true); });
}

// Invites a tap on a tool button: enabled, in full colour, pulsing and marked by the star.
void meadowCarrotLayer::enableBtn(const std::string& name) {
    eng::Node* button = node(name);
    if (!button) return;
    if (auto* widget = dynamic_cast<eng::ui::Widget*>(button)) widget->setEnabled(true);
    button->setColor(eng::Color3B::WHITE);
    // The marker stands beside the buttons in the tool bar, so the button's position is its place.
    if (auto* star = dynamic_cast<eng::ParticleSystem*>(node("cicleStar"))) {
        star->setPosition(button->getPosition());
        // Restarts the particles, so the star also shows again after endBtn has stopped it.
        star->resetSystem();
    }
    eng::ActionInterval* pulse = ActionHelper::createScaleAction();
    // The tag lets chooseTool stop the pulse without touching the button's other actions.
    pulse->setTag(pulseTag);
    button->runAction(pulse);
}

void meadowCarrotLayer::touchEnd(eng::ui::Widget* widget) {
    if (!widget) return;
    eng::log("%s", widget->getName().c_str());
    if (widget->getName() == "btn_next") {
        // Hidden at once, so the same button cannot be tapped again while the screen is on its way
        // out.
        widget->setVisible(false);
        // The award scene belongs to potatoes while getIsDone is false. Tomatoes, or a true
        // getIsDone, go straight on.
        if (!_isPotato || meadowFoodData::getIsDone())
            gotonext();
        else
            showtomato();
        return;
    }
    auto* box = dynamic_cast<eng::ui::CheckBox*>(widget);
    // Other check boxes, such as those in the progress bars, must not be taken for tools.
    if (!box || !isToolButton(box->getName())) return;
    stopPrompt();
    chooseTool(box, 0);
}

// Brings in the tool that belongs to a button. The button stops taking touches, so it works once.
void meadowCarrotLayer::chooseTool(eng::ui::CheckBox* box, unsigned long) {
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/choose.mp3");
    box->setTouchEnabled(false);
    box->stopActionByTag(pulseTag);
    // Turns the button's name into the tool's: btn_shovel becomes shovel, while btn_seedbag1
    // becomes seedbag1 and then seedbag.
    std::string toolName = box->getName();
    if (toolName.compare(0, 4, "btn_") == 0) toolName.erase(0, 4);
    if (toolName == "seedbag1") toolName = "seedbag";
    eng::Node* tool = node(toolName);
    if (!tool || tool->isVisible()) return;
    ActionHelper::showBackOut(
        tool, tool->getPosition(), ActionHelper::kShowFromRight,
        [this, toolName, tool] {
            // Waits for the end of the slide, because setTools stores the tool's current position
            // as its home. Called earlier, it could record a point on the way in.
            setTools(toolName);
            hintFirstPlotFor(toolName, tool);
        },
        0.9f);
    tool->setVisible(true);
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/ingredients_fly_in.mp3");
}

// Moves the finger from the given node along the lift, which is counted in the finger's own
// coordinates. A scene without the finger or the node simply gives no hint.
void meadowCarrotLayer::pointFingerFrom(eng::Node* from, const eng::Vec2& lift) {
    if (!finger || !from) return;
    const eng::Vec2 start = NodalHelper::getLocationPosByOtherNode(finger, from);
    ActionHelper::runMoveHideAction(finger, start, start + lift, 0.8f);
}

void meadowCarrotLayer::hintToolButton(const std::string& button) { pointFingerFrom(node(button), {0, 30}); }

// Shows the drag from the tool to the lowest numbered plot that waits for it. The shovel gets no
// such hint.
void meadowCarrotLayer::hintFirstPlotFor(const std::string& toolName, eng::Node* tool) {
    if (toolName == "shovel" || !finger) return;
    for (int i = 0; i < plotCount; ++i) {
        eng::Node* state = plotState(i);
        // A match anywhere in the name is enough: looking for seedbag accepts seedbag2 and passes
        // over shovel0 and wateringcan1.
        if (!state || state->getName().find(toolName) == std::string::npos) continue;
        ActionHelper::runMoveHideAction(finger, NodalHelper::getLocationPosByOtherNode(finger, tool),
                                        NodalHelper::getLocationPosByOtherNode(finger, state->getParent()), 0.8f);
        return;
    }
    // No plot is ready for this tool yet: no hint rather than one aimed at nothing.
}

// Makes a tool draggable once it stands in place. Starting a drag clears the prompts, letting go
// tries the care step, and a cancelled touch goes to returnTool.
void meadowCarrotLayer::setTools(const std::string& toolName) {
    eng::Node* tool = node(toolName);
    auto* drag = tool ? eng::create<meadowToothTool>() : nullptr;
    if (!drag) return;
    tool->addComponent(drag);
    drag->addListners(ComponentTouchBegan, [this](ZRComponent* c, OperateListner* l) { touchbeagin(c, l); });
    drag->addListners(ComponentTouchEnd, [this](ZRComponent* c, OperateListner* l) { touchMoveEnd(c, l); });
    drag->addListners(ComponentTouchCancle, [this](ZRComponent* c, OperateListner*) { returnTool(c); });
    drag->setCheckPoint(tool->getAnchorPoint());
    drag->setOrnagnalPos(tool->getPosition());
    setTargets(drag);
}

// Gathers the plots a tool can work on now, using its owner's name for the lookup. An empty result
// is valid and tells judgeEnd that the tool has nothing to do.
void meadowCarrotLayer::setTargets(meadowToothTool* tool) {
    eng::Node* owner = tool ? tool->getOwner() : nullptr;
    if (!owner) return;
    std::vector<eng::Node*> states;
    std::vector<ZRPolygon*> shapes;
    for (int i = 0; i < plotCount; ++i) {
        eng::Node* state = node(farm::numbered(owner->getName(), i));
        if (!state) continue;
        // Both lists grow together, so an index into the shapes also fits the states, which
        // operating relies on. It is a place in the list and not the plot's number, since nodes
        // that are not found are skipped.
        states.push_back(state);
        // The rectangle is measured in world space at this moment, so the targets must be set
        // again if the plots ever move.
        shapes.push_back(ZRRect::create(NodalHelper::getNodeRectInWorld(state)));
    }
    tool->setTargets(shapes);
    tool->setBadNodes(states);
}

void meadowCarrotLayer::touchbeagin(ZRComponent*, OperateListner*) { stopPrompt(); }

// Passes the drop on without testing the target, since operating turns down an index outside the
// list.
void meadowCarrotLayer::touchMoveEnd(ZRComponent* component, OperateListner*) {
    if (finger) finger->resume();
    if (auto* tool = dynamic_cast<meadowToothTool*>(component)) operating(tool, tool->getMoveTarget());
}

// Can be called again and again over the same plot without restarting the step, because operating
// returns while the moving part carries busyTag.
void meadowCarrotLayer::touchMove(ZRComponent* component, OperateListner*) {
    if (finger) finger->resume();
    auto* tool = dynamic_cast<meadowToothTool*>(component);
    if (!tool) return;
    const int target = tool->getMoveTarget();
    if (target >= 0)
        operating(tool, target);
    else
        stopOperate(tool);
}

void meadowCarrotLayer::stopOperate(meadowToothTool* tool) {
    if (!tool) return;
    tool->stopOperate();
    for (eng::Node* target : tool->getBadNodes()) eng::Director::getInstance()->getActionManager()->pauseTarget(target);
}

// After a cancelled touch, removes any tilt and silences the loop, so the tool does not sound as
// if it were still working.
void meadowCarrotLayer::returnTool(ZRComponent* component) {
    if (finger) finger->resume();
    if (eng::Node* tool = component->getOwner()) tool->setRotation(0);
    normalAnimation();
}

// Stops the working sound. The id goes back to -1, because operating and water start a new loop
// only when they find that value.
void meadowCarrotLayer::normalAnimation() {
    if (loopEffectId == -1) return;
    SingleInstance<SoundPlayer>::getInstance()->stopEffectLoop(loopEffectId);
    loopEffectId = -1;
}

// Closes a tool's turn with the star off and a sound. The button name passed in has no effect.
void meadowCarrotLayer::endBtn(const std::string&) {
    if (auto* star = dynamic_cast<eng::ParticleSystem*>(node("cicleStar"))) star->stopSystem();
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/draw_success.mp3");
}

void meadowCarrotLayer::addParticle(const eng::Vec2& world) {
    if (eng::ParticleSystem* burst = eng::ParticleSystem::create("particles/toothStar.plist")) {
        // The place arrives in world space and is converted because the burst becomes a child of
        // this layer.
        burst->setPosition(convertToNodeSpace(world));
        addChild(burst);
    }
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/draw_success.mp3");
}
