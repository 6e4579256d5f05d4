// The button layer on the fixture room: what it hides, the heart counter and bar that follow
// "HeartChange", the photo into the album pop-up, and the more-games page.
#include "BabyTest.h"
#include "common/AblumLayer.h"

using namespace baby_test;

namespace {

class ButtonLayerTest : public BabyTest {
protected:
    // The tests send this after addCoin because the counter and the bar follow the event.
    static void heartsChanged() {
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(meadowBabyCareLogic::heartChangeEvent);
    }
    // Needs the room's heartLoading to be a loading bar.
    float barPercent() const { return dynamic_cast<eng::ui::LoadingBar*>(node("heartLoading"))->getPercent(); }
};

// In guide mode (true) or after the guide.
class ButtonLayerInGuide : public ButtonLayerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ButtonLayerInGuide, GuideModeHidesTheMapAndTheCounterFollowsTheHearts) {
    const bool guide = GetParam();
    // The guide flag and the first hearts are set before the layer is added, so the first checks
    // see what it shows from the start, without any event.
    rules()->setIsGuide(guide);
    rules()->addCoin(5);
    openRoom();
    rules()->addUILayer(room);
    ASSERT_TRUE(node("btn_map"));
    EXPECT_EQ(node("btn_map")->isVisible(), !guide);
    EXPECT_FALSE(node("btn_next")->isVisible());
    EXPECT_FALSE(node("Armature_growup_00_1")->isVisible());
    EXPECT_TRUE(node("btn_camer")->isVisible());
    // The button layer is two levels above the map button, and its z-order is what places the
    // buttons over the room.
    EXPECT_EQ(node("btn_map")->getParent()->getParent()->getLocalZOrder(), meadowBabyCareLogic::buttonLayerZOrder);
    EXPECT_EQ(textOf(node("pop_Text")), "5");
    // The bar starts at 10 and gains 90 over 50 hearts: 5 hearts give 9 + 10 = 19 percent, and 45
    // give 81 + 10 = 91.
    EXPECT_NEAR(barPercent(), 5 * 90 / 50.0f + 10, 0.01);

    rules()->addCoin(40);
    heartsChanged();
    EXPECT_EQ(textOf(node("pop_Text")), "45");
    // The number changes at once while the bar glides: after 0.15 s it is still short of 91, after
    // 0.35 s it is there.
    h::advance(0.15);
    EXPECT_LT(barPercent(), 45 * 90 / 50.0f + 10);
    h::advance(0.2);
    EXPECT_NEAR(barPercent(), 45 * 90 / 50.0f + 10, 0.01);
    rules()->addCoin(10);  // past 50 hearts the bar is full
    heartsChanged();
    h::advance(0.35);
    // With 55 hearts the formula would give 109, so the value is held at 100.
    EXPECT_EQ(barPercent(), 100);
}

INSTANTIATE_TEST_SUITE_P(Modes, ButtonLayerInGuide, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "InTheGuide" : "AfterTheGuide");
});

TEST_F(ButtonLayerTest, TheCameraPutsAPhotoOfTheRoomInTheAlbumPopUp) {
    openRoom();
    rules()->addUILayer(room);
    eng::Node* ui = node("uiLayer");
    const size_t mark = h::soundMark();
    ASSERT_TRUE(h::tap("btn_camer"));
    ASSERT_EQ(countOf<AblumLayer>(), 1);
    AblumLayer* album = nullptr;
    // The search runs over the scene's children, since the pop-up is added beside the room and not
    // inside it.
    for (eng::Node* child : room->getScene()->getChildren())
        if (auto* found = dynamic_cast<AblumLayer*>(child)) album = found;
    ASSERT_TRUE(album);
    EXPECT_EQ(album->getParent(), room->getScene());
    EXPECT_EQ(album->getLocalZOrder(), meadowBabyCareLogic::photoZOrder);
    EXPECT_EQ(album->getMaskPath(), "UI/photo_mask.png");
    EXPECT_TRUE(ui->isVisible());  // hidden for the photo only
    EXPECT_EQ(h::soundsSince(mark),
              (std::vector<std::string>{"sound/general/button_general.mp3", "sound/general/pop_up_open.mp3",
                                        "sound/button_camera.mp3"}));
    // Leaves time for a late reaction, so the zero shows that the camera button never leads to the
    // more-games page.
    h::advance(1);
    EXPECT_EQ(h::javaCallCount("GXSystemFunction.showMoreGame()"), 0);
}

TEST_F(ButtonLayerTest, MoreGamesOpensThePageAndTheOtherButtonsDoNothing) {
    openRoom();
    rules()->setIsGuide(false);
    rules()->addUILayer(room);
    // The map button is visible outside the guide and takes the tap, yet the checks below find no
    // pop-up and the same kind of layer on screen.
    ASSERT_TRUE(h::tap("btn_map"));
    ASSERT_TRUE(h::tap("btn_more"));
    h::advance(0.2);
    EXPECT_EQ(h::javaCallCount("GXSystemFunction.showMoreGame()"), 1);
    EXPECT_EQ(countOf<AblumLayer>(), 0);
    EXPECT_EQ(h::layerClass(), "StudioLayer");
}

TEST_F(ButtonLayerTest, ARoomWithoutTheOptionalNodesStillGetsItsButtons) {
    auto* bare = eng::Layer::create();
    h::runLayer(bare);
    StudioLayer* empty = StudioLayer::create(TEST_FIXTURE_DIR "/baby/NoSuchRoom.csb");
    bare->addChild(empty);
    rules()->addUILayer(empty);
    // The buttons come with the layer itself, so they are found even though this room brings no
    // counter or bar.
    ASSERT_TRUE(empty->getNodeByName("btn_more"));
    rules()->addCoin(1);
    heartsChanged();  // no counter to follow: nothing to do
    h::advance(0.5);
    // A null room is logged and otherwise ignored.
    rules()->addUILayer(nullptr);
    EXPECT_TRUE(h::logged("no room for the button layer"));
}

}  // namespace
