/*
 * Runs the rolling step as a chain of callbacks. showMeat drops in the ball that rollIndex names,
 * armBall ties its picture timer to finger movement, timerEnd closes the ball and counts it, and
 * goOn brings the next ball or hands over to toSpots. Much of the chain hangs on running actions,
 * so whatever stops the actions of the layer or of a ball can also stop the step.
 */
#include "hamburger/hamburgerHamburgerRollLayer.h"

#include <cstdio>

#include "common/OpenLayer.h"
#include "common/Registration.h"
#include "common/SoundPlayer.h"
#include "common/component/TimerChangeComponent.h"
#include "common/component/TouchMoveComponent.h"
#include "common/component/ZRRect.h"
#include "common/helper/ActionHelper.h"
#include "common/helper/FrameStatus.h"
#include "common/helper/NodalHelper.h"
#include "hamburger/hamburgerHamburgerBakeLayer.h"
#include "hamburger/hamburgerHamburgerFoodData.h"
#include "hamburger/hamburgerStepHelp.h"
#include "hamburger/hamburgerparticleLayer.h"

REGISTER_SCREEN(hamburgerHamburgerRollLayer);

namespace {

const char* const flyInSound = "sound/general/ingredients_fly_in.mp3";

eng::ActionManager* actions() { return eng::Director::getInstance()->getActionManager(); }

}  // namespace

std::vector<std::string> hamburgerHamburgerRollLayer::rollingPictures() {
    std::vector<std::string> pictures;
    char path[128];
    for (int i = 0; i < 4; ++i) {
        // The pictures are numbered in rolling order, 0 to 3, so the front one is the ball before
        // any rolling.
        std::snprintf(path, sizeof path, "Hamburger/PNG/hamburger_4/board_%s%d.png",
                      hamburgerHamburgerFoodData::getFlavor().c_str(), i);
        pictures.push_back(path);
    }
    return pictures;
}

bool hamburgerHamburgerRollLayer::init() {
    if (!BaseStepLayer::init()) return false;
    studioLayer = StudioLayer::create(sceneFile);
    if (!studioLayer) return false;
    addChild(studioLayer);
    if (eng::Node* sceneFinger = node("finger")) finger = sceneFinger;
    for (const char* name : {"board", "meat0", "meat1", "meat2"})
        if (eng::Node* hidden = node(name)) hidden->setVisible(false);
    rollIndex = 0;
    return true;
}

void hamburgerHamburgerRollLayer::onEnterTransitionDidFinish() {
    BaseStepLayer::onEnterTransitionDidFinish();
    if (eng::Node* board = node("board")) {
        board->setVisible(true);
        // The board swings back from -150 degrees within 1 s, and the first ball is called after
        // 0.7 s, while the board is still settling.
        board->setRotation(-150);
        board->runAction(eng::EaseBackOut::create(eng::RotateTo::create(1.0f, 0)));
    }
    SingleInstance<SoundPlayer>::getInstance()->playEffect(flyInSound);
    ActionHelper::delayFunc(0.7f, this, [this] { showMeat(); });
}

void hamburgerHamburgerRollLayer::showMeat() {
    SingleInstance<SoundPlayer>::getInstance()->playEffect(flyInSound);
    const std::string name = "meat" + std::to_string(rollIndex);
    eng::Node* ball = node(name);
    if (!ball) return;
    // The first picture is set again here so that the ball shows the chosen meat, whatever the
    // scene file holds.
    studioLayer->changeNode(name, rollingPictures().front());
    ball->setVisible(true);
    // armBall is passed as the callback of the drop, so the rolling listeners are attached by it
    // and not before.
    ActionHelper::showBackOut(
        ball, ball->getPosition(), ActionHelper::kShowFromTop, [this, ball] { armBall(ball); }, 0.9f);
}

void hamburgerHamburgerRollLayer::armBall(eng::Node* ball) {
    eng::Node* board = node("board");
    ball->runAction(ActionHelper::getScaleBtnAction());
    ball->runAction(ActionHelper::createRollScaleAction());
    if (finger) {
        // The finger and the ball may have different parents, so the ball's place is converted
        // before it is used.
        finger->setPosition(NodalHelper::getLocationPosByOtherNode(finger, ball));
        finger->setVisible(true);
        // The two moves cancel out, (-15, -15) and then (15, 15), so the finger does not drift
        // however long it repeats.
        finger->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::MoveBy::create(0.5f, {-15, -15}), eng::MoveBy::create(0.5f, {15, 15}))));
    }
    auto* timer = eng::create<TimerChangeComponent>();
    auto* feel = eng::create<TouchMoveComponent>();
    if (!timer || !feel) return;
    timer->setDelayPerUnit(secondsPerPicture);
    timer->setFrameFile(rollingPictures());
    ball->addComponent(timer);
    timer->addListners(FrameChangeeEnd, [this](ZRComponent* c, OperateListner* l) { timerEnd(c, l); });
    // Reports the finger only: an empty target keeps the ball where it is.
    feel->setBrintTop(false);
    feel->setMoveType(1);
    feel->setTarget(ZRRect::create(eng::Rect()));
    // The touch component hangs on the timer and not on the ball, which is why timerEnd looks it
    // up through the timer.
    timer->addComponent(feel);

    // The pulse and the roll were started above and are held at once; the first finger move
    // resumes them.
    actions()->pauseTarget(ball);
    if (board) {
        // The delay comes first, so the sound needs half a second of rolling. A pause keeps the
        // count: 0.3 s of rolling, a rest and 0.2 s more still bring it.
        board->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::DelayTime::create(0.5f), eng::CallFunc::create([] {
                SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/loading_3.mp3");
            }))));
        actions()->pauseTarget(board);
    }
    TimerChangeComponent* held = timer;  // the finger is the timer's own: it never outlives it
    feel->addListners(ComponentTouchMoveALL, [this, held, ball, board](ZRComponent*, OperateListner*) {
        held->start();
        if (board) actions()->resumeTarget(board);
        actions()->resumeTarget(ball);
        stopPrompt();
    });
    // Resting, lifting and cancelling share one handler. It pauses the actions instead of removing
    // them, so the next move can resume them.
    for (const std::string* key : {&ComponentTouchEnd, &ComponentTouchCancle, &ComponentTouchMoveStand})
        feel->addListners(*key, [held, ball, board](ZRComponent*, OperateListner*) {
            if (board) actions()->pauseTarget(board);
            actions()->pauseTarget(ball);
            held->stop();
        });
}

void hamburgerHamburgerRollLayer::timerEnd(ZRComponent* component, OperateListner*) {
    eng::Node* ball = component->getOwner();
    // The touch listeners pause the ball's actions, which would also hold the closing sequence
    // below and with it the call to goOn.
    if (ZRComponent* feel = component->getComponent(TouchMoveComponent::_classInfo.getClassName()))
        feel->setEnabled(false);
    // Removes the sound loop of this ball; armBall starts a new one for the next, and without this
    // the loops would pile up.
    if (eng::Node* board = node("board")) board->stopAllActions();
    // Counted before goOn runs: after balls 0 and 1 the index names the next ball, after ball 2 it
    // is 3 and equals ballCount.
    ++rollIndex;
    if (!ball) return;
    if (eng::Node* done = ball->getChildByName("done")) done->runAction(eng::FadeIn::create(0.5f));
    eng::RefPtr<FrameStatus> pose(FrameStatus::create(ball->getName()));
    pose->setSearchAction(studioLayer->getAction());
    ball->runAction(eng::Sequence::create(eng::ScaleTo::create(0.5f, 1.07f), eng::ScaleTo::create(0.5f, 1.0f),
                                          pose->createAction(0.6f, "rollEnd"),
                                          eng::CallFunc::create([this] { goOn(); })));
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/draw_success.mp3");
    if (eng::ParticleSystem* sparkle = eng::ParticleSystem::create("particles/washEnd.plist")) {
        const eng::Size size = ball->getContentSize();
        // The ball lives inside the scene file's tree and the sparkle on this layer, so the ball's
        // middle goes through world space.
        sparkle->setPosition(convertToNodeSpace(ball->convertToWorldSpace({size.width / 2, size.height / 2})));
        addChild(sparkle);
    }
}

void hamburgerHamburgerRollLayer::goOn() {
    if (rollIndex < ballCount)
        showMeat();
    else
        toSpots();
}

void hamburgerHamburgerRollLayer::toSpots() {
    if (eng::Node* board = node("board")) ActionHelper::hide(board, ActionHelper::kShowFromRight, nullptr, true);
    const eng::Size size = getContentSize();
    // One patty above and two below, as shares of the layer: in a layer of 1000 by 600 they are
    // (500, 420), (250, 240) and (750, 240).
    const eng::Vec2 spots[ballCount] = {{0.5f * size.width, 0.7f * size.height},
                                        {0.25f * size.width, 0.4f * size.height},
                                        {0.75f * size.width, 0.4f * size.height}};
    for (int i = 0; i < ballCount; ++i) {
        eng::Node* ball = node("meat" + std::to_string(i));
        if (!ball) continue;
        const eng::Vec2 spot = ball->getParent()->convertToNodeSpace(convertToWorldSpace(spots[i]));
        const bool last = i == ballCount - 1;
        // The jumps start at 0, 0.5 and 1.0 s. The spot is captured by value because the delayed
        // call can run after this function has returned.
        ActionHelper::delayFunc(0.5f * static_cast<float>(i), this, [this, ball, spot, last] {
            ball->runAction(eng::JumpTo::create(0.8f, spot, 200, 1));
            SingleInstance<SoundPlayer>::getInstance()->playEffect(flyInSound);
            // Shrinks during the jump. Only the last patty carries the follow-up, at about 1.8 s,
            // when the others have landed; for them nullptr simply ends the sequence.
            ball->runAction(eng::Sequence::create(
                eng::ScaleTo::create(0.8f, 0.7f), last ? eng::CallFunc::create([this] {
                    if (hamburgerparticleLayer* overlay = hamburgerparticleLayer::create()) addChild(overlay);
                    ActionHelper::delayFunc(finishDelay, this, [] {
                        openLayer("hamburgerHamburgerRollLayer", hamburgerHamburgerBakeLayer::create(),
                                  {SceneEntrance::PageTurn, pageTurnSeconds});
                    });
                })
                                                       : nullptr));
        });
    }
}
