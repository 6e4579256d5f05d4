// A start-over asked for while the farm is leaving by itself: once the child says yes, the farm's
// own leaving delay no longer takes the child on, and the curtain ends on a new home scene.
#include "FarmPlay.h"
#include "common/ZR_adLoadingLayer.h"
#include "shell/GlobalControls.h"

namespace farm_test {
namespace {

class FarmStartOverTest : public FarmTest {};

TEST_F(FarmStartOverTest, YesDuringTheLeavingDelayEndsOnHome) {
    GlobalControls::install();  // as the loading screen does
    open(false, true);          // tomatoes once the story is done: the farm leaves for the map itself
    expectDone(child.growAndHarvest(false));
    ASSERT_TRUE(h::tap("btn_next"));
    h::advance(0.5);
    ASSERT_TRUE(h::tap("btn_home"));
    h::advance(0.5);
    ASSERT_TRUE(h::tap("btn_yes"));
    h::advance(0.5);
    ASSERT_EQ(countOf<ZR_adLoadingLayer>(), 1);
    h::advance(1.5);  // the farm's 2.5 s leaving delay falls due under the curtain
    EXPECT_EQ(h::layerClass(), "meadowCarrotLayer");
    EXPECT_EQ(countOf<ZR_adLoadingLayer>(), 1);
    h::advance(5.0);  // no ad answers: the curtain gives up and runs the go-home
    std::vector<std::string> arrived;
    for (const auto& change : h::sceneChanges()) arrived.push_back(change.layerClass);
    EXPECT_EQ(arrived, (std::vector<std::string>{"meadowCarrotLayer", "HomeLayer"}));
    EXPECT_EQ(h::sceneStack(), std::vector<std::string>{"HomeLayer"});
}

}  // namespace
}  // namespace farm_test
