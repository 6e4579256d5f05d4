// The two knives of the cutting step: the first cuts the potato into slices, the second the
// slices into chips. Each follows its blinking guide lines, four cuts a knife.
#include "common/SoundPlayer.h"
#include "common/component/ZRRect.h"
#include "common/helper/FrameStatus.h"
#include "common/helper/NodalHelper.h"
#include "eng.h"
#include "french/frenchCutComponent.h"
#include "french/frenchFriesStep1Layer.h"
#include "french/frenchHelp.h"

namespace {
// Names count from zero, so the loop below asks for cut_1_0 up to cut_1_7.
constexpr int kCutPointCount = 8;
}  // namespace

// Both knives use the same point names; what tells them apart is the FrameStatus opened under the
// knife's own name. If that can't be created the list comes back empty, and attachCutter hands the
// empty list on to the cutter.
std::vector<eng::Vec2> frenchFriesStep1Layer::cutPointsOf(const std::string& knifeName) {
    std::vector<eng::Vec2> points;
    FrameStatus* status = FrameStatus::create(knifeName);
    if (!status) return points;
    status->setSearchAction(studioLayer->getAction());
    for (int n = 0; n < kCutPointCount; ++n) points.push_back(status->searchPostion(french::numbered("cut_1_%d", n)));
    return points;
}

// The index counts from zero and may fall outside the list, because init stores just the guides it
// finds in the scene. Old actions are stopped first, so a second call restarts the blinking
// instead of stacking two blinks on one line.
void frenchFriesStep1Layer::blinkGuide(std::vector<eng::Node*>& guides, int index) {
    if (index < 0 || index >= static_cast<int>(guides.size())) return;
    guides[index]->stopAllActions();
    guides[index]->runAction(french::blinking());
}

void frenchFriesStep1Layer::stopGuide(std::vector<eng::Node*>& guides, int index) {
    if (index < 0 || index >= static_cast<int>(guides.size())) return;
    guides[index]->stopAllActions();
    guides[index]->setVisible(false);
}

// The knife's stroke reports back through two callbacks: onCut gets the running number of the cut,
// onEnd the cutter itself. Both are copied into the listeners, because the references passed in
// are gone long before the child makes the first cut.
void frenchFriesStep1Layer::attachCutter(eng::Node* knife, eng::Node* zone, const std::function<void(int)>& onCut,
                                         const std::function<void(ZRComponent*)>& onEnd) {
    const std::vector<eng::Vec2> points = cutPointsOf(knife->getName());
    auto* cut = eng::create<frenchCutComponent>();
    if (!cut) return;
    cut->addListners(frenchCutComponent::cut_count,
                     [onCut](ZRComponent*, OperateListner* listener) { onCut(listener->getData().value<int>()); });
    cut->addListners(frenchCutComponent::cut_end, [onEnd](ZRComponent* c, OperateListner*) { onEnd(c); });
    // The rectangle is measured in world space at this moment, so the zone has to be in its final
    // place before the cutter is attached.
    cut->setTarget(ZRRect::create(NodalHelper::getNodeRectInWorld(zone)));
    cut->setCutPoints(points);
    knife->addComponent(cut);
}

// Runs once the dropped potato has been swapped for its five parts. The cutter is attached in the
// callback after the one-second flight, so the knife can't cut on its way in.
void frenchFriesStep1Layer::addKnifeCompoentOne() {
    eng::Node* knife = node("knife_1");
    eng::Node* zone = node("cut_content");
    if (!knife || !zone) return;
    zone->setLocalZOrder(10);
    knife->setVisible(true);
    knife->setLocalZOrder(15);
    // The resting place is read before the knife is shifted 1000 to the right, as the flight has
    // to end there. In a later batch this gives the same place, because parkKnife has put the
    // knife back home.
    const eng::Vec2 place = knife->getPosition();
    knife->setPositionX(place.x + 1000);
    zone->setVisible(true);
    knife->runAction(eng::Sequence::create(eng::MoveTo::create(1.0f, place), eng::CallFunc::create([this, knife, zone] {
                                               SingleInstance<SoundPlayer>::getInstance()->playEffect(flyInSound);
                                               blinkGuide(knifeOneGuides, 0);
                                               attachCutter(
                                                   knife, zone, [this](int n) { sliceCut(n); },
                                                   [this](ZRComponent* c) { sliceEnd(c); });
                                               knife->setVisible(true);
                                           })));
}

// The count starts at 1 while guides start at 0: cut 1 stops guide 0 and blinks guide 1, cut 4
// stops guide 3 and blinks nothing more.
void frenchFriesStep1Layer::sliceCut(int count) {
    stopGuide(knifeOneGuides, count - 1);
    if (count < guideCount) blinkGuide(knifeOneGuides, count);
    SingleInstance<SoundPlayer>::getInstance()->playEffect(cutFoodSound);
    // Parts disappear from potato_5 downwards: cut 1 hides potato_5, cut 4 hides potato_2. The
    // last one, potato_1, is left for sliceEnd.
    if (eng::Node* part = node(french::numbered("potato_%d", 6 - count))) part->setVisible(false);
    // The order steps between those init gives the parts. After cut 1 the knife is at 25, between
    // potato_4 at 20 and potato_3 at 30; after cut 4 it is at 55, above potato_1 at 50.
    if (eng::Node* knife = node("knife_1")) knife->setLocalZOrder(10 * count + 15);
    if (eng::Node* slices = node("potatoslice")) {
        slices->setVisible(true);
        french::showPicture(slices, french::numbered("png/1/potatoslice%d.png", count - 1));
    }
}

// The cutter is just switched off here, since this runs from its own listener; parkKnife removes
// it later. Knife one glides to where knife two stands, then the two are swapped on the spot.
void frenchFriesStep1Layer::sliceEnd(ZRComponent* cut) {
    cut->setEnabled(false);
    if (eng::Node* part = node("potato_1")) part->setVisible(false);
    french::showPicture(node("potatoslice"), "png/1/potatoslice4.png");
    eng::Node* knife = node("knife_1");
    eng::Node* other = node("knife_2");
    if (!knife || !other) return;
    knife->runAction(
        eng::Sequence::create(eng::MoveTo::create(0.5f, other->getPosition()), eng::CallFunc::create([this, knife] {
                                  parkKnife(knife, knifeOneHome, knifeOneBladeHome);
                                  addKnifeCompoentTwo();
                              })));
}

// No flight here: knife one has just brought the movement to this place, so the cutter goes on at
// once.
void frenchFriesStep1Layer::addKnifeCompoentTwo() {
    eng::Node* knife = node("knife_2");
    eng::Node* zone = node("cut_content");
    if (!knife || !zone) return;
    SingleInstance<SoundPlayer>::getInstance()->playEffect(flyInSound);
    knife->setVisible(true);
    blinkGuide(knifeTwoGuides, 0);
    attachCutter(
        knife, zone, [this](int n) { chipCut(n); }, [this](ZRComponent* c) { chipEnd(c); });
}

void frenchFriesStep1Layer::chipCut(int count) {
    stopGuide(knifeTwoGuides, count - 1);
    if (count < guideCount) blinkGuide(knifeTwoGuides, count);
    SingleInstance<SoundPlayer>::getInstance()->playEffect(cutFoodSound);
    if (eng::Node* slices = node("potatoslice")) {
        slices->setVisible(true);
        // The two pictures count differently: cut 1 shows potato1_1 with potatochips0, cut 4 shows
        // potato1_4 with potatochips3.
        french::showPicture(slices, french::numbered("png/1/potato1_%d.png", count));
        slices->setPosition(214, 245);
    }
    if (eng::Node* chips = node("potatochips")) {
        chips->setVisible(true);
        french::showPicture(chips, french::numbered("png/1/potatochips%d.png", count - 1));
    }
}

void frenchFriesStep1Layer::chipEnd(ZRComponent* cut) {
    cut->setEnabled(false);
    if (eng::Node* slices = node("potatoslice")) slices->setVisible(false);
    french::showPicture(node("potatochips"), "png/1/potatochips3.png");
    eng::Node* knife = node("knife_2");
    if (!knife) return;
    // The knife leaves 1000 to the left and is parked afterwards. sliceEnd reads knife two's
    // position as its goal, so without that return the next batch's first knife would glide off to
    // the left.
    knife->runAction(eng::Sequence::create(eng::EaseElasticIn::create(eng::MoveBy::create(1.0f, {-1000, 0}), 1.0f),
                                           eng::CallFunc::create([this, knife] {
                                               parkKnife(knife, knifeTwoHome, knifeTwoBladeHome);
                                               boardAction();
                                           })));
}

// Cutting left the knife showing only its blade, somewhere along its last cut; at home it looks
// as the scene file drew it, so the next batch's knife comes in whole.
void frenchFriesStep1Layer::parkKnife(eng::Node* knife, const eng::Vec2& home, const eng::Vec2& bladeHome) {
    knife->setVisible(false);
    knife->setPosition(home);
    // Drops this batch's cutter. attachCutter adds a new one each time, so a cutter left here
    // would answer the next batch's strokes as well.
    knife->removeAllComponents();
    knife->setOpacity(255);
    if (eng::Node* blade = knife->getChildByName(frenchCutComponent::bladeName)) {
        // Stopped before it is placed, or a running action could carry the blade away from its
        // home again.
        blade->stopAllActions();
        blade->setVisible(false);
        blade->setPosition(bladeHome);
    }
}
