// The developer scene menu, opened as a developer would: the list of every listed scene, a tap
// that opens one alone in a physics scene with all debug drawing, and the "MainScene" button that
// stands on every later scene and leads back.
#include "GameTest.h"
#include "common/MainScene.h"

namespace h = eng::harness;

// Outside the unnamed namespace: the harness names a layer by its class as written.
class DevMenuProbeLayer : public eng::Layer {
public:
    ENG_CREATE_FUNC(DevMenuProbeLayer)
};

namespace {

// Byte order puts these two first: "AD" comes before every other listed name.
const RegistHelp probeEntry("ADevMenuProbe", [] { return static_cast<eng::Layer*>(DevMenuProbeLayer::create()); });
// Same name as the entry above, but this factory makes a plain Layer. The tap test expects the
// probe's own class to open, so a second registration under a taken name must not replace the
// first one.
const RegistHelp probeAgain("ADevMenuProbe", [] { return static_cast<eng::Layer*>(eng::Layer::create()); });
// A null layer is the failing case: its name is still listed and can be tapped, and the last test
// checks that the tap changes nothing but the log.
const RegistHelp emptyEntry("ADevMenuVoid", [] { return static_cast<eng::Layer*>(nullptr); });

class DevMenuTest : public GameTest {
protected:
    // Relies on the order of children: the menu layer is the running scene's first child and the
    // list is that layer's first child. front() needs both to exist, so call this after the frame
    // that brings the menu up. A first child of another type gives null, which the caller asserts
    // on.
    static eng::ui::ListView* list() {
        return dynamic_cast<eng::ui::ListView*>(
            eng::Director::getInstance()->getRunningScene()->getChildren().front()->getChildren().front());
    }
    // Looks at the scene's direct children and no deeper, so the button has to hang on the scene
    // itself to be counted. Returning a number and not a yes or no is what lets the tests tell one
    // button from two stacked on the same spot.
    static int backButtons() {
        int count = 0;
        for (eng::Node* child : eng::Director::getInstance()->getRunningScene()->getChildren())
            count += child->getName() == MainScene::BUTTON_NAME;
        return count;
    }
};

// The list is compared twice: with the registry, which shows that no entry is missing, and with a
// fixed list of the game's scenes, which fails when a scene is added, renamed or dropped.
TEST_F(DevMenuTest, TheMenuListsEverySceneInByteOrderAsRedTitles) {
    MainScene::goToMainScene();
    // The scene change takes effect with the next frame, so nothing of the menu can be looked up
    // before this.
    h::frames(1);
    EXPECT_EQ(h::layerClass(), "MainScene");
    eng::ui::ListView* view = list();
    ASSERT_TRUE(view);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    EXPECT_EQ(view->getContentSize(), (eng::Size{visible.width, visible.height - 80}));
    const std::vector<eng::ui::Widget*> items = view->getItems();
    std::vector<std::string> names;
    // The names are taken in the registry's own order, and items[i] is compared with names[i]
    // below. Byte order puts capitals before small letters, so "TouchMeatLayer" comes before
    // "frenchFriesDecLayer".
    for (const auto& entry : MainScene::getSceneCreates()) names.push_back(entry.first);
    ASSERT_EQ(items.size(), names.size());
    // The game's twenty scenes, the album pop-up not among them.
    const std::vector<std::string> gameScenes = {"DrinkDecLayer",
                                                 "DrinkLayer",
                                                 "HomeLayer",
                                                 "LoadingLayer",
                                                 "MapLayer",
                                                 "NiuMakeLayer",
                                                 "TouchMeatLayer",
                                                 "frenchFriesDecLayer",
                                                 "frenchFriesEatLayer",
                                                 "frenchFriesStep1Layer",
                                                 "frenchFriesStep2Layer",
                                                 "hamburgerCutHamburger",
                                                 "hamburgerHamburgerAddIngredients",
                                                 "hamburgerHamburgerBakeLayer",
                                                 "hamburgerHamburgerChooseLayer",
                                                 "hamburgerHamburgerDecorationLayer",
                                                 "hamburgerHamburgerEatLayer",
                                                 "hamburgerHamburgerRollLayer",
                                                 "hamburgerparticleLayer",
                                                 "meadowCarrotLayer"};
    std::vector<std::string> listed;
    // rfind from position 0 can match at the very start of the name and nowhere else, so this is a
    // prefix test.
    for (const std::string& name : names)
        if (name.rfind("ADevMenu", 0) != 0) listed.push_back(name);  // this test's own entries
    EXPECT_EQ(listed, gameScenes);
    for (size_t i = 0; i < items.size(); ++i) {
        auto* button = dynamic_cast<eng::ui::Button*>(items[i]);
        ASSERT_TRUE(button);
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(button->getName(), names[i]);
        EXPECT_EQ(button->getTitleText(), names[i]);
        EXPECT_EQ(button->getTitleColor(), eng::Color3B::RED);
        EXPECT_EQ(button->getTitleFontSize(), 30);
        if (i == 0) continue;
        // The gap runs from the lower edge of the button above to the upper edge of this one, with
        // y growing upwards and positions at the centres. Two buttons 40 high at y 100 and y 40
        // give (100 - 20) - (40 + 20) = 20.
        const eng::ui::Widget* above = items[i - 1];
        const float gap = (above->getPositionY() - above->getContentSize().height / 2) -
                          (button->getPositionY() + button->getContentSize().height / 2);
        EXPECT_NEAR(gap, 20, 0.01);
        EXPECT_EQ(button->getPositionX(), above->getPositionX()) << "centred";
    }
    EXPECT_EQ(names[0], "ADevMenuProbe");
}

TEST_F(DevMenuTest, ATapOpensTheSceneInAPhysicsWorldAndTheButtonLeadsBack) {
    MainScene::goToMainScene();
    h::frames(1);
    ASSERT_TRUE(h::tap("ADevMenuProbe"));
    h::frames(1);
    EXPECT_EQ(h::layerClass(), "DevMenuProbeLayer") << "the first factory registered under the name";
    EXPECT_EQ(h::sceneChanges().back().transition, "") << "no transition";
    // One scene on the stack means the menu was replaced, not left waiting underneath.
    EXPECT_EQ(h::sceneStack().size(), 1u);
    eng::PhysicsWorld* world = eng::Director::getInstance()->getRunningScene()->getPhysicsWorld();
    // The debug mask is read through this pointer, so the test has to stop here if the scene was
    // made without physics.
    ASSERT_TRUE(world);
    // The kinds are tested one at a time, so a failure names the bit that is not set.
    for (int kind :
         {eng::PhysicsWorld::DEBUGDRAW_SHAPE, eng::PhysicsWorld::DEBUGDRAW_JOINT, eng::PhysicsWorld::DEBUGDRAW_CONTACT})
        EXPECT_TRUE(world->getDebugDrawMask() & kind) << kind;

    // The button is put up by a repeating check and not by opening the scene, so a scene one frame
    // old has none yet.
    EXPECT_EQ(backButtons(), 0);
    h::advance(0.7);
    ASSERT_EQ(backButtons(), 1);
    auto* button = dynamic_cast<eng::ui::Button*>(h::find("MainScene"));
    ASSERT_TRUE(button);
    const eng::Size size = button->getContentSize();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // The position is the button's centre, 20 in from the left and top edges. A 100 by 40 button
    // in a view 640 high stands at 50 + 20 = 70 and 640 - 20 - 20 = 600.
    EXPECT_EQ(button->getPosition(), (eng::Vec2{size.width / 2 + 20, visible.height - size.height / 2 - 20}));
    EXPECT_EQ(button->getLocalZOrder(), 9999);
    EXPECT_EQ(button->getTitleColor(), eng::Color3B::BLACK);
    EXPECT_EQ(button->getTitleText(), "MainScene");
    // Long enough for the check to run again over a scene that already has its button.
    h::advance(1.0);
    EXPECT_EQ(backButtons(), 1) << "once a scene";

    ASSERT_TRUE(h::tap("MainScene"));
    h::frames(1);
    EXPECT_EQ(h::layerClass(), "MainScene");
    h::frames(1);
    // Two frames after the tap are enough here, against the 0.7 s waited for above.
    EXPECT_EQ(backButtons(), 1) << "the menu gets its own, every scene after the first opening does";
}

TEST_F(DevMenuTest, OpeningTheMenuTwiceStartsTheCheckOnce) {
    MainScene::goToMainScene();
    h::advance(0.5);
    MainScene::goToMainScene();  // a second check would put the button up 0.7 s from here
    h::advance(0.25);
    EXPECT_EQ(backButtons(), 1);
    EXPECT_TRUE(
        eng::Director::getInstance()->getScheduler()->isScheduled(MainScene::CHECK_KEY, CheckMainBtn::instance));
}

TEST_F(DevMenuTest, AFactoryThatGivesNoLayerOpensNothing) {
    MainScene::goToMainScene();
    h::frames(1);
    // The changes so far already include the opening of the menu, so the tap is judged by this
    // number staying the same.
    const size_t changes = h::sceneChanges().size();
    ASSERT_TRUE(h::tap("ADevMenuVoid"));
    h::frames(1);
    EXPECT_EQ(h::layerClass(), "MainScene") << "the menu stays";
    EXPECT_EQ(h::sceneChanges().size(), changes);
    EXPECT_TRUE(h::logged("\"ADevMenuVoid\" made no layer"));
}

}  // namespace
