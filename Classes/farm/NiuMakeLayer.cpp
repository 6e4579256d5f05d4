// The ox station's screen: the ox's walk and idle loop, its wishes, the tool list and the star
// trail, the praise and the progress bar, the beef finish and the way on.
#include "farm/NiuMakeLayer.h"

#include "common/AdLoadingLayerBase.h"
#include "common/LoadingTo.h"
#include "common/OpenLayer.h"
#include "common/Registration.h"
#include "common/SoundPlayer.h"
#include "common/ZOrder.h"
#include "common/helper/ActionHelper.h"
#include "common/helper/FillContainer.h"
#include "common/helper/NodalHelper.h"
#include "common/meadowFoodData.h"
#include "eng.h"
#include "farm/meadowFarmHelp.h"

// Runs a round that repeats until five wishes are met: showNeed picks a wish and openCloud shows
// it, touchEnd passes a tapped tool to chooseTool, and hideNeed judges it when the star trail
// lands. A right tool leads through a care action to showGood, which counts it and either asks for
// the next wish or calls showFinish; a wrong one goes back to showNeed without counting. The list
// stays closed through choosing from the tap until the sign or the praise has faded. needIndex
// counts wishes shown and needsMet those fulfilled, so the two drift apart with each wrong tool.
REGISTER_SCREEN(NiuMakeLayer);

namespace {

constexpr const char* kMeatStep = "TouchMeatLayer";
constexpr const char* kMap = "MapLayer";

// The wish names double as the names of the tools in the list, so this tells a tool from any other
// check box.
bool isWish(const std::string& name) {
    for (const char* wish : NiuMakeLayer::wishes)
        if (name == wish) return true;
    return false;
}

// Where the trail takes a tool: the manger for the two foods, the trough, the brush.
const char* placeOf(const std::string& tool) {
    if (tool == "grass" || tool == "forage") return "manjer";
    if (tool == "water") return "water";
    return "hairbrush_tool";
}

std::string wishPicture(const char* wish) { return std::string("cloud_") + wish; }
}  // namespace

bool NiuMakeLayer::init() {
    if (!BaseStepLayer::init()) return false;
    leaveCornerButtonsAsPlaced();
    studioLayer = StudioLayer::create(sceneFile);
    if (!studioLayer) return false;
    addChild(studioLayer, ZOrder::studioLayer);
    brushSoundId = -1;

    if ((finger = node("finger"))) finger->setLocalZOrder(ZOrder::top);
    for (const char* hidden : {"ScrollView", "heart_1", "heart_0"})
        if (eng::Node* n = node(hidden)) n->setVisible(false);

    // The factory keeps loaded data under its name, so the files are read only when an earlier
    // visit has not already left them there.
    auto* factory = eng::SkeletonFactory::getInstance();
    if (!factory->getSkeletonData("niu")) factory->loadSkeletonData("acg/niu_ske.json", "niu", 1.0f);
    if (!factory->getTextureAtlasData("niu")) factory->loadTextureAtlasData("acg/niu_tex.json", "niu", 1.0f);
    oxDisplay = factory->buildArmatureDisplay("Armatureox", "niu", "niu", "niu");
    if (eng::Node* holder = node("niuNode")) {
        if (oxDisplay) holder->addChild(oxDisplay);
        // Shifts the ox 1000 to the right of its place in the scene file; walkIn moves it back by
        // the same distance, so it ends exactly where the scene file put it.
        holder->setPositionX(holder->getPositionX() + walkDistance);
    }
    playOx("wake");

    needIndex = 0;
    if (eng::Node* ring = node("cicleStar")) ring->setVisible(false);
    if (eng::Node* front = node("manjer_up")) front->setLocalZOrder(ZOrder::front);
    grassFill = makeMangerFill("manjer_grass");
    if (eng::Node* level = node("water_in")) {
        // Taken before any drink has changed it: drinkCompoent shrinks the level to 0 and hides
        // it, and refillTrough needs these values to undo that.
        waterLevelPosition = level->getPosition();
        waterLevelScale = {level->getScaleX(), level->getScaleY()};
    }
    needsMet = 0;
    return true;
}

// The result can be null; each user of grassFill and forageFill checks for that and goes on
// without the fill.
eng::Sprite* NiuMakeLayer::makeMangerFill(const std::string& picture) {
    return FillContainer::build(node("manjer"), node(picture)).content;
}

void NiuMakeLayer::onEnterTransitionDidFinish() {
    BaseStepLayer::onEnterTransitionDidFinish();
    if (!forageFill) forageFill = makeMangerFill("manjer_forage");
    // Both foods share one manger, so both start hidden and chooseTool shows only the chosen one.
    for (eng::Sprite* fill : {grassFill, forageFill})
        if (fill) fill->setVisible(false);
    ActionHelper::delayFunc(walkInDelay, this, [this] { walkIn(); });
}

void NiuMakeLayer::onExitTransitionDidStart() {
    // A start-over in the middle of a brushing must not leave the swipe looping under later screens.
    stopSwipe();
    BaseStepLayer::onExitTransitionDidStart();
}

// A play count of 0 repeats the animation until the next call replaces it.
void NiuMakeLayer::playOx(const std::string& animation) {
    if (oxDisplay) oxDisplay->getAnimation()->play(animation, 0);
}

// The list and the first wish wait for the end of the 5 s walk, so no tool can be chosen while the
// ox is still moving.
void NiuMakeLayer::walkIn() {
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/niu.mp3");
    playOx("wake");
    eng::Node* holder = node("niuNode");
    if (!holder) return;
    holder->runAction(
        eng::Sequence::create(eng::MoveBy::create(walkSeconds, {-walkDistance, 0}), eng::CallFunc::create([this] {
                                  niuAction();
                                  bringListIn();
                                  showNeed();
                              })));
}

// Starts the idle loop afresh, at the end of the walk and after each care action. A round lasts 10
// s: the ox's sound with "eye" for 5 s, then "newAnimation" for 5 s.
void NiuMakeLayer::niuAction() {
    eng::Node* holder = node("niuNode");
    if (!holder) return;
    // Clears a loop that is still running; two at once would play the sound twice and fight over
    // the animation.
    holder->stopAllActions();
    holder->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::CallFunc::create([this] {
            SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/niu.mp3");
            playOx("eye");
        }),
        eng::DelayTime::create(idleHalf), eng::CallFunc::create([this] { playOx("newAnimation"); }),
        eng::DelayTime::create(idleHalf))));
}

void NiuMakeLayer::bringListIn() {
    eng::Node* list = node("ScrollView");
    if (!list) return;
    list->setVisible(true);
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/ingredients_fly_in.mp3");
    // The progress bar's entrance starts in the list's callback, so the two come in one after the
    // other.
    ActionHelper::showEaseElastic(
        list, list->getPosition(), ActionHelper::kShowFromLeft,
        [this] {
            eng::Node* bar = node("progressbar");
            if (!bar) return;
            bar->setVisible(true);
            SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/ingredients_fly_in.mp3");
            ActionHelper::showEaseElastic(bar, bar->getPosition(), ActionHelper::kShowFromTop, nullptr, listEntrance);
        },
        listEntrance);
}

// Every call moves on to the next wish, after a wrong tool as well. The indexes 0 to 4 give
// forage, water, hairbrush, grass and forage again; a wrong tool at the first forage makes water
// the next wish while needsMet stays 0.
void NiuMakeLayer::showNeed() {
    eng::Node* cloud = node("cloud");
    if (!cloud) return;
    cloud->setVisible(true);
    for (const char* wish : wishes)
        if (eng::Node* picture = node(wishPicture(wish))) picture->setVisible(false);
    // Set before the cloud opens, since the list may already be open and a quick tap must be
    // judged against the new wish. The first bubble follows after 0.256 s, the picture after 0.512
    // s.
    currentNeed = wishes[needIndex % wishCount];
    ++needIndex;
    cloud->runAction(eng::Sequence::create(eng::DelayTime::create(cloudStep), eng::CallFunc::create([this] {
                                               if (eng::Node* bubble = node("cloud1")) bubble->setVisible(true);
                                           }),
                                           eng::DelayTime::create(cloudStep),
                                           eng::CallFunc::create([this] { openCloud(); })));
}

void NiuMakeLayer::openCloud() {
    for (const char* bubble : {"cloud2", "cloud3"})
        if (eng::Node* n = node(bubble)) n->setVisible(true);
    eng::log("showNeed %s", currentNeed.c_str());
    if (eng::Node* picture = node("cloud_" + currentNeed)) picture->setVisible(true);
    if (currentNeed == "hairbrush") {
        // Brings out hairbrush3 to hairbrush7, the pieces that brushStep later drops one per step.
        for (int i = 3; i < 3 + brushSteps; ++i) {
            if (eng::Node* piece = node(farm::numbered("hairbrush%d", i))) {
                piece->setVisible(true);
                piece->setLocalZOrder(ZOrder::front);
            }
        }
        if (eng::Node* area = node("niu_moveNode")) area->setLocalZOrder(ZOrder::front);
    }
    // A tool already chosen while the cloud opened is judged against this wish; the ring would
    // only stand over the covered list.
    if (choosing) return;
    eng::Node* ring = node("cicleStar");
    auto* list = dynamic_cast<eng::ui::ScrollView*>(node("ScrollView"));
    eng::Node* tool = list ? list->getChildByName(currentNeed) : nullptr;
    if (!ring || !tool) return;
    ring->setVisible(true);
    // The position is taken over without conversion, which relies on the ring and the tools being
    // placed in the same coordinate space.
    ring->setPosition(tool->getPosition());
}

// Keeps the flag and the visible cover in step. Closed by chooseTool, it is opened again only when
// the sign or the praise is over, so one tool at a time is in play.
void NiuMakeLayer::coverList(bool covered) {
    choosing = covered;
    if (eng::Node* cover = node("scrollView_touch")) cover->setVisible(covered);
}

void NiuMakeLayer::touchEnd(eng::ui::Widget* widget) {
    if (!widget) return;
    const std::string& name = widget->getName();
    eng::log("%s", name.c_str());
    if (name == "btn_next") {
        // leaving is not reset, so a second tap cannot start the way out twice, and showNextButton
        // will not bring the button back.
        if (leaving) return;
        leaving = true;
        widget->setVisible(false);
        leave();
        return;
    }
    auto* box = dynamic_cast<eng::ui::CheckBox*>(widget);
    // Only the four tools have a place to fly to. After the fifth wish the list is done: a tool
    // would meet the fifth wish again and bring out the beef a second time.
    if (!box || !isWish(name) || choosing || needsMet >= wishesToMeet) return;
    stopPrompt();
    chooseTool(box);
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/choose.mp3");
    eng::log("%d", box->isSelected() ? 1 : 0);
}

// Flies the trail for 1 s and only then shows the tool's place and has the choice judged.
void NiuMakeLayer::chooseTool(eng::ui::CheckBox* box) {
    if (eng::Node* ring = node("cicleStar")) ring->setVisible(false);
    const std::string tool = box->getName();
    coverList(true);

    eng::Node* trail = eng::ParticleSystem::create("particles/tuowei.plist");
    if (!trail) trail = eng::Node::create();  // the choice still flies without its stars
    studioLayer->addChild(trail, trailZOrder);
    // Must follow addChild: the box's position is converted into the space of the trail's parent,
    // which the trail does not have before.
    trail->setPosition(NodalHelper::getLocationPosByOtherNode(trail, box));
    if (auto* stars = dynamic_cast<eng::ParticleSystem*>(trail))
        stars->setTexture(eng::TextureCache::getInstance()->addImage("png/1/star.png"));

    eng::Node* place = node(placeOf(tool));
    const eng::Vec2 target = place ? NodalHelper::getLocationPosByOtherNode(trail, place) : trail->getPosition();
    // Keeps the check box alive until the trail lands, where it is unticked.
    eng::RefPtr<eng::ui::CheckBox> held(box);
    // hideNeed comes last because it may start the care action at once, and that needs the place,
    // the fill and the water level already on show.
    trail->runAction(eng::Sequence::create(eng::MoveTo::create(trailSeconds, target), eng::CallFunc::create([=, this] {
                                               if (place) place->setVisible(true);
                                               if (tool == "grass" && grassFill) grassFill->setVisible(true);
                                               if (tool == "forage" && forageFill) forageFill->setVisible(true);
                                               if (tool == "water") refillTrough();
                                               trail->removeFromParent();
                                               SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/done.mp3");
                                               held->setSelected(false);
                                               hideNeed(tool);
                                           })));
}

void NiuMakeLayer::refillTrough() {
    // A second drink finds the trough full, the way the scene file shows it.
    eng::Node* level = node("water_in");
    if (!level) return;
    // A sinking still under way would go on moving the level and hide it again after the refill.
    level->stopAllActions();
    level->setVisible(true);
    level->setPosition(waterLevelPosition);
    level->setScale(waterLevelScale.x, waterLevelScale.y);
}

// Clears the cloud and judges the tool. A right one returns with the list still covered, and
// showGood opens it later; a wrong one clears the care places, opens the list and asks for the
// next wish.
void NiuMakeLayer::hideNeed(const std::string& tool) {
    for (const char* part : {"cloud", "cloud1", "cloud2", "cloud3"})
        if (eng::Node* n = node(part)) n->setVisible(false);
    for (const char* wish : wishes)
        if (eng::Node* picture = node(wishPicture(wish))) picture->setVisible(false);

    if (tool == currentNeed) {
        if (tool == "grass" || tool == "forage")
            eatCompoent();
        else if (tool == "water")
            drinkCompoent();
        else if (tool == "hairbrush")
            hairbrushCompoent();
        return;
    }

    eng::Node* sign = node("heart_0");
    // Without the sign the same closing steps run at once, so the round still goes on.
    if (!sign) {
        hideCarePlaces();
        coverList(false);
        showNeed();
        return;
    }
    sign->setVisible(true);
    sign->setOpacity(0);
    sign->setLocalZOrder(ZOrder::top);
    // The sign rises by 200 and is put back here at the end; otherwise each wrong tool would start
    // it 200 higher.
    const eng::Vec2 home = sign->getPosition();
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/chijing.mp3");
    sign->runAction(eng::Sequence::create(eng::FadeIn::create(0.25f), ActionHelper::getScaleBtnAction(),
                                          eng::MoveBy::create(2.0f, {0, signRise}), eng::FadeOut::create(0.25f),
                                          eng::CallFunc::create([this, sign, home] {
                                              sign->setPosition(home);
                                              hideCarePlaces();
                                              coverList(false);
                                              showNeed();
                                          })));
}

void NiuMakeLayer::hideCarePlaces() {
    for (const char* place : {"manjer", "water", "hairbrush_tool"})
        if (eng::Node* n = node(place)) n->setVisible(false);
    // A wrong food's fill goes with the manger, or a later right food would show both.
    for (eng::Sprite* fill : {grassFill, forageFill})
        if (fill) fill->setVisible(false);
}

// The common end of the three care actions. The idle loop restarts right away, while the count,
// the list and the next wish wait about 2.5 s for the heart to rise and fade.
void NiuMakeLayer::showGood() {
    for (const char* wish : wishes)
        if (eng::Node* picture = node(wishPicture(wish))) picture->setVisible(false);
    niuAction();
    eng::Node* heart = node("heart_1");
    if (!heart) return;
    heart->setVisible(true);
    heart->setOpacity(0);
    heart->setLocalZOrder(ZOrder::top);
    const eng::Vec2 home = heart->getPosition();
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/big unicorn smile.mp3");
    heart->runAction(eng::Sequence::create(
        eng::FadeIn::create(0.25f), eng::MoveBy::create(2.0f, {0, signRise}), eng::FadeOut::create(0.25f),
        eng::CallFunc::create([this, heart, home] {
            heart->setPosition(home);
            hideCarePlaces();
            coverList(false);
            ++needsMet;
            // Each wish is worth 20 percent: the third one met moves the bar to 60, the fifth to
            // 100.
            if (eng::Node* bar = node("progressbar_in"))
                bar->runAction(LoadingTo::create(0.5f, static_cast<float>(needsMet * percentPerWish)));
            if (needsMet >= wishesToMeet) {
                showFinish();
                return;
            }
            showNeed();
        })));
}

// The beef pieces start at the ox with scale 0 and hop twice on the way to their own places,
// growing and spinning in opposite directions. If the ox or a piece is missing, the next button
// comes at once, so the screen can still be left.
void NiuMakeLayer::showFinish() {
    eng::Node* ox = node("niuNode");
    eng::Node* beef[] = {node("beef0"), node("beef1")};
    if (!ox || !beef[0] || !beef[1]) {
        showNextButton();
        return;
    }
    for (int i = 0; i < 2; ++i) {
        eng::Node* piece = beef[i];
        // Read before the piece is moved onto the ox, as this is where the jump has to land.
        const eng::Vec2 place = piece->getPosition();
        piece->setPosition(NodalHelper::getLocationPosByOtherNode(piece, ox));
        piece->setVisible(true);
        piece->setScale(0);
        eng::FiniteTimeAction* landing = eng::Spawn::create(
            eng::JumpTo::create(beefSeconds, place, beefJumpHeight, 2),
            eng::RotateBy::create(beefSeconds, i == 0 ? 360.0f : -360.0f), eng::ScaleTo::create(beefSeconds, 1.0f));
        // Only the second piece carries the follow-up. Both jumps last 1 s, so it fires as the two
        // land, and the burst, the sound and the button come once. The button follows 2.5 s later,
        // 3.5 s after the jump began.
        if (i == 0) {
            piece->runAction(landing);
            continue;
        }
        piece->runAction(
            eng::Sequence::create(landing, eng::CallFunc::create([this] {
                                      if (eng::ParticleSystem* burst =
                                              eng::ParticleSystem::create("particles/fullScreen/flowerHeart.plist")) {
                                          burst->setPosition(farm::middleOf(this));
                                          addChild(burst, ZOrder::top);
                                      }
                                      SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/win.mp3");
                                      ActionHelper::delayFunc(nextAfterBeef, this, [this] { showNextButton(); });
                                  })));
    }
}

void NiuMakeLayer::showNextButton() {
    eng::Node* next = node("btn_next");
    if (!next || leaving) return;
    next->setVisible(true);
    ActionHelper::showEaseElastic(next, next->getPosition(), ActionHelper::kShowFromRight, nullptr, listEntrance);
}

// The callback captures nothing and touches no member, so it does not depend on this layer when
// the curtain runs it.
void NiuMakeLayer::leave() {
    AdLoadingLayerBase::leaveThroughCurtain([] {
        const char* next = meadowFoodData::getIsDone() ? kMap : kMeatStep;
        // Popping first would uncover an older scene when there is nothing to open.
        if (DynObject::isRegistered(next)) eng::Director::getInstance()->popToRootScene();
        openLayer("NiuMakeLayer", next, {SceneEntrance::Fade, leaveFade, eng::Color3B::WHITE});
    });
}
