/*
 * Runs the mixing step from the first ingredient's fly-in to the jump to the rolling layer.
 * Ingredients arrive in waves; each is prepared by showThing, becomes draggable once it has
 * landed, and is emptied by startFall, which animates the matching bowl content and then raises
 * the fall-end event. The egg takes a side path through waitForEggTap and crackEgg but raises the
 * same event. thingWaves and fallCount decide which wave comes next. After the stirring, mixEnd
 * presents the bowl and opens the next layer, so the pours must be over before the spoon matters.
 */
#include "hamburger/hamburgerHamburgerAddIngredients.h"

#include "common/OpenLayer.h"
#include "common/Registration.h"
#include "common/SoundPlayer.h"
#include "common/component/DragFall.h"
#include "common/component/MoveHideShade.h"
#include "common/component/TouchNodeComponent.h"
#include "common/helper/NodalHelper.h"
#include "hamburger/hamburgerHamburgerFoodData.h"
#include "hamburger/hamburgerHamburgerRollLayer.h"
#include "hamburger/hamburgerparticleLayer.h"

REGISTER_SCREEN(hamburgerHamburgerAddIngredients);

namespace {

// The result is handed to prepareThing as its tilt setting. The egg is excluded because it waits
// for a tap, while onion and garlic slide out of a bowl instead.
bool poursByTilting(const std::string& name) { return name != "egg" && name != "onion" && name != "garlic"; }
bool comesInABowl(const std::string& name) { return name == "onion" || name == "garlic"; }

// Both targets are absolute, so the effect shows only on content that starts transparent and
// small; a node already at opacity 255 and scale 1 would not visibly change.
eng::FiniteTimeAction* spread(float seconds) {
    return eng::Spawn::create(eng::FadeTo::create(seconds, 255), eng::ScaleTo::create(seconds, 1.0f));
}

}  // namespace

bool hamburgerHamburgerAddIngredients::init() {
    // Everything below looks nodes up in the loaded scene, so a failed load has to end init here.
    if (!initMakeStep(sceneFile, hamburgerHamburgerFoodData::getMixPath(), {0.15f, 0.15f})) return false;
    // Order matters twice: the waves are brought from front to back, and the last name of the
    // first wave, flavor, is the one that triggers the add prompt.
    thingWaves = {{"milk", "flavor"}, {"egg", "vanilla"}, {"onion", "salt"}, {"garlic", "pepper"}};
    // The egg's pictures are later looked up by frame name in the shared cache, which is why the
    // sheet is loaded before play starts.
    if (eng::FileUtils::getInstance()->isFileExist(eggSheet))
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(eggSheet);
    // The chosen meat is part of the picture path: a flavor of "beef" would give bowl_beef.png and
    // meatplate_beef.png, so a new meat needs both pictures.
    const std::string& meat = hamburgerHamburgerFoodData::getFlavor();
    studioLayer->changeNode("flavorInbowl", "Hamburger/PNG/hamburger_2/bowl_" + meat + ".png");
    studioLayer->changeNode("flavorInner", "Hamburger/PNG/hamburger_2/meatplate_" + meat + ".png");
    addChild(studioLayer);
    if (eng::Node* sceneFinger = node("finger")) finger = sceneFinger;
    for (const char* name : {"bowl", "bowlUp", "spoon"})
        if (eng::Node* hidden = node(name)) hidden->setVisible(false);
    // Tries two names per ingredient, such as onion and onionbowl. Many ingredients have no
    // separate bowl, so a missing node is simply passed over.
    for (const auto& wave : thingWaves)
        for (const std::string& name : wave)
            for (const std::string& hiddenName : {name, name + "bowl"})
                if (eng::Node* hidden = node(hiddenName)) hidden->setVisible(false);
    if (eng::Node* spoon = node("spoon")) spoon->setLocalZOrder(10);
    return true;
}

// The waves start here and not in init, so the first fly-in is not played while the screen
// transition is still running.
void hamburgerHamburgerAddIngredients::onEnterTransitionDidFinish() {
    enterMakeStep();
    hamburger::bringFirstWave(thingWaves, hamburger::showThingOf(this));
}

// Prepares the ingredient at once but shows it after the delay. It stays disabled until its flight
// has ended, so it cannot be grabbed in mid-air.
void hamburgerHamburgerAddIngredients::showThing(const std::string& name, float delay,
                                                 ActionHelper::ShowDirection dir) {
    eng::Node* item = node(name);
    DragFall* fall = prepareThing(item, poursByTilting(name));
    if (!fall) return;
    const bool lastOfFirstWave = name == thingWaves.front().back();
    ActionHelper::delayFunc(delay, this, [this, name, item, fall, dir, lastOfFirstWave] {
        SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/ingredients_fly_in.mp3");
        if (comesInABowl(name)) {
            if (eng::Node* holder = node(name + "bowl")) {
                ActionHelper::showBezier(holder, holder->getPosition(), dir);
                holder->setVisible(true);
            }
            // The first move lifts the content out of its plate.
            if (MoveHideShade* drag = fall->getMoveHideShade())
                drag->addListners(ComponentTouchMove, [this, name](ZRComponent*, OperateListner*) {
                    eng::Node* content = node(name + "Inner");
                    // Touch moves arrive many times during one drag. The scale test rejects
                    // content that has already grown, and the tag test covers the first frames,
                    // when the lift is running but the scale is still near zero; without them each
                    // move would start another lift and push the plate content down 14 more.
                    if (!content || content->getScaleX() >= 0.01f || content->getActionByTag(plateShrinkTag)) return;
                    eng::Action* lift = eng::ScaleTo::create(0.3f, 1.0f);
                    lift->setTag(plateShrinkTag);
                    content->runAction(lift);
                    if (eng::Node* onPlate = node(name + "InPlate"))
                        onPlate->runAction(
                            eng::Spawn::create(eng::ScaleTo::create(0.3f, 0.85f), eng::MoveBy::create(0.3f, {0, -14})));
                });
        }
        ActionHelper::showBezier(item, item->getPosition(), dir, [this, fall, lastOfFirstWave] {
            fall->setEnabled(true);
            if (lastOfFirstWave) showAddPrompt();
        });
        item->setVisible(true);
        SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/ingredients_fly_in.mp3");
    });
}

// Returns an instant action meant for the bowl's sequence. It launches the 2.4 s drain on the
// ingredient's own content and finishes at once, so the sequence goes on while the content is
// still sliding out.
eng::FiniteTimeAction* hamburgerHamburgerAddIngredients::drainStart(eng::Node* item) {
    eng::RefPtr<eng::Node> content(item->findChild("inner"));
    return eng::CallFunc::create([content] {
        if (content)
            content->runAction(
                eng::Spawn::create(eng::Sequence::create(eng::MoveBy::create(2.4f, {-100, -74}), eng::Hide::create()),
                                   eng::RotateTo::create(2.4f, 20)));
        setEventsOn(false);
    });
}

// Builds one list of actions for the bowl content: the drain first, a part chosen by ingredient,
// and the end event last. Without a node named after the ingredient plus "Inbowl" nothing is
// played and no event is raised from here.
void hamburgerHamburgerAddIngredients::startFall(ZRComponent* component, OperateListner* listener) {
    BaseMakeLayer::startFall(component, listener);
    auto* fall = dynamic_cast<DragFall*>(component);
    eng::Node* item = fall ? fall->getOwner() : nullptr;
    if (!item) return;
    const std::string name = item->getName();
    if (name.find("egg") != std::string::npos) {
        waitForEggTap(fall);
        return;
    }
    eng::Node* inBowl = node(name + "Inbowl");
    if (!inBowl) return;
    // The reference keeps the component alive until the sequence reaches its end event, seconds
    // after this method has returned.
    eng::RefPtr<DragFall> pour(fall);
    eng::FiniteTimeAction* done = eng::CallFunc::create([pour] { pour->dispatcherEvent(FallThingfallEnd); });
    std::vector<eng::FiniteTimeAction*> visual{drainStart(item)};
    // Shakers hop twice in place while the bowl waits 0.8 s; then the fallen grains fade in for
    // 1.0 s and the content spreads for 0.5 s, 2.3 s in all, or 1.3 s if the scene has no fallEnd
    // child.
    if (name == "salt" || name == "pepper") {
        item->runAction(eng::JumpBy::create(0.8f, eng::Vec2::ZERO, 70, 2));
        visual.push_back(eng::DelayTime::create(0.8f));
        if (eng::Node* fallen = item->getChildByName("fallEnd"))
            visual.push_back(eng::TargetedAction::create(fallen, eng::FadeTo::create(1.0f, 255)));
        visual.push_back(spread(0.5f));
    } else if (name == "milk") {
        studioLayer->changeNode("milkinner", "Hamburger/PNG/hamburger_2/milk_fall.png");
        eng::RefPtr<eng::Node> milk(item);
        visual.push_back(eng::DelayTime::create(0.4f));
        visual.push_back(spread(2.2f));
        // The stream is stopped 2.6 s in (0.4 + 2.2), when the milk has fully spread. The further
        // 1.3 s lets particles already emitted die out before the end event.
        visual.push_back(eng::CallFunc::create([milk] {
            if (auto* particles = dynamic_cast<eng::ParticleSystem*>(milk->getChildByName("particle")))
                particles->stopSystem();
        }));
        visual.push_back(eng::DelayTime::create(1.3f));
    } else if (name == "flavor" || name == "onion" || name == "garlic") {
        // The content glides to the centre of its bowl picture in 0.7 s while turning to the
        // opposite of the ingredient's rotation, so 30 becomes -30. It then fades out over the
        // same 0.2 s in which the bowl picture fades in, which hides the swap.
        if (eng::Node* content = node(name + "Inner"))
            content->runAction(eng::Spawn::create(
                eng::Sequence::create(eng::RotateTo::create(0.7f, -item->getRotation()), eng::FadeOut::create(0.2f)),
                eng::MoveTo::create(0.7f, hamburger::onCentreOf(content, inBowl))));
        visual.push_back(eng::DelayTime::create(0.7f));
        visual.push_back(eng::FadeTo::create(0.2f, 255));
    } else {
        visual.push_back(eng::DelayTime::create(0.2f));
        visual.push_back(spread(2.2f));
    }
    visual.push_back(done);
    inBowl->setVisible(true);
    inBowl->runAction(eng::Sequence::create(visual));
}

// The egg has reached the bowl but must not pour yet, so the pour sound and the current prompt are
// stopped, and the finger pulses on the egg until it is tapped.
void hamburgerHamburgerAddIngredients::waitForEggTap(DragFall* fall) {
    eng::Node* egg = fall->getOwner();
    fall->stopSound();
    stopPrompt();
    if (finger) {
        finger->setPosition(NodalHelper::getLocationPosByOtherNode(finger, egg));
        finger->runAction(hamburger::fingerPulse());
        finger->setVisible(true);
    }
    auto* tap = eng::create<TouchNodeComponent>();
    if (!tap) return;
    egg->addComponent(tap);
    // The tap can come at any later time, so the listener holds a counted reference to the fall
    // component instead of the bare pointer.
    eng::RefPtr<DragFall> pour(fall);
    tap->addListners(ComponentTouchEnd, [this, pour](ZRComponent* c, OperateListner*) { crackEgg(pour.get(), c); });
}

void hamburgerHamburgerAddIngredients::crackEgg(DragFall* fall, ZRComponent* tap) {
    eng::Node* egg = fall->getOwner();
    if (!egg) return;
    // One tap is enough; a second one would run the cracking again and raise the end event twice.
    tap->setEnabled(false);
    stopPrompt();
    // Leaves the egg's picture as it is when the moving child is no sprite or the frame is not in
    // the cache.
    auto showFrame = [egg](const char* frame) {
        if (auto* moving = dynamic_cast<eng::Sprite*>(egg->getChildByName("moving")))
            if (eng::SpriteFrame* picture = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame))
                moving->setSpriteFrame(picture);
    };
    eng::RefPtr<DragFall> pour(fall);
    // Runs beside the sequence below: the hop and pause there take 0.5 s, so sound and falling egg
    // come 0.1 s after the pour frames begin.
    ActionHelper::delayFunc(0.6f, this, [pour, showFrame] {
        pour->playSound();
        showFrame("hamburger/Hamburger/PNG/hamburger_2/egg_fall1.png");
    });
    FrameStatus* frames = fall->getFrameStatus();
    eng::Node* inBowl = node(egg->getName() + "Inbowl");
    egg->runAction(eng::Sequence::create(std::vector<eng::FiniteTimeAction*>{
        eng::EaseExponentialOut::create(eng::MoveBy::create(0.2f, {20, 50})),
        eng::EaseBackOut::create(eng::MoveBy::create(0.2f, {-20, -50})), eng::DelayTime::create(0.1f),
        frames ? frames->createAction(0.4f, DragFall::POUR_END_ANIMATION) : nullptr, eng::DelayTime::create(0.1f),
        eng::CallFunc::create([showFrame] { showFrame("hamburger/Hamburger/PNG/hamburger_2/egg_fall2.png"); }),
        eng::DelayTime::create(0.3f), eng::Hide::create(), eng::CallFunc::create([pour, inBowl] {
            if (inBowl) {
                inBowl->setOpacity(255);
                inBowl->setVisible(true);
            }
            pour->dispatcherEvent(FallThingfallEnd);
        })}));
}

// The wave helper is called before the base handler, so it works with fallCount as it stands on
// entry. Swapping the two calls could change which wave is brought.
void hamburgerHamburgerAddIngredients::fallEnd(ZRComponent* component, OperateListner* listener) {
    hamburger::bringNextWave(thingWaves, fallCount, hamburger::showThingOf(this));
    BaseMakeLayer::fallEnd(component, listener);
    hideThing(component->getOwner(), 0.6f);
}

// The base call comes first because spoonOperate is tested and used right after it.
void hamburgerHamburgerAddIngredients::showSpoon() {
    BaseMakeLayer::showSpoon();
    if (!spoonOperate) return;
    spoonOperate->addListners(ComponentTouchMove, [this](ZRComponent*, OperateListner*) {
        if (!spoonOperate->checkInlimit()) return;
        // The scale target is absolute, so repeated moves inside the limit settle at 0.97 instead
        // of shrinking the mixture further each time.
        if (eng::Node* mixLayer = node("mixLayer")) mixLayer->runAction(eng::ScaleTo::create(0.2f, 0.97f));
    });
}

void hamburgerHamburgerAddIngredients::mixEnd(ZRComponent* component, OperateListner* listener) {
    BaseMakeLayer::mixEnd(component, listener);
    ActionHelper::delayFunc(0.4f, this, [this] {
        eng::Node* bowl = node("bowl");
        if (!bowl) return;
        // The rim is a separate node; putting it under the bowl makes it follow the jump and the
        // scaling.
        if (eng::Node* rim = node("bowlUp")) NodalHelper::reAddNode(rim, bowl);
        eng::Node* parent = bowl->getParent();
        // JumpTo works in the parent's coordinates, so the middle is half the parent's size and
        // not half the screen's.
        const eng::Vec2 middle(parent->getContentSize().width / 2, parent->getContentSize().height / 2);
        bowl->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::JumpTo::create(1.0f, middle, 200, 1), eng::ScaleTo::create(1.0f, 1.25f)),
            eng::CallFunc::create([this] {
                if (hamburgerparticleLayer* overlay = hamburgerparticleLayer::create()) addChild(overlay);
                // From the end of mixing the rolling layer opens after about 3.2 s: 0.4 s pause,
                // 1.0 s jump and 1.8 s for the particle overlay.
                ActionHelper::delayFunc(finishDelay, this, [] {
                    openLayer("hamburgerHamburgerAddIngredients", hamburgerHamburgerRollLayer::create(),
                              {SceneEntrance::PageTurn, pageTurnSeconds});
                });
            })));
    });
}
