// The frying itself: the sticks fall into the oil, the oil bubbles, the fries cook, and the
// colander must be pulled down before they burn.
#include <cstdlib>

#include "common/AdLoadingLayerBase.h"
#include "common/OpenLayer.h"
#include "common/SoundPlayer.h"
#include "common/component/TouchMoveComponent.h"
#include "common/helper/ActionHelper.h"
#include "eng.h"
#include "french/frenchFriesStep2Layer.h"
#include "french/frenchHelp.h"

// Called for each stick when its slide off the plate ends. The stick is hidden and a sprite with
// the same texture falls in its place, as a child of "fries".
void frenchFriesStep2Layer::dropStick(int number) {
    eng::Node* stick = node(french::numbered("fries_%d", number));
    eng::Node* fries = node("fries");
    auto* picture = dynamic_cast<eng::Sprite*>(stick);
    if (!picture || !fries) return;
    stick->setVisible(false);
    // The sprites have to show while the heap itself does not. With cascading off, opacity 0 hides
    // just the heap's own picture; setVisible(false) would hide its children as well.
    fries->setCascadeOpacityEnabled(false);
    fries->setOpacity(0);
    fries->setVisible(true);
    eng::Sprite* falling = eng::Sprite::createWithTexture(picture->getTexture());
    if (!falling) return;
    fries->addChild(falling);
    const eng::Size size = stick->getContentSize();
    // The anchor in the stick's own space, so the fall starts exactly where the stick was. A stick
    // 40 by 100 with its anchor in the middle gives (20, 50), which then goes through world space
    // into that of "fries".
    const eng::Vec2 anchor(size.width * stick->getAnchorPoint().x, size.height * stick->getAnchorPoint().y);
    falling->setPosition(fries->convertToNodeSpace(stick->convertToWorldSpace(anchor)));
    eng::log("%f %f", falling->getPositionX(), falling->getPositionY());
    // Each stick drifts 0 to 19 to the left, passes a height of 130 to 159 and turns to an angle
    // of 60 to 89, so no two need fall alike.
    const eng::Vec2 over(falling->getPositionX() - float(std::rand() % 20), 130.0f + float(std::rand() % 30));
    const float turn = 60.0f + float(std::rand() % 30);
    falling->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::EaseSineIn::create(eng::MoveTo::create(0.5f, over)), eng::RotateTo::create(0.5f, turn)),
        eng::MoveTo::create(1.0f, landingPoint(number)), eng::CallFunc::create([this, number, fries] {
            // The stick numbered stickCount moves the step on. The heap fades in over 0.2 s, and
            // halfway through startFrying clears the fallen sprites away beneath it.
            if (number != stickCount) return;
            fries->runAction(eng::FadeIn::create(0.2f));
            ActionHelper::delayFunc(0.1f, this, [this] { startFrying(); });
        })));
}

void frenchFriesStep2Layer::startFrying() {
    for (int i = 1; i <= 5; ++i)
        if (eng::Node* more = node(french::numbered("fries%d", i))) more->setVisible(true);
    // Must come before startbubble: the bubbles are children of the same node and would be removed
    // along with the sticks.
    if (eng::Node* fries = node("fries")) fries->removeAllChildren();
    startbubble();
    // The id is kept so that stopFryingLoop can end the noise if the layer is left early.
    loopEffectId = SingleInstance<SoundPlayer>::getInstance()->playEffectLoop(fryLoopSound);
}

void frenchFriesStep2Layer::startbubble() {
    eng::Node* fries = node("fries");
    if (!fries) return;
    const int width = static_cast<int>(fries->getContentSize().width);
    const int height = static_cast<int>(fries->getContentSize().height);
    // The size checks keep the remainders below from dividing by zero when "fries" has no area or
    // less than one whole unit of it.
    for (int i = 0; i < bubbleCount && width > 0 && height > 0; ++i) {
        eng::Sprite* bubble = eng::Sprite::create(bubblePicture);
        if (!bubble) break;
        fries->addChild(bubble);
        bubble->setPosition(float(std::rand() % width), float(std::rand() % height));
        // The pause of 0 to 0.04 s is drawn once for each bubble and becomes part of its cycle.
        // Cycles last 0.40 to 0.44 s, so the bubbles drift out of step with each other.
        bubble->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::DelayTime::create(float(std::rand() % 5) * 0.01f),
                                  eng::ScaleTo::create(0.15f, 1.2f), eng::ScaleTo::create(0.25f, 0.8f))));
    }
    // This timer and the one for the colander both count from the start of the bubbling, not one
    // after the other.
    ActionHelper::delayFunc(cookedAfter, this, [this] {
        for (const char* name : {"fries", "fries1", "fries2", "fries3", "fries4", "fries5"})
            french::showPicture(node(name), cookedPicture);
    });
    ActionHelper::delayFunc(colanderPromptAfter, this, [this] { promptColander(); });
}

void frenchFriesStep2Layer::promptColander() {
    eng::Node* fries = node("fries");
    eng::Node* colander = node("colander");
    if (!fries || !colander) return;
    if (finger) {
        const eng::Vec2 point = french::centreFor(finger, fries);
        finger->stopAllActions();
        // Place puts the finger back at the start of each round. MoveBy is relative, so without it
        // every round would begin 200 lower than the last.
        finger->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::Place::create(point), eng::Show::create(), eng::MoveBy::create(1.0f, {0, -200}),
                                  eng::Hide::create(), eng::DelayTime::create(2.7f))));
    }
    auto* drag = eng::create<TouchMoveComponent>();
    if (!drag) return;
    drag->setMoveType(3);
    drag->setBrintTop(true);
    // Taken before the drag exists. colanderMoved and succeed both measure from this point.
    colanderStart = colander->getPosition();
    drag->addListners(ComponentTouchMove, [this, colander](ZRComponent*, OperateListner*) { colanderMoved(colander); });
    colander->addComponent(drag);
    // The time to burn counts from the prompt, not from the moment the fries are cooked.
    ActionHelper::delayFunc(burnAfterPrompt, this, [this] { failureCheck(); });
}

// Runs on every drag move and allows travel straight down only, by putting x back each time. At or
// above the start it returns early, so an upward push leaves the burn check armed.
void frenchFriesStep2Layer::colanderMoved(eng::Node* colander) {
    stopPrompt();
    colander->setPositionX(colanderStart.x);
    if (colander->getPositionY() >= colanderStart.y) {
        colander->setPositionY(colanderStart.y);  // it never rises above its start
        return;
    }
    if (colander->getPositionY() <= colanderStart.y - pullToSucceed) succeed(colander);
    eng::log("%f", colander->getPositionY());
    // Any pull below the start calls off the burning, even one that falls short of pullToSucceed.
    failArmed = false;
}

void frenchFriesStep2Layer::succeed(eng::Node* colander) {
    // startFrying emptied this node before the bubbles went in, so its children are all bubbles by
    // now.
    if (eng::Node* fries = node("fries"))
        for (eng::Node* bubble : fries->getChildren()) bubble->setVisible(false);
    SingleInstance<SoundPlayer>::getInstance()->stopAllEffect();
    // stopAllEffect has ended the loop as well. Forgetting the id keeps onExit from stopping a
    // sound that is already gone.
    loopEffectId = -1;
    if (auto* drag = dynamic_cast<ZRComponent*>(colander->getComponent("TouchMoveComponent"))) drag->setEnabled(false);
    colander->runAction(eng::Sequence::create(
        eng::MoveTo::create(0.5f, {colanderStart.x, 130}), eng::DelayTime::create(0.5f),
        eng::MoveBy::create(0.5f, {0, 250}), eng::CallFunc::create([this, colander] {
            if (eng::ParticleSystem* burst = eng::ParticleSystem::create(colanderBurst)) {
                const eng::Size size = colander->getContentSize();
                burst->setPosition(size.width / 2, size.height / 2);
                colander->addChild(burst);
            }
            SingleInstance<SoundPlayer>::getInstance()->playEffect(doneSound);
            ActionHelper::delayFunc(2.3f, this, [] {
                // The curtain's callback captures nothing from this layer, so it still works once
                // popToRootScene has let the layer go.
                AdLoadingLayerBase::leaveThroughCurtain([] {
                    eng::Director::getInstance()->popToRootScene();
                    openLayer("frenchFriesStep2Layer", nextStep, {SceneEntrance::Fade, fadeSeconds});
                });
            });
        })));
}

// Comes once, burnAfterPrompt after the prompt, and does nothing if the colander has been pulled
// in the meantime.
void frenchFriesStep2Layer::failureCheck() {
    if (!failArmed) return;
    stopPrompt();
    french::showPicture(node("fries"), burntPicture);
    // Once the fries burn, a late pull can no longer celebrate them.
    if (eng::Node* colander = node("colander"))
        if (auto* drag = dynamic_cast<ZRComponent*>(colander->getComponent("TouchMoveComponent")))
            drag->setEnabled(false);
    eng::Node* smoke = node("smoke");
    SingleInstance<SoundPlayer>::getInstance()->stopAllEffect();
    loopEffectId = -1;
    SingleInstance<SoundPlayer>::getInstance()->playEffect(burntSound);
    // The smoke's second plus the 1.3 s after it, counted from here so no frame is lost between.
    ActionHelper::delayFunc(restartAfterBurn, this, [] {
        openLayer("frenchFriesStep2Layer", frenchFriesStep2Layer::create(),
                  {SceneEntrance::Fade, fadeSeconds, eng::Color3B::WHITE});
    });
    if (!smoke) return;
    smoke->setScale(0);
    // With the anchor at the middle of the bottom edge, the smoke grows upwards from its foot.
    smoke->setAnchorPoint({0.5f, 0});
    smoke->setVisible(true);
    const eng::Vec2 rest = smoke->getPosition();
    smoke->runAction(
        eng::Sequence::create(eng::ScaleTo::create(0.5f, 0.4f),
                              eng::Spawn::create(eng::MoveBy::create(0.5f, {0, 40}), eng::ScaleTo::create(0.5f, 0.7f)),
                              eng::CallFunc::create([smoke, rest] {
                                  smoke->setPosition(rest);
                                  smoke->setVisible(false);
                              })));
}
