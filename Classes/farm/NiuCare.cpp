// The ox's three care actions: feeding and drinking run by themselves for a fixed time; brushing
// advances only while the child holds the brush over the ox's back. Each ends with the praise.
#include "common/SoundPlayer.h"
#include "common/component/ComponentEventKeys.h"
#include "common/component/TouchMoveComponent.h"
#include "common/helper/ActionHelper.h"
#include "common/helper/NodalHelper.h"
#include "eng.h"
#include "farm/NiuMakeLayer.h"
#include "farm/meadowFarmHelp.h"

namespace {
// Carries out whichever care the wish calls for, then hands control back through showGood, which
// gives the praise and brings the next wish. Feeding and drinking stop the idle loop on niuNode,
// start the ox's eating animation and sink a sprite for a set time. Brushing works the other way
// round: its whole sequence of steps is put on niu_moveNode at once and paused, and the drag
// callbacks resume or pause that node, so the sequence itself counts the time spent brushing. The
// callbacks share brushSoundId, which is -1 while no swipe sound loops.
constexpr float kChompGap = 1.0f;
constexpr float kFeedSeconds = 5.0f;
constexpr float kFeedSink = 0.5f;  // of the fill's height
constexpr float kSipSeconds = 2.0f;
constexpr float kDrinkSeconds = 3.0f;
constexpr float kDrinkSink = 0.3f;  // of the water's height
constexpr float kBrushStepSeconds = 0.5f;
constexpr float kPieceFall = 150;
constexpr float kPieceSideways = 30;
constexpr float kBrushOut = 1000;
constexpr float kBrushOutSeconds = 0.5f;
const char* const kBrushAtRest = "niu/hairbrush1.png";
const char* const kBrushHeld = "niu/hairbrush2.png";

eng::ActionManager* actions() { return eng::Director::getInstance()->getActionManager(); }
}  // namespace

// The sound now, then twice more a second apart.
static void chomp(eng::Node* layer, const std::string& sound) {
    SingleInstance<SoundPlayer>::getInstance()->playEffect(sound);
    ActionHelper::delayFunc(kChompGap, layer, [layer, sound] {
        SingleInstance<SoundPlayer>::getInstance()->playEffect(sound);
        ActionHelper::delayFunc(kChompGap, layer,
                                [sound] { SingleInstance<SoundPlayer>::getInstance()->playEffect(sound); });
    });
}

// The idle loop has to stop first, or its next turn would replace "eat" with "eye" or
// "newAnimation" in the middle of the meal; showGood starts it again. currentNeed can pick the
// fill because hideNeed calls this only when the chosen tool equals the wish.
void NiuMakeLayer::eatCompoent() {
    if (eng::Node* holder = node("niuNode")) holder->stopAllActions();
    eng::Sprite* food = currentNeed == "forage" ? forageFill : grassFill;
    playOx("eat");
    chomp(this, "sound/eat 2.mp3");
    // Without a fill there is nothing to sink, but the meal still takes its 5 s before the praise.
    if (!food) {
        ActionHelper::delayFunc(kFeedSeconds, this, [this] { showGood(); });
        return;
    }
    // Half the fill's height: a fill 200 high sinks by 100 over 5 s, and the same 100 is added
    // back once it is hidden.
    const float drop = kFeedSink * food->getContentSize().height;
    food->runAction(
        eng::Sequence::create(eng::MoveBy::create(kFeedSeconds, {0, -drop}), eng::CallFunc::create([this, food, drop] {
                                  food->setVisible(false);
                                  food->setPositionY(food->getPositionY() + drop);  // full next time
                                  showGood();
                              })));
}

void NiuMakeLayer::drinkCompoent() {
    chomp(this, "sound/drink.mp3");
    if (eng::Node* holder = node("niuNode")) holder->stopAllActions();
    playOx("eat");
    eng::Node* level = node("water_in");
    if (!level) {
        ActionHelper::delayFunc(kDrinkSeconds, this, [this] { showGood(); });
        return;
    }
    const float drop = kDrinkSink * level->getContentSize().height;
    // The two run side by side and the longer one sets the length: the level sinks for 2 s and
    // shrinks for 3 s, so the praise comes after 3 s. The shrunken scale is not restored here;
    // refillTrough does that when water is chosen again.
    level->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveBy::create(kSipSeconds, {0, -drop}), eng::ScaleTo::create(kDrinkSeconds, 0)),
        eng::CallFunc::create([this, level, drop] {
            level->setVisible(false);
            level->setPositionY(level->getPositionY() + drop);
            showGood();
        })));
}

// May be called at any time, also with no loop running: the -1 check makes a second call do
// nothing, so lifting, leaving the ox, finishing and exiting the screen can each call it.
void NiuMakeLayer::stopSwipe() {
    if (brushSoundId == -1) return;
    SingleInstance<SoundPlayer>::getInstance()->stopEffectLoop(brushSoundId);
    brushSoundId = -1;
}

void NiuMakeLayer::hairbrushCompoent() {
    eng::Node* brush = node("hairbrush_tool");
    eng::Node* area = node("niu_moveNode");
    if (!brush || !area) {
        showGood();
        return;
    }
    // Read before the child can drag the brush, so that brushEnded can put it back here for a
    // later brushing.
    const eng::Vec2 rest = brush->getPosition();

    std::vector<eng::FiniteTimeAction*> steps;
    for (int step = 1; step <= brushSteps; ++step) {
        steps.push_back(eng::DelayTime::create(kBrushStepSeconds));
        steps.push_back(eng::CallFunc::create([this, step, brush, rest] {
            brushStep(step);
            if (step == brushSteps) brushEnded(brush, rest);
        }));
    }
    area->runAction(eng::Sequence::create(steps));
    actions()->pauseTarget(area);  // from now on the steps advance only while the brush is on the ox

    // A later brushing finds the component of the last one still on the brush, disabled by
    // brushEnded; it is removed so that only one set of callbacks answers.
    brush->removeAllComponents();
    auto* drag = eng::create<TouchMoveComponent>();
    if (!drag) return;
    brush->addComponent(drag);
    drag->setMoveType(0);
    drag->setBrintTop(true);
    drag->addListners(ComponentTouchBegan, [this](ZRComponent*, OperateListner*) { brushTouched(); });
    drag->addListners(ComponentTouchMove, [this, brush](ZRComponent*, OperateListner*) { brushMoved(brush); });
    drag->addListners(ComponentTouchEnd, [this, brush](ZRComponent*, OperateListner*) {
        farm::showPicture(brush, kBrushAtRest);
        brushLifted();
    });
    drag->addListners(ComponentTouchCancle, [this, brush](ZRComponent*, OperateListner*) {
        stopPrompt();
        farm::showPicture(brush, kBrushAtRest);
        brushLifted();
    });
}

// A touch alone does not count as brushing: the steps stay paused until brushMoved finds the brush
// over the ox.
void NiuMakeLayer::brushTouched() {
    stopPrompt();
    farm::showPicture(node("hairbrush_tool"), kBrushHeld);
    brushLifted();
}

void NiuMakeLayer::brushLifted() {
    stopSwipe();
    if (eng::Node* area = node("niu_moveNode")) actions()->pauseTarget(area);
}

void NiuMakeLayer::brushMoved(eng::Node* brush) {
    stopPrompt();
    eng::Node* area = node("niu_moveNode");
    eng::Node* effect = node("hairbrush_tool_p");
    if (!area) return;
    // The point is in the coordinates of the area's parent, the same space as its bounding box, so
    // the two can be compared directly.
    const eng::Vec2 point = NodalHelper::getLocationPosByOtherNode(area, brush);
    if (area->getBoundingBox().containsPoint(point)) {
        actions()->resumeTarget(area);
        if (effect) effect->setVisible(true);
        // Moves keep arriving during a stroke; the check keeps each of them from starting another
        // loop.
        if (brushSoundId == -1)
            brushSoundId = SingleInstance<SoundPlayer>::getInstance()->playEffectLoop("sound/swipe.mp3");
        return;
    }
    stopSwipe();
    actions()->pauseTarget(area);
    if (effect) effect->setVisible(false);
}

// Steps count from 1 but the piece nodes from 3: step 1 drops hairbrush3 and hairbrush3_0, step 5
// drops hairbrush7 and hairbrush7_0. The first of a pair falls to the left, the second to the
// right; openCloud has already shown the first, so only the second is made visible here.
void NiuMakeLayer::brushStep(int step) {
    eng::Node* first = node(farm::numbered("hairbrush%d", step + 2));
    eng::Node* second = node(farm::numbered("hairbrush%d_0", step + 2));
    if (first) fallPiece(first, -kPieceSideways);
    if (second) {
        second->setVisible(true);
        fallPiece(second, kPieceSideways);
    }
}

// A piece's fall runs to its end even when the brushing pauses meanwhile: it is the piece's own action.
void NiuMakeLayer::fallPiece(eng::Node* piece, float sideways) {
    piece->runAction(eng::Sequence::create(eng::MoveBy::create(kBrushStepSeconds, {sideways, -kPieceFall}),
                                           eng::CallFunc::create([piece] {
                                               piece->setPositionY(piece->getPositionY() + kPieceFall);
                                               piece->setVisible(false);
                                           })));
}

// Called from the last step, while the child may still be holding the brush: dragging is switched
// off first so that it cannot pull against the brush's flight out to the right.
void NiuMakeLayer::brushEnded(eng::Node* brush, const eng::Vec2& restPosition) {
    if (auto* drag = dynamic_cast<ZRComponent*>(brush->getComponent("TouchMoveComponent"))) drag->setEnabled(false);
    stopSwipe();
    brush->runAction(eng::Sequence::create(eng::MoveBy::create(kBrushOutSeconds, {kBrushOut, 0}),
                                           eng::CallFunc::create([this, brush, restPosition] {
                                               brush->setPosition(restPosition);
                                               brush->setVisible(false);
                                               if (eng::Node* effect = node("hairbrush_tool_p"))
                                                   effect->setVisible(false);
                                               showGood();
                                           })));
}
