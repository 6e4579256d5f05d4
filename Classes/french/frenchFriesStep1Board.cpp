// The end of each batch of the cutting step: the board is tilted, the chips slide onto the plate,
// and after the third batch the plate takes the centre and the frying step follows.
#include <cstdlib>

#include "common/OpenLayer.h"
#include "common/SoundPlayer.h"
#include "common/ZOrder.h"
#include "common/component/TouchAccleRoteComponent.h"
#include "common/helper/ActionHelper.h"
#include "eng.h"
#include "french/frenchFriesStep1Layer.h"
#include "french/frenchFriesStep2Layer.h"
#include "french/frenchHelp.h"

// Swaps the cut chips for copies that are children of the board, so that they move, shrink and
// tilt along with it, then sends the board to its tilting place and brings in the plate.
// boardChips holds plain pointers to nodes the board owns. slideChip recognises the last chip by
// chipCount, so every "chips_1" to "chips_<chipCount>" must be a sprite in the scene for the batch
// to end.
void frenchFriesStep1Layer::boardAction() {
    eng::Node* board = node("board");
    if (!board) return;
    boardChips.clear();
    for (int k = 1; k <= chipCount; ++k) {
        auto* chip = dynamic_cast<eng::Sprite*>(node(french::numbered("chips_%d", k)));
        if (!chip) continue;
        chip->setVisible(false);
        eng::Sprite* copy = eng::Sprite::createWithTexture(chip->getTexture());
        if (!copy) continue;
        board->addChild(copy);
        // Measured while the board is still in its cutting place. Once it starts to move or
        // shrink, the scene's chips and the board would no longer line up.
        copy->setPosition(french::centreFor(copy, chip));
        boardChips.push_back(copy);
    }
    if (eng::Node* pile = node("potatochips")) pile->setVisible(false);
    board->setLocalZOrder(15);
    eng::Vec2 tiltPlace = board->getPosition();
    if (eng::Node* place = node("board_pos_1")) tiltPlace = french::centreFor(board, place);
    board->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveTo::create(0.5f, tiltPlace), eng::ScaleTo::create(0.5f, 0.5f)),
        eng::CallFunc::create([this] { tiltPhase(); })));
    if (eng::Node* plate = node("plate")) {
        plate->setVisible(true);
        ActionHelper::showEaseElastic(plate, plate->getPosition(), ActionHelper::kShowFromRight, nullptr, 0.9f);
    }
}

void frenchFriesStep1Layer::tiltPhase() {
    eng::Node* board = node("board");
    if (!board) return;
    // Clears what the board still carries from before, so that the tilt component is the only one
    // acting on it.
    board->removeAllComponents();
    if (eng::Node* hint = node("incline")) {
        // tilted merely hides the hint, so the wobble of an earlier batch may still be on it and
        // would add to the new one.
        hint->stopAllActions();
        hint->runAction(ActionHelper::createRoteAction(10, 0.18f));
        hint->setVisible(true);
        hint->setLocalZOrder(ZOrder::top);
    }
    auto* tilt = eng::create<TouchAccleRoteComponent>();
    if (!tilt) return;
    tilt->setEndRote(tiltEndRotation);
    // Reaching tiltEndRotation is what moves the batch on; until then the board waits for the
    // player.
    tilt->addListners(ACCLE_ROTE_END, [this](ZRComponent* c, OperateListner*) { tilted(c); });
    board->addComponent(tilt);
}

// Called from inside the component's own event, so the component is only disabled here, which also
// keeps the event from coming twice. Removing it is left to the end of the board's one-second
// move.
void frenchFriesStep1Layer::tilted(ZRComponent* tilt) {
    tilt->setEnabled(false);
    if (eng::Node* hint = node("incline")) hint->setVisible(false);
    eng::Node* board = node("board");
    if (!board) return;
    board->runAction(eng::Sequence::create(eng::MoveBy::create(1.0f, {-180, 0}),
                                           eng::CallFunc::create([board] { board->removeAllComponents(); })));
    ActionHelper::delayFunc(0.3f, this, [] { SingleInstance<SoundPlayer>::getInstance()->playEffect(slideSound); });
    // batchCounter goes up only in batchEnd, so the first batch, with the counter at 0, reveals
    // "plate_content_1". The heap waits a second before fading in, to give the chips time to
    // slide.
    if (eng::Node* heap = node(french::numbered("plate_content_%d", batchCounter + 1))) {
        heap->setVisible(true);
        heap->setOpacity(0);
        heap->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::FadeIn::create(0.5f)));
    }
    for (int k = 1; k <= static_cast<int>(boardChips.size()); ++k) slideChip(k);
}

// Takes a number counted from 1, hence the index - 1, and it must not exceed the size of
// boardChips. The chip slides along the tilted board, is hidden at the edge and is replaced by a
// copy on the plate, which does the falling.
void frenchFriesStep1Layer::slideChip(int index) {
    eng::Node* chip = boardChips[index - 1];
    eng::Node* plate = node("plate");
    if (!plate) return;
    const bool last = index == chipCount;
    chip->runAction(eng::Sequence::create(
        eng::MoveBy::create(float(index) * 0.1f, {555 - chip->getPositionX(), 0}),
        eng::CallFunc::create([this, chip, plate, last] {
            auto* sprite = dynamic_cast<eng::Sprite*>(chip);
            eng::Sprite* copy = sprite ? eng::Sprite::createWithTexture(sprite->getTexture()) : nullptr;
            chip->setVisible(false);
            if (!copy) return;
            plate->addChild(copy);
            copy->setScale(0.8f);
            // Placed over the hidden chip, but in the plate's coordinates, so the change of parent
            // does not show as a jump.
            copy->setPosition(french::centreFor(copy, chip));
            // Scatters the chips: x shifts by 0 to 19 and y ends between 70 and 129. Random values
            // of 27 and 65 give a shift of 7 and a height of 75.
            const eng::Vec2 fallen(copy->getPositionX() + float(std::rand() % 20), 70.0f + float(std::rand() % 60));
            const float turn = float(std::rand() % 360);
            copy->runAction(
                eng::Sequence::create(eng::Spawn::create(eng::EaseSineIn::create(eng::MoveTo::create(0.5f, fallen)),
                                                         eng::RotateTo::create(0.5f, turn)),
                                      eng::CallFunc::create([this, last] {
                                          if (last) batchEnd();
                                      })));
        })));
}

void frenchFriesStep1Layer::batchEnd() {
    // Counted before the comparison, so the batch that has just landed is included and finish runs
    // as the counter reaches batchCount.
    ++batchCounter;
    eng::Node* plate = node("plate");
    eng::Node* board = node("board");
    if (!plate || !board) return;
    if (batchCounter == batchCount) {
        finish();
        return;
    }
    // Out by 1000, hidden, then back by 1000 in no time: the plate ends where it began, which
    // matters because boardAction uses its current position as the target of the next entrance.
    plate->runAction(eng::Sequence::create(eng::EaseElasticIn::create(eng::MoveBy::create(0.5f, {1000, 0}), 1.0f),
                                           eng::Hide::create(), eng::MoveBy::create(0, {-1000, 0})));
    // Goes to fixed values rather than by a distance, since the tilt, the move to the side and the
    // shrinking have all changed the board. It keeps its high z-order until it is home, and only
    // then does showBoard begin the next round.
    board->runAction(
        eng::Sequence::create(eng::Spawn::create(eng::MoveTo::create(1.0f, boardHome), eng::RotateTo::create(1.0f, 0),
                                                 eng::ScaleTo::create(1.0f, 1.0f)),
                              eng::CallFunc::create([this, board] {
                                  board->setLocalZOrder(0);
                                  showBoard();
                              })));
}

// Relies on batchEnd having checked that the plate and the board exist; neither is tested again
// here.
void frenchFriesStep1Layer::finish() {
    eng::Node* plate = node("plate");
    eng::Node* board = node("board");
    const eng::Size size = getContentSize();
    const eng::Vec2 centre(size.width / 2, size.height / 2);
    // The centre is in the layer's space while MoveTo works in that of the plate's parent, so it
    // is converted through world coordinates. The burst below is a child of the layer and takes
    // the centre unchanged.
    const eng::Vec2 plateCentre = NodalHelper::getNodePosLocation(plate, convertToWorldSpace(centre));
    plate->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::EaseElasticIn::create(eng::MoveTo::create(1.5f, plateCentre), 1.0f),
                           eng::ScaleTo::create(1.5f, 1.3f)),
        eng::CallFunc::create([this, centre] {
            // If the particle file cannot be loaded only the burst is left out; the sound and the
            // move to the next step still follow.
            if (eng::ParticleSystem* burst = eng::ParticleSystem::create(finishBurst)) {
                burst->setPosition(centre);
                addChild(burst, ZOrder::top);
            }
            SingleInstance<SoundPlayer>::getInstance()->playEffect(doneSound);
            ActionHelper::delayFunc(leaveDelay, this, [this] { goToFrying(); });
        })));
    board->runAction(eng::Spawn::create(eng::MoveBy::create(1.0f, {-500, 0}), eng::RotateTo::create(1.0f, 0),
                                        eng::ScaleTo::create(1.0f, 1.0f)));
}

// The frying layer is created only now, after leaveDelay, so it does not exist while the plate is
// still being shown.
void frenchFriesStep1Layer::goToFrying() {
    openLayer("frenchFriesStep1Layer", frenchFriesStep2Layer::create(),
              {SceneEntrance::Fade, fadeSeconds, eng::Color3B::WHITE});
}
