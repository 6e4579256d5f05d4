/*
 * Plays the bun-cutting step as a chain of delays and callbacks. The bun pieces fly in, the knife
 * follows, and the cut component is attached only when the knife has landed. The finished cut
 * poses the top bun, sends the knife off and brings in the patty, whose landing opens the
 * decoration layer. The cut's two points are read from the knife's animations in the scene.
 */
#include "hamburger/hamburgerCutHamburger.h"

#include "common/OpenLayer.h"
#include "common/Registration.h"
#include "common/SoundPlayer.h"
#include "common/component/ZRRect.h"
#include "common/helper/ActionHelper.h"
#include "common/helper/FrameStatus.h"
#include "common/helper/NodalHelper.h"
#include "hamburger/hamburgerHamburgerDecorationLayer.h"
#include "hamburger/hamburgerHamburgerFoodData.h"

REGISTER_SCREEN(hamburgerCutHamburger);

namespace {

const std::string flyIn = "sound/general/ingredients_fly_in.mp3";

}  // namespace

bool hamburgerCutHamburger::init() {
    if (!BaseStepLayer::init()) return false;
    studioLayer = StudioLayer::create(sceneFile);
    if (!studioLayer) return false;
    addChild(studioLayer);
    if (eng::Node* sceneFinger = node("finger")) finger = sceneFinger;
    for (const char* name : {"food0", "food1", "meat", "knife"})
        if (eng::Node* hidden = node(name)) hidden->setVisible(false);
    return true;
}

void hamburgerCutHamburger::onEnterTransitionDidFinish() {
    BaseStepLayer::onEnterTransitionDidFinish();
    SingleInstance<SoundPlayer>::getInstance()->playEffect(flyIn);
    for (const char* name : {"food0", "food1"}) {
        eng::Node* piece = node(name);
        if (!piece) continue;
        ActionHelper::showBezier(piece, piece->getPosition(), ActionHelper::kShowFromRight);
        piece->setVisible(true);
    }
    ActionHelper::delayFunc(knifeDelay, this, [this] { showKnife(); });
}

void hamburgerCutHamburger::showKnife() {
    eng::Node* knife = node("knife");
    if (!knife) return;
    eng::RefPtr<FrameStatus> frames(FrameStatus::create(knife->getName()));
    std::vector<eng::Vec2> cutPoints;
    if (frames) {
        frames->setSearchAction(studioLayer->getAction());
        char animation[16];
        for (int i = 0; i < 2; ++i) {
            std::snprintf(animation, sizeof animation, "cut%d", i);
            // "cut0" gives the start and "cut1" the end, the order the cut component expects.
            // Without frames the list stays empty, and a knife dragged to the bun raises
            // move_to_target but does not snap.
            cutPoints.push_back(frames->searchPostion(animation));
        }
    }
    // The points are captured by value because this method has returned by the time the knife
    // lands.
    ActionHelper::show(knife, knife->getPosition(), ActionHelper::kShowFromLeft,
                       [this, cutPoints] { setUpCut(cutPoints); });
    knife->setVisible(true);
    SingleInstance<SoundPlayer>::getInstance()->playEffect(flyIn);
    if (frames) frames->remove();
}

void hamburgerCutHamburger::setUpCut(const std::vector<eng::Vec2>& cutPoints) {
    eng::Node* knife = node("knife");
    eng::Node* bun = node("food0");
    auto* cut = eng::create<hamburgerCutComponent>();
    if (!knife || !bun || !cut) return;
    cut->addListners(hamburgerCutComponent::cut_end,
                     [this](ZRComponent* component, OperateListner* listener) { cutallEnd(component, listener); });
    // The bun's rectangle is measured once, in world space; moving the bun later would not move
    // the target.
    cut->setTarget(ZRRect::create(NodalHelper::getNodeRectInWorld(bun)));
    cut->setCutPoints(cutPoints);
    knife->addComponent(cut);
    if (eng::Node* line = node("line")) {
        // The line replaces the scene's finger as the layer's prompt node.
        finger = line;
        line->setVisible(true);
        // Fades of zero length switch the line on and off at once, with a wait after each.
        line->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeIn::create(0), eng::DelayTime::create(blinkSeconds), eng::FadeOut::create(0),
                                  eng::DelayTime::create(blinkSeconds))));
    }
}

void hamburgerCutHamburger::cutallEnd(ZRComponent*, OperateListner*) {
    stopPrompt();
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/draw_success.mp3");
    if (eng::Node* top = node("food1")) {
        eng::RefPtr<FrameStatus> frames(FrameStatus::create(top->getName()));
        if (frames) {
            frames->setSearchAction(studioLayer->getAction());
            if (eng::FiniteTimeAction* pose = frames->createAction(bunPoseSeconds, "cut1")) top->runAction(pose);
        }
    }
    // cut_end arrives while touchMoveCut is still running and will set the knife's position once
    // more, so the exit waits until afterwards.
    ActionHelper::delayFunc(knifeLeavesAfter, this, [this] {
        eng::Node* knife = node("knife");
        if (!knife) return;
        // Clears whatever action is left on the knife so it cannot pull against the exit move.
        knife->stopAllActions();
        ActionHelper::hide(knife, ActionHelper::kShowFromLeft, nullptr, true);
        knife->setLocalZOrder(10);
    });
    auto* patty = dynamic_cast<eng::Sprite*>(node("meat"));
    // Only the patty's landing opens the next layer here, so "meat" must be a sprite in the scene.
    if (!patty) return;
    // The flavour text becomes part of the file name: "beef" would give "patty_beef.png". The
    // picture is changed while the patty is still hidden.
    patty->setTexture("Hamburger/PNG/hamburger_6/patty_" + hamburgerHamburgerFoodData::getFlavor() + ".png");
    ActionHelper::delayFunc(pattyDelay, patty, [patty] {
        SingleInstance<SoundPlayer>::getInstance()->playEffect(flyIn);
        patty->setVisible(true);
        ActionHelper::showBackInOut(patty, patty->getPosition(), ActionHelper::kShowFromTop, openDecoration, pattyDrop);
    });
}

// At once, with no transition and no curtain.
void hamburgerCutHamburger::openDecoration() {
    openLayer("hamburgerCutHamburger", hamburgerHamburgerDecorationLayer::create());
}
