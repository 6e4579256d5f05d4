/*
 * Runs the step as a chain in which the end of one animation starts the next: the cup jumps in,
 * the lid lands, the straw list opens, a picked straw flies to the cup, and later the drink sinks
 * while the cup is held. Buttons arrive through touchEnd, where _nextStep decides whether the next
 * button starts the drinking or ends the story. _drinkName is settled in init and from then on
 * picks the scene nodes and the row of lids. The hold handlers and drinkFinished share
 * _drinkSoundId and the pausable action on _drinkFill.
 */
#include "farm/DrinkDecLayer.h"

#include <array>

#include "common/AdLoadingLayerBase.h"
#include "common/DecorationStep.h"
#include "common/OpenLayer.h"
#include "common/Registration.h"
#include "common/SoundPlayer.h"
#include "common/ZOrder.h"
#include "common/component/TouchNodeComponent.h"
#include "common/helper/ActionHelper.h"
#include "common/helper/FillContainer.h"
#include "common/helper/NodalHelper.h"
#include "common/list/ButtonListItem.h"
#include "common/meadowFoodData.h"
#include "eng.h"
#include "farm/DrinkNames.h"

REGISTER_SCREEN(DrinkDecLayer);

namespace {

struct NodeZOrder {
    const char* node;
    int z;
};

// Per drink, in the order of drink::names: the lid that flies on, the node shown once it has
// landed, and how drinking arranges the cup: nodes that sink with the drink, or new z-orders.
struct Lid {
    const char* flying;
    const char* landed;
    std::array<const char*, 2> sinking;
    std::array<NodeZOrder, 3> zOrders;
};
// A row is found by the position of the drink's name, so a drink added or moved in drink::names
// must be added or moved here too. Slots left empty hold null names, which initDrink skips.
const std::array<Lid, 5> lids = {{
    {"lemon_cup_lid", "lemon_cup_lid_down", {"lemon_cup_ice", "lemon_cup_in_up"}, {}},
    {"orange_cup_lid", "orange_cup_lid_down", {"orange_cup_ice", "orange_cup_in_up"}, {}},
    {"fenda_lid_d", "fenda_lid", {}, {{{"fenda_lid_d", 19}, {"fenda_lid", 25}, {"fenda_straw", 21}}}},
    {"cola_lid", "cola_lid_up", {}, {{{"cola_lid_up", 100}, {"cola_lid", 19}, {"cola_straw", 21}}}},
    {"xuebi_lid_d", "xuebi_lid", {}, {{{"xuebi_lid_d", 15}, {"xuebi_lid", 25}, {"xuebi_straw", 19}}}},
}};

// Drinking again, the reset and the end of the story push their scene through the station's colour.
SceneEntrance pushedThroughColour() {
    return {SceneEntrance::Fade, DrinkDecLayer::fadeSeconds, DrinkDecLayer::pushColour, true};
}

// The end of the story, run by the curtain; it must not reach into the layer, which is gone by then.
void endTheStory() {
    // The order matters: popping first clears this step and any copies that drinking again has
    // pushed, and the map then goes on top of the root alone. Popped after the push, the map would
    // go as well. The done flag is set before the map is opened.
    auto* director = eng::Director::getInstance();
    director->popToRootScene();
    meadowFoodData::setIsDone(true);
    openLayer("DrinkDecLayer", "MapLayer", pushedThroughColour());
}
}  // namespace

std::string DrinkDecLayer::strawPicture(int straw) { return "drink/straw/straw" + std::to_string(straw) + ".png"; }

bool DrinkDecLayer::isContain(const std::string& name) { return decorationStep::isCategory(name); }

bool DrinkDecLayer::init() {
    if (!BaseStepLayer::init()) return false;
    leaveCornerButtonsAsPlaced();
    _canClick = true;
    _selectMark = nullptr;
    _drinkSoundId = noSound;
    if (!decorationStep::loadScene(this, sceneFile, {"icon_bg", "eat_again", "tapeat", "btn_more"},
                                   [this] { showUI(); }))
        return false;
    // Read before any slide begins, because showDecBg can run more than once and the next button
    // moves the panel 1000 to the left; its current position would then be the wrong place to
    // slide back to.
    if (eng::Node* panel = node("icon_bg")) _panelPlace = panel->getPosition();
    parkOffScreen("btn_back");
    _listView = dynamic_cast<eng::ui::ListView*>(node("listview"));
    if (_listView)
        _listView->addEventListener(
            [this](eng::Ref* sender, eng::ui::ListView::EventType type) { selectedItemEvent(sender, type); });

    _drinkName = meadowFoodData::getSelectGameName();
    if (drink::indexOf(_drinkName) < 0) {
        // Opened by name with nothing poured: the step still needs a cup, so the first drink stands in.
        eng::log("DrinkDecLayer: no drink \"%s\" to decorate, the lemon stands in", _drinkName.c_str());
        // From here on indexOf gives a valid row for _drinkName. lidOn and initDrink cast that
        // index to size_t without checking it, and -1 would become a huge one.
        _drinkName = drink::names[0];
    }
    _nextStep = 0;
    return true;
}

void DrinkDecLayer::onExitTransitionDidStart() {
    // Both special values of the id, -1 and -11, are negative, so this stops a loop only if one
    // has been started.
    if (_drinkSoundId >= 0) SingleInstance<SoundPlayer>::getInstance()->stopEffectLoop(_drinkSoundId);
    BaseStepLayer::onExitTransitionDidStart();
}

void DrinkDecLayer::showUI() {
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/Spill corn kernal.mp3");
    eng::Node* cup = node(_drinkName);
    const int index = drink::indexOf(_drinkName);
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/ingredients_fly_in.mp3");
    if (!cup) return;
    // The jump takes 1 s and the pause another, so the lid sets off 2 s after the cup does.
    cup->runAction(eng::Sequence::create(
        eng::JumpTo::create(jumpSeconds, NodalHelper::getLocationPosByOtherNode(cup, this), jumpHeight, 2),
        eng::DelayTime::create(lidPause), eng::CallFunc::create([this, index] { lidOn(index); })));
}

void DrinkDecLayer::lidOn(int drinkIndex) {
    const Lid& lid = lids[static_cast<size_t>(drinkIndex)];
    eng::Node* flying = node(lid.flying);
    if (!flying) return;
    flying->setVisible(true);
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/ingredients_fly_in.mp3");
    // The lid flies in from the right to the place it already has. The straw panel opens from the
    // landing, 1.25 s later, so it cannot cover the flight.
    ActionHelper::showBezier(
        flying, flying->getPosition(), ActionHelper::kShowFromRight,
        [this, landedName = std::string(lid.landed)] {
            if (eng::Node* landed = node(landedName)) landed->setVisible(true);
            showDecBg("");
        },
        lidFlight);
}

void DrinkDecLayer::showDecBg(const std::string& prefix) {
    if (eng::Node* panel = node("icon_bg")) {
        panel->setVisible(true);
        ActionHelper::showEaseElastic(panel, _panelPlace, ActionHelper::kShowFromLeft, nullptr, panelSlide);
    }
    if (!_listView) return;
    _listView->removeAllItems();
    _selectMark = nullptr;  // it went with its item
    // clickItemEvent reads a choice from its position in the list, not from its name: 0 is no
    // straw and straw n sits at n + 1, so the last one, 14, is at 15. Anything put in before the
    // straws would shift them.
    if (eng::ui::Layout* none = buttonListItem("png/no.png", "no", 30, 0.5f)) _listView->pushBackCustomItem(none);
    for (int n = 0; n < strawCount; ++n) {
        const std::string picture = "drink/straw_ui/straw_ui" + std::to_string(n) + ".png";
        if (eng::ui::Layout* item = buttonListItem(picture, prefix + std::to_string(n), 0, 1.0f))
            _listView->pushBackCustomItem(item);
    }
    _listView->setTopPadding(10);
    _listView->setItemsMargin(30);
    _listView->setScrollBarOpacity(0);
    _listView->jumpToLeft();
}

void DrinkDecLayer::hideDecBg(const std::string&) {
    if (_listView) _listView->removeAllItems();
    // The mark is a child of an item and is destroyed with it; a pointer left behind would be used
    // by the next clickItemEvent, which calls removeFromParent on it.
    _selectMark = nullptr;
    if (eng::Node* panel = node("icon_bg")) panel->setVisible(false);
}

void DrinkDecLayer::selectedItemEvent(eng::Ref*, eng::ui::ListView::EventType type) {
    if (type != eng::ui::ListView::EventType::ON_SELECTED_ITEM_END || !_listView) return;
    const int index = static_cast<int>(_listView->getCurSelectedIndex());
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/other/category_selection_1.mp3");
    clickItemEvent(_listView, index);
}

void DrinkDecLayer::clickItemEvent(eng::ui::ListView* list, int index) {
    eng::ui::Widget* item = list ? list->getItem(index) : nullptr;
    // An index with no item behind it returns before the old mark is touched, so the current
    // selection stays as it is.
    if (!item) return;
    if (_selectMark) {
        _selectMark->removeFromParent();
        _selectMark = nullptr;
    }
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/select.mp3");
    _selectMark = eng::Sprite::create("png/dec/bg_up.png");
    if (_selectMark) {
        _selectMark->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
        item->addChild(_selectMark, ZOrder::behind);
        _selectMark->setScale(0.5f);
    }
    eng::Node* straw = node(drink::part(_drinkName, "_straw"));
    if (!straw) return;
    if (index == 0) {
        straw->setVisible(false);
        return;
    }
    const int picked = index - 1;
    eng::Sprite* flyer = eng::Sprite::create(strawPicture(picked));
    if (!flyer) return;
    studioLayer->addChild(flyer);
    flyer->setPosition(NodalHelper::getLocationPosByOtherNode(flyer, item));
    const eng::Vec2 target = NodalHelper::getLocationPosByOtherNode(flyer, straw);
    // The straw first goes to a point 200 above its target while it scales to full size, then
    // drops straight in. For a target at y 300 it reaches 500 after 0.5 s and 300 after 1 s.
    flyer->runAction(
        eng::Sequence::create(eng::Spawn::create(eng::MoveTo::create(strawLeg, target + eng::Vec2(0, strawRise)),
                                                 eng::ScaleTo::create(strawLeg, 1.0f)),
                              eng::MoveBy::create(strawLeg, {0, -strawRise}),
                              eng::CallFunc::create([this, flyer, picked] { strawLanded(flyer, picked); })));
}

void DrinkDecLayer::strawLanded(eng::Sprite* flyer, int straw) {
    flyer->setVisible(false);  // it stays in the layer, out of sight
    eng::Node* cupStraw = node(drink::part(_drinkName, "_straw"));
    if (!cupStraw) return;
    if (eng::ParticleSystem* burst = eng::ParticleSystem::create("particles/decorateParticle.plist")) {
        studioLayer->addChild(burst);
        burst->setPosition(NodalHelper::getLocationPosByOtherNode(burst, cupStraw));
    }
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/done.mp3");
    cupStraw->setVisible(true);
    // The cup's own straw node takes over the picture the flyer carried, so the straw that stays
    // is the node whose z-order initDrink may set.
    if (auto* sprite = dynamic_cast<eng::Sprite*>(cupStraw)) sprite->setTexture(strawPicture(straw));
    bringNextIn();
}

void DrinkDecLayer::bringNextIn() {
    eng::Node* next = node("btn_next");
    // Each landed straw calls this, but the button slides in only if it is hidden. The first press
    // of the button hides it again, which lets the call after the drink bring it in a second time.
    if (!next || next->isVisible()) return;
    next->setVisible(true);
    ActionHelper::showEaseElastic(next, next->getPosition(), ActionHelper::kShowFromRight, nullptr, panelSlide);
}

void DrinkDecLayer::touchEnd(eng::ui::Widget* widget) {
    if (!widget || !_canClick) return;
    // One guard covers every button: after a press at 0 s, one at 0.6 s is ignored and one at 1 s
    // counts again.
    _canClick = false;
    ActionHelper::delayFunc(clickGuard, this, [this] { _canClick = true; });
    const std::string& name = widget->getName();
    eng::log("%s", name.c_str());
    if (name == "btn_back") {
        showDecBg("");
    } else if (name == "eat_again") {
        openLayer("DrinkDecLayer", "DrinkDecLayer", pushedThroughColour());
    } else if (name == "btn_next") {
        // The first press leaves the straws for the drinking, and initDrink waits until the hint
        // has slid in, so the cup cannot be held earlier. The second press leaves the step; the
        // value 2 makes further presses do nothing while the curtain is at work.
        if (_nextStep == 0) {
            _nextStep = 1;
            widget->setVisible(false);
            if (eng::Node* panel = node("icon_bg")) panel->runAction(eng::MoveBy::create(1.0f, {-1000, 0}));
            if (eng::Node* hint = node("tapeat")) {
                hint->setVisible(true);
                ActionHelper::showEaseElastic(
                    hint, hint->getPosition(), ActionHelper::kShowFromTop, [this] { initDrink(); }, panelSlide);
            }
        } else if (_nextStep == 1) {
            _nextStep = 2;
            leave();
        }
    } else if (isContain(name)) {
        hideDecBg(name);
        SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/select.mp3");
    } else if (name == "btn_reset") {
        askReset();
    }
}

void DrinkDecLayer::askReset() {
    decorationStep::askReset(this, [] { openLayer("DrinkDecLayer", "DrinkLayer", pushedThroughColour()); });
}

void DrinkDecLayer::leave() { AdLoadingLayerBase::leaveThroughCurtain(endTheStory); }

void DrinkDecLayer::initDrink() {
    eng::Node* cup = node(_drinkName);
    if (eng::Node* rim = node(drink::part(_drinkName, "_up"))) rim->setLocalZOrder(ZOrder::front);
    const FillContainer fill = FillContainer::build(cup, node(drink::part(_drinkName, "_in")));
    _drinkFill = fill.content;
    // Everything below uses cup and _drinkFill without a check, so a failed build has to stop
    // here.
    if (!fill) return;
    const Lid& lid = lids[static_cast<size_t>(drink::indexOf(_drinkName))];
    // As children of the fill these nodes move down with it and need no action of their own.
    for (const char* sinking : lid.sinking)
        if (sinking) NodalHelper::reAddNode(node(sinking), _drinkFill);
    // For fenda the straw at 21 is drawn over the lid that flew in, at 19, and under the landed
    // one, at 25, as long as the three share a parent.
    for (const NodeZOrder& order : lid.zOrders)
        if (eng::Node* arranged = order.node ? node(order.node) : nullptr) arranged->setLocalZOrder(order.z);

    auto* hold = eng::create<TouchNodeComponent>();
    if (!hold) return;
    cup->addComponent(hold);
    _drinkSoundId = noSound;
    hold->addListners(ComponentTouchBegan, [this](ZRComponent*, OperateListner*) { holdStarts(); });
    hold->addListners(ComponentTouchEnd, [this](ZRComponent*, OperateListner*) { holdEnds(); });
    // Hold to progress: the drink sinks only while a finger is on the cup.
    _drinkFill->runAction(
        eng::Sequence::create(fill.sink(drinkSeconds), eng::CallFunc::create([this] { drinkFinished(); })));
    // Paused as soon as it is started, the action counts only the time a finger is down: holds of
    // 2, 1 and 3 s together make up the 6 s. An action resumed after a pause goes on from where it
    // stopped.
    eng::Director::getInstance()->getActionManager()->pauseTarget(_drinkFill);
}

void DrinkDecLayer::holdStarts() {
    stopPrompt();
    // A loop starts only when none is recorded, so a second touch during a hold does not lay
    // another one over it.
    if (_drinkSoundId == noSound)
        _drinkSoundId = SingleInstance<SoundPlayer>::getInstance()->playEffectLoop("sound/drink.mp3");
    eng::Director::getInstance()->getActionManager()->resumeTarget(_drinkFill);
    if (eng::Node* hint = node("tapeat")) hint->setVisible(false);
}

void DrinkDecLayer::holdEnds() {
    stopPrompt();
    eng::Director::getInstance()->getActionManager()->pauseTarget(_drinkFill);
    if (_drinkSoundId >= 0) SingleInstance<SoundPlayer>::getInstance()->stopEffectLoop(_drinkSoundId);
    _drinkSoundId = noSound;
}

// Called by the end of the sinking action, which runs only during a hold, so the finger is still
// down and the drinking sound has to be stopped here without waiting for holdEnds.
void DrinkDecLayer::drinkFinished() {
    if (_drinkSoundId >= 0) SingleInstance<SoundPlayer>::getInstance()->stopEffectLoop(_drinkSoundId);
    _drinkSoundId = cupEmpty;
    if (eng::ParticleSystem* burst = eng::ParticleSystem::create("particles/fullScreen/flowerHeart.plist")) {
        burst->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(burst, ZOrder::top);
    }
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/win.mp3");
    // The two buttons come one after the other: drink again sets off 2.5 s after the last sip, and
    // the next button follows once that 0.9 s slide is over.
    ActionHelper::delayFunc(afterDrink, this, [this] {
        eng::Node* again = node("eat_again");
        if (!again) return;
        again->setVisible(true);
        ActionHelper::showEaseElastic(
            again, again->getPosition(), ActionHelper::kShowFromTop, [this] { bringNextIn(); }, panelSlide);
    });
}

void DrinkDecLayer::showTouchPrompt() {
    eng::Node* down = node("down");
    if (!down || !finger) return;
    finger->stopAllActions();
    finger->setPosition(NodalHelper::getNodePosLocation(finger, studioLayer->getPosinWord("down")));
    down->stopAllActions();
    finger->runAction(ActionHelper::createUpDownPrompt());
    finger->setVisible(true);
    down->setScale(0);
    // One round lasts 0.3 + 0.5 + 0.1 = 0.9 s. The last ScaleTo takes no time and jumps back to
    // 0.3, so only the first round grows from 0. Stopping the old actions above keeps repeated
    // calls from piling up loops.
    down->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(0.3f), eng::ScaleTo::create(0.5f, 1.0f),
                              eng::DelayTime::create(0.1f), eng::ScaleTo::create(0.0f, 0.3f))));
    down->setVisible(true);
}
