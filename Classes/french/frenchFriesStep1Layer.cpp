/*
 * Brings in the bowl, the potatoes and the board, and lets the child drop a potato where the
 * knives then take over. Each stage starts the next from a callback: the bowl's arrival sends the
 * potatoes, the last landing brings the board, and the board's arrival wakes the drags. init hides
 * the actors and records the homes of board, knives and blades, which has to happen before
 * anything moves them. The arrays of drags and used potatoes carry the state from batch to batch,
 * with potato 1 in slot 0.
 */
#include "french/frenchFriesStep1Layer.h"

#include "common/Registration.h"
#include "common/SoundPlayer.h"
#include "common/ZOrder.h"
#include "common/component/TouchMoveComponent.h"
#include "common/component/ZRRect.h"
#include "common/helper/ActionHelper.h"
#include "common/helper/NodalHelper.h"
#include "eng.h"
#include "french/frenchHelp.h"
#include "french/frenchStepScene.h"

REGISTER_SCREEN(frenchFriesStep1Layer, ScreenNeeds::PhysicsScene);

namespace {
// init lifts each potato by this much and flyInPotato takes it off again, so the two must use the
// same value. A potato drawn at y 100 waits hidden at 400, its flyer lands at 100, and the potato
// is then lowered to 100.
constexpr float kPotatoRise = 300;
const eng::Vec2 kFlyInStart{942, 722};

// The bowl's rim and floor, an open chain in the bowl's space.
const eng::Vec2 kBowlEdge[] = {
    {-247.8f, 199.8f}, {-249.2f, 172.5f}, {-250.2f, 140.7f}, {-249.2f, 106.4f}, {-246.1f, 75.3f},  {-241.9f, 48.2f},
    {-229.4f, 31.6f},  {-216.6f, 12.9f},  {-202.1f, -0.5f},  {-184.4f, -16.8f}, {-174.0f, -33.1f}, {-170.8f, -52.4f},
    {-150.8f, -77.1f}, {-131.0f, -96.5f}, {-98.1f, -110.0f}, {-65.2f, -120.5f}, {-24.0f, -126.0f}, {37.1f, -127.1f},
    {84.6f, -122.9f},  {110.6f, -105.9f}, {135.9f, -90.0f},  {164.3f, -74.1f},  {164.3f, -47.4f},  {168.5f, -26.3f},
    {193.8f, -0.2f},   {222.5f, 10.5f},   {231.6f, 32.3f},   {239.5f, 59.3f},   {244.7f, 82.6f},   {244.7f, 117.3f},
    {248.5f, 144.7f},  {244.4f, 172.7f},  {244.4f, 199.4f},  {244.4f, 202.4f},
};
constexpr float kBowlEdgeBorder = 10;
}  // namespace

bool frenchFriesStep1Layer::init() {
    if (!BaseStepLayer::init()) return false;
    if (!french::loadStepScene(this, sceneFile,
                               {"bowl", "board", "potatoslice", "potatochips", "incline", "plate", "plate_content_1",
                                "plate_content_2", "plate_content_3"}))
        return false;
    for (int i = 1; i <= potatoCount; ++i)
        if (eng::Node* potato = node(french::numbered("poteto_%d", i))) {
            potato->setPositionY(potato->getPositionY() + kPotatoRise);
            potato->setVisible(false);
        }
    if (eng::Node* board = node("board")) boardHome = board->getPosition();
    // Guides are stored in the order of their names, so line_1_1 becomes index 0 of
    // knifeOneGuides. A guide absent from the scene is left out and the ones after it move up,
    // which is why blinkGuide and stopGuide check their index.
    for (int i = 1; i <= guideCount; ++i) {
        for (auto [format, guides] : {std::pair{"line_1_%d", &knifeOneGuides}, std::pair{"line_2_%d", &knifeTwoGuides}})
            if (eng::Node* guide = node(french::numbered(format, i))) {
                guide->setVisible(false);
                guide->setLocalZOrder(ZOrder::front);
                guides->push_back(guide);
            }
    }
    for (int i = 1; i <= 5; ++i)
        if (eng::Node* part = node(french::numbered("potato_%d", i))) {
            part->setVisible(false);
            // Gives potato_1 order 50 down to potato_5 order 10. The gaps of ten leave room for
            // the knife, whose order ends in 5 at every cut.
            part->setLocalZOrder(60 - 10 * i);
        }
    for (int i = 1; i <= chipCount; ++i)
        if (eng::Node* chip = node(french::numbered("chips_%d", i))) chip->setVisible(false);
    // These are the positions parkKnife restores after each batch, so they have to be read while
    // the knives still stand as loaded.
    for (auto [name, home, bladeHome] : {std::tuple{"knife_1", &knifeOneHome, &knifeOneBladeHome},
                                         std::tuple{"knife_2", &knifeTwoHome, &knifeTwoBladeHome}})
        if (eng::Node* knife = node(name)) {
            knife->setVisible(false);
            *home = knife->getPosition();
            if (eng::Node* blade = knife->getChildByName("inner")) *bladeHome = blade->getPosition();
        }
    french::showPicture(node("potatoslice"), "png/1/potatochips0.png");
    return true;
}

// The physics set-up waits for this moment because a layer has no scene during init, and getScene
// would give null there.
void frenchFriesStep1Layer::onEnterTransitionDidFinish() {
    BaseStepLayer::onEnterTransitionDidFinish();
    setUpPhysics();
    eng::Device::setAccelerometerEnabled(true);
    ActionHelper::delayFunc(0.1f, this, [this] { showUI(); });
}

void frenchFriesStep1Layer::setUpPhysics() {
    eng::Scene* scene = getScene();
    eng::PhysicsWorld* world = scene ? scene->getPhysicsWorld() : nullptr;
    if (!world) {
        eng::log("frenchFriesStep1Layer: the scene has no physics world; the bowl goes without gravity or body");
        return;
    }
    world->setGravity({0, gravityY});
    world->setDebugDrawMask(eng::PhysicsWorld::DEBUGDRAW_NONE);
}

// The bowl's present position is passed as the place to arrive at, and the potatoes wait for the
// callback.
void frenchFriesStep1Layer::showUI() {
    eng::Node* bowl = node("bowl");
    if (!bowl) return;
    bowl->setVisible(true);
    SingleInstance<SoundPlayer>::getInstance()->playEffect(flyInSound);
    ActionHelper::showBezier(
        bowl, bowl->getPosition(), ActionHelper::kShowFromLeft, [this] { showPoteto(); }, 1.25f);
}

void frenchFriesStep1Layer::showPoteto() {
    eng::Node* bowl = node("bowl");
    if (!bowl) return;
    bowl->setLocalZOrder(10);
    if (eng::Node* front = node("bowl_up")) front->setLocalZOrder(400);
    // Only a scene with a physics world can hold the bowl's body.
    if (getScene() && getScene()->getPhysicsWorld()) {
        eng::PhysicsMaterial material{0, 0, 0};
        eng::setPhysicsBody(bowl, eng::PhysicsBody::createEdgeChain(kBowlEdge, static_cast<int>(std::size(kBowlEdge)),
                                                                    material, kBowlEdgeBorder));
    }
    // Every drag is created here but left disabled until showBoard has the board in place. A
    // missing potato leaves its slot null, and enablePotatoDrags skips it.
    eng::Node* board = node("board");
    for (int i = 1; i <= potatoCount; ++i) {
        eng::Node* potato = node(french::numbered("poteto_%d", i));
        if (!potato || !board) continue;
        auto* drag = eng::create<TouchMoveComponent>();
        if (!drag) continue;
        drag->setMoveType(0);
        drag->setBrintTop(true);
        // Measured now, while the board is still at its own position. The last potato's landing
        // shifts it 1000 to the right, and a rectangle taken after that would lie off to the side.
        drag->setTarget(ZRRect::create(NodalHelper::getNodeRectInWorld(board)));
        potato->addComponent(drag);
        drag->setEnabled(false);
        drag->addListners(ComponentTouchBegan, [this](ZRComponent*, OperateListner*) { stopPrompt(); });
        drag->addListners(ComponentTouchEnd, [this, i](ZRComponent*, OperateListner*) { dropPotato(i); });
        potatoDrags[i - 1] = drag;
        flyInPotato(i);
    }
}

// A sprite flies in place of the real potato, which stays hidden until the landing. Starts are
// half a second apart: potato 1 leaves at 0 s, potato 4 at 1.5 s, and it lands three seconds later
// at 4.5 s.
void frenchFriesStep1Layer::flyInPotato(int index) {
    eng::Node* bowl = node("bowl");
    eng::Node* potato = node(french::numbered("poteto_%d", index));
    eng::Sprite* flyer = eng::Sprite::create(potatoPicture);
    if (!bowl || !potato || !flyer) return;
    bowl->addChild(flyer);
    flyer->setPosition(kFlyInStart);
    const eng::Vec2 landing = potato->getPosition() - eng::Vec2(0, kPotatoRise);
    eng::Vec2 waypoint = flyer->getPosition();
    // Bends the path through temp_pos_2; without that node the middle point is simply the start.
    if (eng::Node* temp = node("temp_pos_2")) waypoint = french::centreFor(flyer, temp);
    flyer->runAction(eng::Sequence::create(
        eng::DelayTime::create(float(index - 1) * 0.5f),
        eng::CallFunc::create([] { SingleInstance<SoundPlayer>::getInstance()->playEffect(flyInSound); }),
        eng::Spawn::create(eng::ScaleTo::create(0.5f, 0.8f),
                           eng::CardinalSplineTo::create(3.0f, {flyer->getPosition(), waypoint, landing}, 0)),
        eng::CallFunc::create([this, flyer, potato, index] {
            // The flyer and the potato trade places at the same spot and the same 0.8 scale, so
            // the change doesn't show.
            flyer->setVisible(false);
            potato->setVisible(true);
            potato->setScale(0.8f);
            potato->setPositionY(potato->getPositionY() - kPotatoRise);
            // Potato 4 leaves last, so its landing alone moves the step on. The board is pushed
            // aside here, still unseen, and showBoard brings it back to boardHome.
            if (index != potatoCount) return;
            if (eng::Node* board = node("board")) board->setPositionX(board->getPositionX() + 1000);
            ActionHelper::delayFunc(1.3f, this, [this] { showBoard(); });
        })));
}

void frenchFriesStep1Layer::showBoard() {
    eng::Node* bowl = node("bowl");
    eng::Node* board = node("board");
    if (!bowl || !board) return;
    if (eng::Node* place = node("bowl_temp_2"))
        bowl->runAction(eng::Spawn::create(eng::MoveTo::create(0.5f, french::centreFor(bowl, place)),
                                           eng::ScaleTo::create(0.5f, 1.0f)));
    board->setVisible(true);
    SingleInstance<SoundPlayer>::getInstance()->playEffect(flyInSound);
    board->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.5f),
        eng::Spawn::create(eng::ScaleTo::create(1.0f, 1.0f), eng::RotateTo::create(1.0f, 0),
                           eng::EaseElasticOut::create(eng::MoveTo::create(1.0f, boardHome), 1.0f)),
        eng::CallFunc::create([this, bowl, board] {
            // Waits for the end of the board's flight. By then the bowl's half-second move is over
            // too, so the finger's path is measured between two resting nodes.
            enablePotatoDrags(true);
            if (finger)
                ActionHelper::runMoveHideAction(finger, french::centreFor(finger, bowl),
                                                french::centreFor(finger, board), 0.8f);
        })));
}

void frenchFriesStep1Layer::enablePotatoDrags(bool enabled) {
    for (int i = 0; i < potatoCount; ++i)
        // A potato already cut lies hidden on the board: it must not be picked up unseen.
        if (potatoDrags[i]) potatoDrags[i]->setEnabled(enabled && !potatoUsed[i]);
}

// Ends the drag and starts two movements at once: the bowl withdraws while a picture of the potato
// settles on the board. The picture needs half a second and the bowl three, so the knife is
// already coming in while the bowl is still on its way.
void frenchFriesStep1Layer::dropPotato(int index) {
    eng::Node* potato = node(french::numbered("poteto_%d", index));
    eng::Node* bowl = node("bowl");
    eng::Sprite* picture = eng::Sprite::create(potatoPicture);
    if (!potato || !bowl || !picture) return;
    potato->setLocalZOrder(500);
    potato->setVisible(false);
    studioLayer->addChild(picture);
    picture->setPosition(french::centreFor(picture, potato));
    // Marked before the next batch enables the drags again, or this hidden potato would wake with
    // the others.
    potatoUsed[index - 1] = true;
    enablePotatoDrags(false);

    // The path begins at the bowl's own position so that the spline starts without a jump; places
    // missing from the scene are left out.
    std::vector<eng::Vec2> path{bowl->getPosition()};
    for (const char* place : {"temp_pos_1", "bowl_temp_1"})
        if (eng::Node* way = node(place)) path.push_back(french::centreFor(bowl, way));
    std::vector<eng::FiniteTimeAction*> bowlAway{
        eng::Spawn::create(eng::ScaleTo::create(1.0f, 0.4f), eng::CardinalSplineTo::create(3.0f, path, 0))};
    // batchCounter is still 0 during the first batch, so 2 means the third. With four potatoes and
    // three batches, one potato is left over.
    if (batchCounter == 2) {  // the third potato is the last: the bowl leaves
        bowlAway.push_back(eng::EaseElasticIn::create(eng::MoveBy::create(1.5f, {1400, 0}), 1.0f));
        bowlAway.push_back(eng::Hide::create());
    }
    bowl->runAction(eng::Sequence::create(bowlAway));

    eng::Vec2 onBoard = picture->getPosition();
    // The picture lands where potato_5 lies and is hidden just before the five parts appear, so
    // the whole potato seems to turn into the one that gets cut.
    if (eng::Node* part = node("potato_5")) onBoard = french::centreFor(picture, part);
    picture->runAction(
        eng::Sequence::create(eng::Spawn::create(eng::MoveTo::create(0.5f, onBoard), eng::ScaleTo::create(0.5f, 0.8f)),
                              eng::Hide::create(), eng::CallFunc::create([this] {
                                  for (int i = 1; i <= 5; ++i)
                                      if (eng::Node* part = node(french::numbered("potato_%d", i)))
                                          part->setVisible(true);
                                  addKnifeCompoentOne();
                              })));
}
