// The make-step base on small scenes of its own, with and without a rim and a spoon: pours are
// counted and stirring waits for the last; the stirring pictures, the ripple, the spoon's sound and
// the mix action run only while the spoon moves inside the stirring area; the end of stirring.
#include "BurgerTest.h"
#include "common/BaseMakeLayer.h"
#include "common/component/DragFall.h"
#include "common/component/TimerChangeComponent.h"
#include "hamburger/hamburgerHamburgerFoodData.h"

namespace burger_test {
namespace {

// A make step on a test scene: items poured straight in (no tilt), each pour over after 0.5 s;
// with `inWaves` the second item comes in only once the first is poured.
class TestMakeLayer : public BaseMakeLayer {
public:
    // The fields are filled in before init() runs because init() loads the scene from sceneFile.
    // When init() fails the layer is deleted by hand, since it has not been autoreleased yet, and
    // the caller gets nullptr.
    static TestMakeLayer* create(const std::string& scene, std::vector<std::string> pictures, bool inWaves) {
        auto* layer = new TestMakeLayer();
        layer->sceneFile = scene;
        layer->mixPaths = std::move(pictures);
        layer->inWaves = inWaves;
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    // Calls BaseStepLayer::init directly, so an init in BaseMakeLayer is passed over and the scene
    // comes from sceneFile instead. A scene that cannot be loaded makes create() return nullptr.
    bool init() override {
        if (!BaseStepLayer::init()) return false;
        studioLayer = StudioLayer::create(sceneFile);
        if (!studioLayer) return false;
        addChild(studioLayer);
        // A point near the spoon's lower left corner, as a fraction of its size. inside() relies
        // on it: the spoon's centre lies 0.5 - 0.15 = 0.35 of the size away, so changing one
        // number means changing the other.
        spoonCheckPoint = {0.15f, 0.15f};
        return true;
    }
    // The bowl is asked for first, then the items. In waves item1 is held back here and fallEnd()
    // brings it in.
    void onEnterTransitionDidFinish() override {
        BaseMakeLayer::onEnterTransitionDidFinish();
        showBowl();
        addItem("item0");
        if (!inWaves) addItem("item1");
    }
    // Stands in for the tilt: half a second after the base has started the pour, the component is
    // told that the fall is over. The RefPtr captured by the delayed function keeps the component
    // alive until then, even if its node lets go of it.
    void startFall(ZRComponent* component, OperateListner* listener) override {
        BaseMakeLayer::startFall(component, listener);
        eng::RefPtr<ZRComponent> pour(component);
        ActionHelper::delayFunc(0.5f, this, [pour] { pour->dispatcherEvent(FallThingfallEnd); });
    }
    void fallEnd(ZRComponent* component, OperateListner* listener) override {
        // The count has to be read before the base call: it is still 0 for the first pour, and the
        // base has it at 1 afterwards, so a later check would never let the second item in.
        if (inWaves && fallCount == 0) addItem("item1");
        BaseMakeLayer::fallEnd(component, listener);
        hideThing(component->getOwner(), 0.1f);
    }
    // Counted so that the tests can tell that stirring has ended, and that it has not ended twice.
    void mixEnd(ZRComponent* component, OperateListner* listener) override {
        ++mixEnds;
        BaseMakeLayer::mixEnd(component, listener);
    }
    int poursCounted() const { return fallCount; }
    int mixEnds = 0;

private:
    // A name the scene lacks is passed over without an error, and an item stays as it was if it
    // cannot be made draggable.
    void addItem(const std::string& name) {
        eng::Node* item = node(name);
        if (!item || !createDraOperate(item)) return;
        item->setVisible(true);
    }
    std::string sceneFile;
    bool inWaves = false;
};

class MakeStepBaseTest : public BurgerTest {
protected:
    void SetUp() override {
        BurgerTest::SetUp();
        eng::FileUtils::getInstance()->addSearchPath(TEST_FIXTURE_DIR "/hamburger/", true);
    }
    TestMakeLayer* start(const std::string& scene, std::vector<std::string> pictures = {}, bool inWaves = false) {
        layer = TestMakeLayer::create(scene, std::move(pictures), inWaves);
        EXPECT_NE(layer, nullptr);
        h::runLayer(layer);
        h::advance(1.4);  // the bowl is in
        return layer;
    }
    static void pour(const std::string& item) {
        ASSERT_TRUE(h::drag(item, h::centreOf(h::find("limit"))));
        h::advance(0.4 + 0.5 + 0.2);  // into the pose, the pour, the item sent away
    }
    void pourBoth() {
        pour("item0");
        pour("item1");
        h::advance(0.4 + 1.2);  // the spoon comes in
    }
    // The spoon dragged in, then held by a finger that moves it inside (or outside) the area.
    eng::Vec2 inside() const {
        eng::Node* spoon = h::find("spoon");
        const eng::Size size = spoon->getContentSize();
        return h::centreOf(h::find("spoonLImit")) + eng::Vec2(0.35f * size.width, 0.35f * size.height);
    }
    void grabSpoon() {
        h::dragPath({h::centreOf(h::find("spoon")), inside()});
        h::advance(0.1);
        h::press(h::centreOf(h::find("spoon")));
        h::frames(1);
        finger = h::centreOf(h::find("spoon"));
    }
    void moveAround(eng::Vec2 around, double seconds) {
        float angle = 0;
        for (double t = 0; t < seconds; t += 1.0 / 60, angle += 0.35f) {
            finger = around + eng::Vec2(25 * std::cos(angle), 15 * std::sin(angle));
            h::move(finger);
            h::frames(1);
        }
    }
    // A finger that stops: one last little move, then still for the 0.4 s a rest takes.
    void rest() {
        h::move(finger + eng::Vec2(1, 0));
        h::frames(1);
        h::advance(0.45);
    }
    static eng::NodeGrid* grid() { return dynamic_cast<eng::NodeGrid*>(h::find("mixLayer")->getParent()); }
    static TimerChangeComponent* pictures() {
        return dynamic_cast<TimerChangeComponent*>(h::find("mixLayer")->getComponent("TimerChangeComponent"));
    }
    static bool spoonSounds() {
        auto* audio = eng::AudioEngine::getInstance();
        const auto& record = audio->getRecord();
        for (auto it = record.rbegin(); it != record.rend(); ++it)
            if (it->op == eng::SoundOp::Play && it->path == "sound/stir.mp3")
                return audio->getEffectState(it->id) == eng::SoundState::Playing;
        return false;
    }
    static std::vector<std::string> threePictures() {
        std::vector<std::string> paths;
        for (int i = 0; i < 3; ++i)
            paths.push_back(eng::FileUtils::getInstance()->fullPathForFilename("Hamburger/PNG/hamburger_3/bowl_beef" +
                                                                               std::to_string(i) + ".png"));
        return paths;
    }
    TestMakeLayer* layer = nullptr;
    eng::Vec2 finger;
};

TEST_F(MakeStepBaseTest, PoursAreCountedAndTheSpoonComesOnlyAfterTheLastOneOfTheWaves) {
    start("make_rim.csb", threePictures(), true);
    eng::Node* bowl = h::find("bowl");
    EXPECT_TRUE(shown("bowlUp"));
    EXPECT_FALSE(shown("item1")) << "the second wave waits";
    ASSERT_TRUE(h::drag("item0", h::centreOf(h::find("limit"))));
    EXPECT_NEAR(bowl->getScale(), 1.05f, 0.001f) << "the bowl's pouring pose";
    h::advance(0.45);
    EXPECT_EQ(h::find("item0")->getLocalZOrder(), h::find("bowlUp")->getLocalZOrder() - 1) << "behind the rim";
    h::advance(0.65);
    EXPECT_EQ(layer->poursCounted(), 1);
    EXPECT_TRUE(shown("item1"));
    // Long enough for a spoon to have come in if the first pour alone had been taken for the last.
    h::advance(2.0);
    EXPECT_FALSE(shown("spoon"));
    pour("item1");
    EXPECT_EQ(layer->poursCounted(), 2);
    h::advance(0.4);
    EXPECT_TRUE(shown("spoon"));
}

TEST_F(MakeStepBaseTest, WithoutARimTheBowlRollsInAndWithoutASpoonTheStepStaysAfterItsPour) {
    // Created without start(), whose 1.4 s wait would skip the roll: the bowl must be seen at 0.05
    // s, still turned, and again at 1.25 s, upright.
    layer = TestMakeLayer::create("make_plain.csb", {}, false);
    h::runLayer(layer);
    h::advance(0.05);
    eng::Node* bowl = h::find("bowl");
    EXPECT_GT(bowl->getRotation(), 195);
    h::advance(1.2);
    EXPECT_NEAR(bowl->getRotation(), 360, 0.01);
    pour("item0");
    EXPECT_EQ(layer->poursCounted(), 1);
    h::advance(3.0);
    EXPECT_NE(h::layerClass().find("TestMakeLayer"), std::string::npos);
    EXPECT_EQ(layer->mixEnds, 0);
}

TEST_F(MakeStepBaseTest, StirringRunsOnlyWhileTheSpoonMovesInsideTheArea) {
    start("make_rim.csb", threePictures());
    // 360 degrees in 10 s is 36 degrees a second, so the 0.4 s before a rest is noticed adds about
    // 14.4 degrees. The check after the rest uses that figure.
    layer->setMixAction(eng::RotateBy::create(10.0f, 360));
    pourBoth();
    grabSpoon();
    moveAround(inside(), 1.0);
    ASSERT_NE(grid(), nullptr);
    EXPECT_NE(grid()->getActionByTag(BaseMakeLayer::rippleTag), nullptr);
    EXPECT_TRUE(spoonSounds());
    EXPECT_EQ(h::find("spoon")->getLocalZOrder(), 0) << "in the bowl, under the rim";
    EXPECT_TRUE(shown("mixing0"));
    eng::Node* mixLayer = h::find("mixLayer");
    const float turned = mixLayer->getRotation();
    EXPECT_GT(turned, 0) << "the mix action runs";

    // Resting: 0.4 s after the finger's last little move everything holds.
    rest();
    // Taken once the rest has been noticed; the same phase a second later shows that the ripple is
    // held, not merely slower.
    const float phase = grid()->getGrid().wavePhase;
    h::advance(1.0);
    EXPECT_FLOAT_EQ(grid()->getGrid().wavePhase, phase);
    EXPECT_FALSE(spoonSounds());
    EXPECT_NEAR(mixLayer->getRotation(), turned + 0.4f * 36, 1.5f);  // it ran until the finger stood still
    EXPECT_EQ(h::find("spoon")->getLocalZOrder(), BaseMakeLayer::spoonOutsideZOrder);

    // Moving again inside: all of it resumes from where it stood.
    moveAround(inside(), 1.5);
    EXPECT_NE(grid()->getGrid().wavePhase, phase);
    EXPECT_TRUE(spoonSounds());
    EXPECT_EQ(pictures()->getCurrentIndex(), 0) << "2.4 s of stirring in all: the first picture";

    // Outside the area only the pictures wait; the ripple goes on.
    const float leaving = grid()->getGrid().wavePhase;
    // 400 to the right takes the check point out of the area while the finger keeps moving. The
    // 2.5 s is more than one picture's 2.4 s, so the index would change if the time still counted.
    moveAround(inside() + eng::Vec2(400, 0), 2.5);
    EXPECT_EQ(pictures()->getCurrentIndex(), 0);
    EXPECT_NE(grid()->getGrid().wavePhase, leaving);
    EXPECT_FALSE(shown("mixing0"));
    h::release();
    h::frames(1);
    const float lifted = grid()->getGrid().wavePhase;
    h::advance(0.5);
    EXPECT_FLOAT_EQ(grid()->getGrid().wavePhase, lifted) << "the lift pauses the ripple";
    EXPECT_EQ(layer->mixEnds, 0);
}

TEST_F(MakeStepBaseTest, StirringEndsAfterTwoPointFourSecondsOfMovingPerPicture) {
    start("make_rim.csb", threePictures());
    pourBoth();
    const size_t mark = h::soundMark();
    grabSpoon();
    // Three pictures need 3 * 2.4 = 7.2 s. This stops at 7.1 s, just short of the end, and the
    // next 0.4 s passes it.
    moveAround(inside(), 3 * 2.4 - 0.1);
    EXPECT_EQ(layer->mixEnds, 0);
    moveAround(inside(), 0.4);
    EXPECT_EQ(layer->mixEnds, 1);
    h::release();
    EXPECT_TRUE(dynamic_cast<eng::ParticleSystem*>(h::find("mixEndPraticle"))->isActive());
    EXPECT_EQ(countSince(mark, "sound/mixed.mp3"), 1);
    EXPECT_FALSE(spoonSounds());
    h::advance(1.0);
    // The spoon is gone from the scene, not just hidden, so find() gives null.
    EXPECT_EQ(h::find("spoon"), nullptr) << "the spoon has left";
}

TEST_F(MakeStepBaseTest, WithoutStirringPicturesTheFirstStirEndsTheStirring) {
    start("make_rim.csb", {});
    pourBoth();
    grabSpoon();
    moveAround(inside(), 0.2);
    EXPECT_EQ(layer->mixEnds, 1);
    // The finger is still down and moving after the end, which must not be reported a second time.
    moveAround(inside(), 0.5);
    EXPECT_EQ(layer->mixEnds, 1);
    h::release();
}

}  // namespace
}  // namespace burger_test
