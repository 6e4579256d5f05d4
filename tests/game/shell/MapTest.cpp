// The farm map: windmills, bubbles and the walking ox, and its touch spots opening the stations.
#include <cmath>

#include "RowName.h"
#include "ShellFixture.h"
#include "shell/MapLayer.h"
#include "shell/MapStations.h"

namespace {

// Puts the farm map on screen, steps time forward with h::advance and reads node positions, sounds
// and scene changes back through the harness. One group of tests watches what moves by itself; the
// other taps spots and follows the tap to a station, a crop setting or nothing. The map's own
// appearance counts as the first scene change, so a total of 2 means one station opened. The
// parameterized suites below inherit start() and spot() and add a table row per case.
class MapTest : public ShellFixture {
protected:
    // Called by the tests rather than from SetUp, so that a test can first take a sound mark or
    // set the crop and have both in place before the map exists.
    MapLayer* start() {
        map = MapLayer::create();
        h::runLayer(map);
        return map;
    }
    // Null when the name is not found or the node is no widget; the tests dereference it only
    // after a tap on the same name has succeeded.
    static eng::ui::Widget* spot(const char* name) { return dynamic_cast<eng::ui::Widget*>(h::find(name)); }
    // Not retained here: the running scene keeps the layer alive, so read it only while the map is
    // still up.
    MapLayer* map = nullptr;
};

TEST_F(MapTest, TheScenesFingerIsThePromptFingerInFront) {
    start();
    eng::Node* finger = h::find("finger");
    ASSERT_NE(finger, nullptr);
    // Compared by pointer, so a second finger node beside the scene's own would not pass.
    EXPECT_EQ(map->finger, finger);
    EXPECT_EQ(finger->getLocalZOrder(), 1000);
}

TEST_F(MapTest, WindmillsTurnAtAConstantSpeedWithinFortyDegreesASecond) {
    start();
    h::advance(0.5);  // past the first pass, which starts with a step of no time
    for (const char* fan : {"fan", "fan_0"}) {
        SCOPED_TRACE(fan);
        eng::Node* sails = h::find(fan)->getChildByName("fan_in");
        const float first = sails->getRotation();
        // Two equal one-second windows are compared: the same turn in both shows a constant speed,
        // and since each lasts a second the difference is already degrees per second.
        h::advance(1.0);
        const float second = sails->getRotation();
        h::advance(1.0);
        const float perSecond = second - first;
        EXPECT_NEAR(sails->getRotation() - second, perSecond, 0.01);
        EXPECT_LE(std::fabs(perSecond), 40.0f);
    }
    // Different windmills draw their own speed.
    EXPECT_NE(h::find("fan")->getChildByName("fan_in")->getRotation(),
              h::find("fan_0")->getChildByName("fan_in")->getRotation());
}

TEST_F(MapTest, BubblesMoveAndAGroupWithoutItsBubbleStaysStill) {
    start();
    eng::Node* rising = h::find("bubble0")->getChildByName("bubble_2");
    eng::Node* swelling = h::find("bubble1")->getChildByName("bubble_2");
    // Starting values are read before any time passes; half a second later one bubble must be more
    // than 5 units higher and the other larger.
    const float y = rising->getPositionY(), scale = swelling->getScale();
    h::advance(0.5);
    EXPECT_GT(rising->getPositionY(), y + 5);
    EXPECT_GT(swelling->getScale(), scale);
    EXPECT_EQ(h::find("bubble3")->getChildByName("bubble_2"), nullptr);
}

TEST_F(MapTest, TheOxWalksThePathWithItsSoundLoops) {
    const size_t mark = h::soundMark();
    start();
    ASSERT_NE(map->oxDisplay, nullptr);
    eng::Node* niu = h::find("niuNode");
    // The display hangs under niuNode, so the walk and the facing are read from that node, while
    // scale and animation are read from the display.
    EXPECT_EQ(map->oxDisplay->getParent(), niu);
    EXPECT_FLOAT_EQ(map->oxDisplay->getScale(), 0.3f);
    EXPECT_EQ(map->oxDisplay->getAnimation()->getLastAnimationName(), "wake");
    EXPECT_EQ(map->oxDisplay->getAnimation()->getPlayTimes(), 0);
    const eng::Vec2 startAt = niu->getPosition();
    // Time adds up across the advances: 0.05 s is before the start at 0.1 s, 0.15 s is after it,
    // then 5.15, 30.15 and 61.15 s.
    h::advance(0.05);
    EXPECT_EQ(niu->getPosition(), startAt);  // it sets off 0.1 s after the map is up
    h::advance(0.1);
    EXPECT_FLOAT_EQ(niu->getScaleX(), -1);
    h::advance(5.0);
    EXPECT_NE(niu->getPosition(), startAt);
    h::advance(25.0);  // 30 s: at the far end of the path, turning back
    EXPECT_FLOAT_EQ(niu->getScaleX(), 1);
    eng::Node* far = h::find("pos5");
    // The tolerance of 5 units allows for the few frames of the way back already walked by now.
    EXPECT_NEAR(niu->getPositionX(), far->getPositionX(), 5);
    h::advance(31.0);  // the next cycle faces out again
    EXPECT_FLOAT_EQ(niu->getScaleX(), -1);
    const auto sounds = h::soundsSince(mark);
    // 61 s of walking: a moo every 7 s, one pass of footsteps every 7.29 s.
    EXPECT_EQ(count(sounds, "sound/meadow/nainiu.mp3"), 9);
    // Nine plays fit only if each loop sounds as the walk begins: every 7 s gives 0, 7, ... 56
    // with the next at 63, and every 7.29 s gives 0 to 58.32 with the next at 65.61.
    EXPECT_EQ(count(sounds, "sound/meadow/niao.mp3"), 9);
}

class MapStationTest : public MapTest, public ::testing::WithParamInterface<MapStation> {};

// The tap answers at once with a sound, a disabled spot and a log entry, while the scene change
// waits. Checks at 2.25 s and 2.35 s after the tap bracket the 2.3 s delay, so a change to that
// delay must move both.
TEST_P(MapStationTest, OpensTwoPointThreeSecondsAfterItsTapWithItsTransition) {
    const MapStation& station = GetParam();
    start();
    h::advance(0.5);
    const size_t mark = h::soundMark();
    const size_t changes = h::sceneChanges().size();
    ASSERT_TRUE(h::tap(station.spot));
    EXPECT_EQ(count(h::soundsSince(mark), "sound/choose.mp3"), 1);
    EXPECT_FALSE(spot(station.spot)->isEnabled());
    EXPECT_TRUE(h::logged(station.spot));
    h::advance(2.25);
    EXPECT_EQ(h::sceneChanges().size(), changes);
    h::advance(0.1);
    ASSERT_EQ(h::sceneChanges().size(), changes + 1);
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    EXPECT_EQ(h::layerClassOf(running), station.stationClass);
    // This station needs a scene with a physics world and arrives without a transition; the others
    // fade in through white.
    const bool physics = std::string(station.stationClass) == "frenchFriesStep1Layer";
    if (physics) {
        EXPECT_EQ(h::sceneChanges().back().transition, "");
        EXPECT_NE(running->getPhysicsWorld(), nullptr);
    } else {
        ASSERT_TRUE(h::transition());
        EXPECT_EQ(h::transition()->kind, "Fade");
        EXPECT_FLOAT_EQ(h::transition()->duration, 0.8f);
        EXPECT_EQ(h::transition()->color, eng::Color3B::WHITE);
    }
}

// The spot name becomes the test name, so it must be unique in the table and hold just letters,
// digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(EverySpot, MapStationTest,
                         ::testing::ValuesIn(MapStations::all().begin(), MapStations::all().end()),
                         [](const ::testing::TestParamInfo<MapStation>& info) { return std::string(info.param.spot); });

TEST_F(MapTest, OnlyTheFirstOfTwoQuickTapsCounts) {
    start();
    h::advance(0.5);
    ASSERT_TRUE(h::tap("ox_touch"));
    h::advance(1.0);
    ASSERT_TRUE(h::tap("drink_touch"));
    // An accepted tap disables its spot, so a spot still enabled shows that the map ignored this
    // one.
    EXPECT_TRUE(spot("drink_touch")->isEnabled());
    // Now 2.5 s after the first tap but 1.5 s after the second, so the station on screen can only
    // come from the first. The further 3 s pass the moment the second would have opened its own.
    h::advance(1.5);
    EXPECT_EQ(h::layerClass(), "NiuMakeLayer");
    h::advance(3.0);
    EXPECT_EQ(h::sceneChanges().size(), 2u);
}

struct CropCase {
    const char* name;
    const char* spot;
    bool potatoBefore;
    bool potatoAfter;
};
// GoogleTest finds this by argument type and prints the row's name in place of its raw bytes.
void PrintTo(const CropCase& c, std::ostream* out) { *out << c.name; }

class MapCropTest : public MapTest, public ::testing::WithParamInterface<CropCase> {};

TEST_P(MapCropTest, TheCropSpotsSetTheCropAndTillKeepsIt) {
    const CropCase& c = GetParam();
    // The crop is static state, set before the map is created so that the row decides the starting
    // value.
    meadowFoodData::setIsPotato(c.potatoBefore);
    start();
    h::advance(0.5);
    ASSERT_TRUE(h::tap(c.spot));
    // Read with no time advanced: the crop changes with the tap itself, not when the station
    // opens.
    EXPECT_EQ(meadowFoodData::getIsPotato(), c.potatoAfter);
}

// The potato and tomato rows start from the opposite crop, so a spot that did nothing would fail;
// till is tried with both crops and must change neither.
const CropCase kCropCases[] = {
    {"PotatoSpot", "patato_touch", false, true},
    {"TomatoSpot", "tomato_touch", true, false},
    {"TillAfterTomato", "till_touch", false, false},
    {"TillAfterPotato", "till_touch", true, true},
};
INSTANTIATE_TEST_SUITE_P(Spots, MapCropTest, ::testing::ValuesIn(kCropCases), RowName());

TEST_F(MapTest, EveryAcceptedTapStopsTheOxAndOnlyStationsLeave) {
    start();
    h::advance(1.0);
    eng::Node* niu = h::find("niuNode");
    ASSERT_TRUE(h::tap("sign"));                   // a widget that names no station
    EXPECT_EQ(countOf<eng::ParticleSystem>(), 1);  // the burst marks the tap
    const eng::Vec2 stopped = niu->getPosition();
    size_t mark = h::soundMark();
    // Longer than both sound intervals, 7 s and 7.29 s, so a loop still running would be heard at
    // least once.
    h::advance(8.0);
    EXPECT_EQ(niu->getPosition(), stopped);     // the ox does not start walking again
    EXPECT_TRUE(h::soundsSince(mark).empty());  // the sound loops stopped with the walk
    // Only the walk ends; the ox's own animation plays on in place.
    EXPECT_TRUE(map->oxDisplay->getAnimation()->isPlaying());
    EXPECT_EQ(h::sceneChanges().size(), 1u);
    mark = h::soundMark();
    ASSERT_TRUE(h::tap("hamburger_touch"));  // taps are taken again at once
    EXPECT_EQ(count(h::soundsSince(mark), MapLayer::tapSound), 1);
    h::advance(2.4);
    EXPECT_EQ(h::sceneChanges().size(), 2u);
}

TEST_F(MapTest, TapsWaitForTheMapToFinishComingIn) {
    // A blank scene goes first so that the map has something to fade in over.
    h::runLayer(eng::Layer::create());
    map = MapLayer::create();
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(map);
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(0.8f, scene, eng::Color3B::WHITE));
    h::advance(0.3);
    h::tap("ox_touch");
    // A tap accepted at 0.3 s would open its station at 2.6 s; at 3.3 s the map is still there,
    // and by then it takes taps.
    h::advance(3.0);
    EXPECT_EQ(h::layerClass(), "MapLayer");
    EXPECT_TRUE(map->acceptTaps);
}

}  // namespace
