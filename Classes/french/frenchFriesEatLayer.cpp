/*
 * Stages a meal of fries and an optional sauce, each held by its own EatSprite, and ends it when
 * both have been eaten far enough. Once the transition is over the buttons fly in, and the landing
 * of the last one starts initFood, which sets up the food and drops the sign. A tap after that
 * enables the eaters, whose percent callbacks lead to friesCheck and sauceCheck. Those two share
 * friesDone and sauceDone, and whichever finishes second calls checkEnd. A meal without sauce
 * counts its sauce as done from the start.
 */
#include "french/frenchFriesEatLayer.h"

#include "common/AdLoadingLayerBase.h"
#include "common/EatSprite.h"
#include "common/OpenLayer.h"
#include "common/Registration.h"
#include "common/SoundPlayer.h"
#include "common/component/ComponentEventKeys.h"
#include "common/component/TouchNodeComponent.h"
#include "common/helper/ActionHelper.h"
#include "common/meadowFoodData.h"
#include "eng.h"
#include "farm/NiuMakeLayer.h"
#include "french/frenchFoodData.h"
#include "french/frenchFriesDecLayer.h"
#include "french/frenchHelp.h"

REGISTER_LISTED_SCREEN(frenchFriesEatLayer);

bool frenchFriesEatLayer::init() {
    if (!BaseEatLayer::init()) return false;
    voiceCount = 1;
    friesDone = sauceDone = false;
    friesEater = sauceEater = nullptr;
    studioLayer = StudioLayer::create(sceneFile);
    if (!studioLayer) return false;
    addChild(studioLayer);
    for (const char* name :
         {"tapeat",     "eat_again",  "icepopstick", "btn_home",    "btn_next",       "btn_camer", "btn_pre",
          "sauce_down", "sauce_temp", "sauce_up",    "extras_down", "extras_temp",    "extras_up", "cup_down",
          "cup_temp",   "cup_up",     "fries_node",  "fries_eat",   "fries_box_down", "fries_box"})
        if (eng::Node* hidden = node(name)) hidden->setVisible(false);
    parkOffScreen("btn_pre");
    return true;
}

void frenchFriesEatLayer::onEnterTransitionDidFinish() {
    BaseEatLayer::onEnterTransitionDidFinish();
    // The resting place is noted now, before any end animation can move the button.
    if (eng::Node* again = node("eat_again")) {
        againPos = again->getPosition();
        again->setVisible(false);
    }
    SingleInstance<SoundPlayer>::getInstance()->playEffect(flyInSound);
    struct Entrance {
        const char* name;
        int side;
    };
    const Entrance entrances[] = {{"btn_home", ActionHelper::kShowFromLeft},
                                  {"btn_camer", ActionHelper::kShowFromRight},
                                  {"btn_pre", ActionHelper::kShowFromLeft}};
    // The three buttons fly at the same time. Only "btn_pre" carries a callback, and that callback
    // starts the food, so the scene must contain this node.
    for (const Entrance& entrance : entrances) {
        eng::Node* button = node(entrance.name);
        if (!button) continue;
        // Wrapped in a std::string so that the text is compared and not the two pointers.
        const bool last = std::string(entrance.name) == "btn_pre";
        button->setVisible(true);
        // The explicit Callback type is needed because a lambda and nullptr have no common type in
        // a conditional expression.
        ActionHelper::showBackInOut(button, button->getPosition(), entrance.side,
                                    last ? ActionHelper::Callback([this] { initFood(); }) : nullptr, buttonFlight);
    }
}

void frenchFriesEatLayer::onExitTransitionDidStart() { BaseEatLayer::onExitTransitionDidStart(); }

void frenchFriesEatLayer::initFood() {
    SingleInstance<SoundPlayer>::getInstance()->playEffect(flyInSound);
    eng::Node* layout = node("layout");
    friesEater = EatSprite::create();
    if (!layout || !friesEater) return;
    friesEater->setCheckEnable(true);
    friesEater->biteImage = biteImage;
    friesEater->biteSound = biteSound;
    layout->addChild(friesEater);
    friesEater->setEnable(false);  // no bites before the tap
    // Among children of one parent the higher number is drawn later: the back of the box at 4, the
    // eater at 7, the front at 9. Once the fries have moved into the eater they are drawn at its
    // level, between back and front.
    friesEater->setLocalZOrder(7);
    if (eng::Node* back = node("fries_box_down")) back->setLocalZOrder(4);
    if (eng::Node* fries = node("fries_eat")) fries->setLocalZOrder(9);
    if (eng::Node* front = node("fries_box")) front->setLocalZOrder(9);
    const std::string picture = eng::FileUtils::getInstance()->getWritablePath() + frenchFriesDecLayer::pictureFile;
    // Without a saved file the box keeps the picture it has in the scene.
    if (eng::FileUtils::getInstance()->isFileExist(picture)) french::showPicture(node("fries_box"), picture);
    friesEater->percentCallback = [this](float eaten) { friesCheck(eaten); };
    flyInFries();

    // Set before setUpSauce, which turns it back to false once its eater exists. With index -1 it
    // stays true, and the fries alone can end the meal.
    sauceDone = true;
    if (const int sauce = frenchFoodData::getSauceIndex(); sauce != -1) setUpSauce(sauce);
    dropSign();
}

// The box parts and the fries fly in together as separate nodes. The fries are handed to the eater
// only on landing, so the flight is played on the scene's own node.
void frenchFriesEatLayer::flyInFries() {
    for (const char* name : {"fries_box", "fries_box_down"})
        if (eng::Node* part = node(name)) {
            part->setVisible(true);
            ActionHelper::showEaseElastic(part, part->getPosition(), ActionHelper::kShowFromLeft, nullptr, foodFlight);
        }
    eng::Node* fries = node("fries_eat");
    if (!fries) return;
    fries->setVisible(true);
    ActionHelper::showEaseElastic(
        fries, fries->getPosition(), ActionHelper::kShowFromLeft,
        [this, fries] {
            auto* sprite = dynamic_cast<eng::Sprite*>(fries);
            if (!sprite || !friesEater) return;
            // The parent may hold the last reference, so the sprite needs another one between
            // leaving it and being added to the eater.
            eng::RefPtr<eng::Sprite> keep(sprite);  // out of its parent, into the eat sprite
            sprite->removeFromParentAndCleanup(false);
            friesEater->addSprite(sprite);
            friesEater->CloneSprite();
        },
        foodFlight);
}

// Follows the same steps as the fries but without a flight: the sprite goes into its eater at
// once. The picture is picked by index, so sauce 3 shows "png/dec/sauce/3.png". The eater at 10
// lies between the cup's back at 9 and its front at 11.
void frenchFriesEatLayer::setUpSauce(int sauce) {
    eng::Node* layout = node("layout");
    sauceEater = EatSprite::create();
    if (!layout || !sauceEater) return;
    sauceDone = false;
    auto* sauceSprite = dynamic_cast<eng::Sprite*>(node("sauce_temp"));
    if (sauceSprite) sauceSprite->setVisible(true);
    sauceEater->setCheckEnable(true);
    sauceEater->biteImage = biteImage;
    sauceEater->biteSound = biteSound;
    layout->addChild(sauceEater);
    sauceEater->setEnable(false);
    if (sauceSprite) {
        french::showPicture(sauceSprite, "png/dec/sauce/" + std::to_string(sauce) + ".png");
        eng::RefPtr<eng::Sprite> keep(sauceSprite);
        sauceSprite->removeFromParentAndCleanup(false);
        sauceEater->setLocalZOrder(10);
        sauceEater->addSprite(sauceSprite);
        sauceEater->CloneSprite();
    }
    if (eng::Node* down = node("sauce_down")) {
        down->setLocalZOrder(9);
        down->setVisible(true);
    }
    if (eng::Node* up = node("sauce_up")) {
        up->setLocalZOrder(11);
        up->setVisible(true);
    }
    sauceEater->percentCallback = [this](float eaten) { sauceCheck(eaten); };
}

// The tap is listened for only once the sign has landed. Its drop of 1.0 s outlasts the 0.9 s
// flight of the fries, which are therefore in their eater before a tap can enable it. Without a
// "tapeat" node the eaters stay disabled.
void frenchFriesEatLayer::dropSign() {
    eng::Node* sign = node("tapeat");
    if (!sign) return;
    sign->setVisible(true);
    ActionHelper::showBouce(
        sign, sign->getPosition(), ActionHelper::kShowFromTop,
        [this] {
            auto* tap = eng::create<TouchNodeComponent>();
            if (!tap) return;
            addComponent(tap);  // a tap anywhere on the step
            tap->addListners(ComponentTouchEnd, [this](ZRComponent* component, OperateListner*) {
                // Disabled first, so that a further touch cannot start the meal twice.
                component->setEnabled(false);
                eng::RefPtr<ZRComponent> running(component);  // removed while its own event runs
                removeComponent("TouchNodeComponent");
                startEating();
            });
        },
        signDrop);
}

void frenchFriesEatLayer::startEating() {
    if (eng::Node* sign = node("tapeat"))
        sign->runAction(eng::EaseElasticIn::create(eng::MoveBy::create(0.5f, {0, 1000}), 1.0f));
    if (friesEater) friesEater->setEnable(true);
    if (sauceEater) sauceEater->setEnable(true);
}

// The share must exceed friesEnough: exactly 0.25 does not count, 0.26 does. If the fries get
// there while the sauce is at 0.4, only friesDone is set, and sauceCheck ends the meal later.
// Until then the fries can still be bitten.
void frenchFriesEatLayer::friesCheck(float eaten) {
    if (!(eaten > friesEnough)) return;
    // Cleared so that later bites do not end the meal again. This replaces the callback that is
    // running, so what follows uses the layer's members and nothing held by the lambda.
    friesEater->percentCallback = nullptr;
    friesDone = true;
    eng::log("isEatFriesEnd");
    if (sauceDone) checkEnd();
}

void frenchFriesEatLayer::sauceCheck(float eaten) {
    // The float is widened to compare with a double, so 0.65f, which is slightly below 0.65, is
    // not yet enough.
    if (!(static_cast<double>(eaten) > sauceEnough)) return;
    sauceEater->percentCallback = nullptr;
    sauceDone = true;
    eng::log("isEatSauceEnd");
    if (friesDone) checkEnd();
}

void frenchFriesEatLayer::checkEnd() {
    if (friesEater) friesEater->setEnable(false);  // the sauce, if any, can still be eaten
    if (bringInEndButtons()) SingleInstance<SoundPlayer>::getInstance()->playEffect(flyInSound);
}

void frenchFriesEatLayer::touchEnd(eng::ui::Widget* widget) {
    if (!widget) return;
    const std::string& name = widget->getName();
    if (name == "btn_pre") {
        // The decoration step lies beneath this scene, having pushed it, so popping returns to it
        // as it was left.
        eng::Director::getInstance()->popScene();
    } else if (name == "btn_camer") {
        saveAbumle();
        SingleInstance<SoundPlayer>::getInstance()->playEffect(cameraSound);
    } else if (name == "eat_again") {
        openLayer("frenchFriesEatLayer", create());
    } else if (name == "btn_next") {
        // leave is static and takes no layer pointer, which lets the curtain keep it after this
        // layer has been destroyed.
        AdLoadingLayerBase::leaveThroughCurtain(leave);
    }
}

// Run by the curtain once the layer may be gone: it reaches nothing of it.
void frenchFriesEatLayer::leave() {
    auto* director = eng::Director::getInstance();
    // Drops the pushed steps first, so they do not stay on the stack beneath the next screen.
    director->popToRootScene();
    if (!meadowFoodData::getIsDone()) {
        openLayer("frenchFriesEatLayer", NiuMakeLayer::create(), {SceneEntrance::PageTurn, oxPageTurn});
    } else {
        openLayer("frenchFriesEatLayer", "MapLayer", {SceneEntrance::Fade, mapFade, eng::Color3B::WHITE});
    }
}
