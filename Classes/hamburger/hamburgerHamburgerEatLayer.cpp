/*
 * Lets the child eat the burger whose picture was saved by the decorating step. The picture and a
 * bottom bun are put into an EatSprite; its bites send crumbs to a mouth, while a separate check
 * measures how much has been eaten. When the share passes the limit, the end buttons come in, and
 * they lead back, to a second helping or onward. Input and measuring start only after the food has
 * flown in.
 */
#include "hamburger/hamburgerHamburgerEatLayer.h"

#include <cstdlib>

#include "common/AdLoadingLayerBase.h"
#include "common/CheckEatPercent.h"
#include "common/EatSprite.h"
#include "common/OpenLayer.h"
#include "common/Registration.h"
#include "common/SoundPlayer.h"
#include "common/helper/ActionHelper.h"
#include "common/helper/NodalHelper.h"
#include "common/meadowFoodData.h"
#include "farm/DrinkLayer.h"
#include "hamburger/hamburgerFoodData.h"
#include "hamburger/hamburgerHamburgerDecorationLayer.h"

REGISTER_LISTED_SCREEN(hamburgerHamburgerEatLayer);

namespace {

const std::string crumbPicture = "hamburger/Hamburger/make1/eat2.png";
const std::string chewingPicture = "hamburger/Hamburger/make1/eat1.png";
const std::string openPicture = "hamburger/Hamburger/make1/eat0.png";

eng::Vec2 middleOf(const eng::Node* node) {
    return {node->getContentSize().width / 2, node->getContentSize().height / 2};
}

// -1 to 1 from one draw of the generator.
float unit(int draw) { return 2.0f * static_cast<float>(draw) / 2147483648.0f - 1.0f; }

}  // namespace

// Releases what initFood retained when the exit transition has not already done so. After that
// transition the list is empty, so no eater is released twice.
hamburgerHamburgerEatLayer::~hamburgerHamburgerEatLayer() {
    for (EatSprite* eater : eaters) eater->release();
}

void hamburgerHamburgerEatLayer::setInput(bool on) {
    eng::Director::getInstance()->getEventDispatcher()->setEnabled(on);
}

bool hamburgerHamburgerEatLayer::init() {
    if (!BaseEatLayer::init()) return false;
    cornerBtns = {"btn_pre", "btn_home", "btn_camer"};
    photoMask = maskPath;
    studioLayer = StudioLayer::create(sceneFile);
    if (!studioLayer) return false;
    addChild(studioLayer);
    if (eng::Node* plate = node("plate")) plate->setVisible(false);
    eatCheck = CheckEatPercent::create();
    if (!eatCheck) return false;
    eatCheck->setCheckPercent(checkPeriod);
    // The measured area is the container plus some extra height. Without a container, the render
    // size is left as CheckEatPercent has it.
    if (eng::Node* measured = node("eatContainer"))
        eatCheck->setRenderSize(
            {measured->getContentSize().width, measured->getContentSize().height + measuredExtraHeight});
    addComponent(eatCheck);
    return true;
}

void hamburgerHamburgerEatLayer::onEnterTransitionDidFinish() {
    BaseEatLayer::onEnterTransitionDidFinish();
    setInput(false);
    if (eng::Node* again = node("eat_again")) againPos = again->getPosition();
    initFood();
}

void hamburgerHamburgerEatLayer::initFood() {
    eng::Node* holder = node("eatContainer");
    eng::Node* container = node("container");
    EatSprite* eater = EatSprite::create();
    // onEnterTransitionDidFinish has switched input off, and the flight that would give it back is
    // not started on this path, so it is given back here to keep the corner buttons usable.
    if (!eater || !holder || !container) {
        eng::log("hamburgerHamburgerEatLayer: no food to eat");
        setInput(true);
        return;
    }
    eater->setCheckEnable(false);  // the step's own check measures
    // This reference belongs to the eaters list and is paid back by one release, on the exit
    // transition or in the destructor.
    eater->retain();
    eaters.push_back(eater);
    holder->addChild(eater);
    eater->biteImage = "png/eat.png";
    eater->biteParticle = "biting.plist";
    eater->biteSound = "sound/eat 2.mp3";

    if (eng::Sprite* base = eng::Sprite::create("Hamburger/PNG/hamburger_6/bun0.png")) {
        // The bun is to sit in the middle of one node but is placed inside another, so the point
        // goes through world space.
        base->setPosition(holder->convertToNodeSpace(container->convertToWorldSpace(middleOf(container))));
        eater->addSprite(base);
    }
    const std::string picture = eng::FileUtils::getInstance()->getWritablePath() + pictureName;
    // If the picture cannot be loaded, only the bottom bun is shown, and the calls in this block
    // are not made.
    if (eng::Sprite* burger = eng::Sprite::create(picture)) {
        burger->setPosition(middleOf(holder));
        eater->addSprite(burger);
        eater->setEnable(true);
        eater->CloneSprite();
    }
    // The layer holds the eater, so a counted reference to the layer in this callback would tie
    // the two into a cycle.
    eater->biteCallback = [this](eng::Vec2 world) { bite(world); };
    eatCheck->addCheckNode(eater);

    eng::RefPtr<hamburgerHamburgerEatLayer> self(this);
    ActionHelper::showBezier(
        container, container->getPosition(), ActionHelper::kShowFromLeft,
        [self] {
            // Touches and the percent callback are both set up at the end of the flight, so
            // nothing measured while the food is still moving can end the step.
            setInput(true);
            self->eatCheck->percentCallback = [layer = self.get()](float share) {
                if (static_cast<double>(share) <= doneShare) return;
                layer->eatCheck->percentCallback = nullptr;
                layer->burgerDone = true;
                layer->checkEnd();
            };
            if (eng::Node* title = self->node("title")) {
                ActionHelper::showTitle(title, ActionHelper::kShowFromTop);
                title->setVisible(true);
            }
        },
        flightSeconds);
    container->setVisible(true);
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/ingredients_fly_in.mp3");
}

void hamburgerHamburgerEatLayer::bite(const eng::Vec2& world) {
    eng::Node* mouth = node("eat_zui");
    // The mouth's visibility marks the first bite. Only then does the mouth slide in and the food
    // move left over one second to make room; later bites just throw a crumb.
    if (mouth && !mouth->isVisible()) {
        mouth->setVisible(true);
        ActionHelper::showEaseElastic(mouth, mouth->getPosition(), ActionHelper::kShowFromRight);
        if (!eaters.empty()) eaters.front()->runAction(eng::MoveBy::create(1.0f, {-roomForMouth, 0}));
    }
    throwCrumb(world);
}

void hamburgerHamburgerEatLayer::throwCrumb(const eng::Vec2& world) {
    eng::Node* mouth = node("eat_zui");
    eng::Sprite* crumb = eng::Sprite::create(crumbPicture);
    if (!crumb || !mouth || !studioLayer) return;
    studioLayer->addChild(crumb);
    crumb->setPosition(NodalHelper::getNodePosLocation(crumb, world));
    const eng::Vec2 target = NodalHelper::getLocationPosByOtherNode(crumb, mouth);
    // Each axis swings by less than 200 either way. A draw of 0 gives a factor of -1 and a draw of
    // 1073741824 gives 0, so with a at 150 these mean -150 and 0.
    const int b = std::rand(), a = std::rand() % 200, d = std::rand(), c = std::rand() % 200;
    const eng::Vec2 swing{static_cast<float>(a) * unit(b), static_cast<float>(c) * unit(d)};
    eng::RefPtr<hamburgerHamburgerEatLayer> self(this);
    // The crumb curves through a point near the mouth and then into it. Chewing starts on arrival,
    // before the crumb removes itself.
    crumb->runAction(eng::Sequence::create(
        eng::CardinalSplineTo::create(crumbSeconds, {crumb->getPosition(), target + swing, target}, 0),
        eng::CallFunc::create([self] { self->chew(); }), eng::RemoveSelf::create()));
}

void hamburgerHamburgerEatLayer::chew() {
    auto* mouth = dynamic_cast<eng::Sprite*>(node("eat_zui"));
    if (!mouth) return;
    mouth->setTexture(chewingPicture);
    // The action runs on the mouth itself, so the bare pointer in the callback is good for as long
    // as the action can fire.
    mouth->runAction(eng::Sequence::create(eng::DelayTime::create(chewSeconds),
                                           eng::CallFunc::create([mouth] { mouth->setTexture(openPicture); })));
}

void hamburgerHamburgerEatLayer::checkEnd() {
    eatCheck->percentCallback = nullptr;
    bringInEndButtons();
}

// Buttons are told apart by their names in the scene file. Going back opens a new decorating step,
// which begins with the decorations cleared, while eating again loads the saved picture afresh and
// so starts from a whole burger.
void hamburgerHamburgerEatLayer::touchEnd(eng::ui::Widget* widget) {
    if (!widget) return;
    const std::string& name = widget->getName();
    if (name == "btn_pre") {
        openLayer("hamburgerHamburgerEatLayer", hamburgerHamburgerDecorationLayer::create());
    } else if (name == "btn_camer") {
        saveAbumle();
        SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/camera.mp3");
    } else if (name == "eat_again") {
        openLayer("hamburgerHamburgerEatLayer", hamburgerHamburgerEatLayer::create());
    } else if (name == "btn_next") {
        hamburgerFoodData::saveMakdeFood();
        leave();
    }
}

void hamburgerHamburgerEatLayer::leave() {
    // The callback captures nothing, so it does not depend on this layer once the scenes above the
    // root are popped. The pop comes first, so the drinks or the map open from the root scene.
    AdLoadingLayerBase::leaveThroughCurtain([] {
        eng::Director::getInstance()->popToRootScene();
        if (!meadowFoodData::getIsDone()) {
            openLayer("hamburgerHamburgerEatLayer", DrinkLayer::create(), {SceneEntrance::PageTurn, toDrinksPageTurn});
        } else {
            openLayer("hamburgerHamburgerEatLayer", "MapLayer", {SceneEntrance::Fade, toMapFade, eng::Color3B::WHITE});
        }
    });
}

void hamburgerHamburgerEatLayer::onExitTransitionDidStart() {
    BaseEatLayer::onExitTransitionDidStart();
    for (EatSprite* eater : eaters) {
        eater->removeFromParent();
        eater->release();
    }
    // Emptying the list tells the destructor that these references have been given back.
    eaters.clear();
}
