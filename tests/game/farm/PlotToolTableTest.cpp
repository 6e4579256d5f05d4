// Which tool a plot accepts is decided by its state alone: each state takes exactly one tool,
// and a growing plot takes none. Every other drop sends the tool back to its start.
#include "FarmPlay.h"
#include "RowName.h"

namespace farm_test {
namespace {

struct Tool {
    const char* node;
    const char* button;
    const char* workSound;
};
const Tool kShovel{"shovel", "btn_shovel", "sound/button_setting_out.mp3"};
const Tool kSeedbag{"seedbag", "btn_seedbag", "sound/Spill corn kernal.mp3"};
const Tool kCan{"wateringcan", "btn_wateringcan", "sound/add water.mp3"};

struct Case {
    const char* name;
    const char* state;  // the plot's state name without its index
    Tool tool;
    bool accepted;
    const char* after;  // the state once the care step is over
};
const Case kCases[] = {
    {"ShovelOnAPlotToDig", "shovel", kShovel, true, "seedbag"},
    {"SeedbagOnAPlotToDig", "shovel", kSeedbag, false, "shovel"},
    {"CanOnAPlotToDig", "shovel", kCan, false, "shovel"},
    {"ShovelOnADugPlot", "seedbag", kShovel, false, "seedbag"},
    {"SeedbagOnADugPlot", "seedbag", kSeedbag, true, "wateringcan"},
    {"CanOnADugPlot", "seedbag", kCan, false, "seedbag"},
    {"ShovelOnASownPlot", "wateringcan", kShovel, false, "wateringcan"},
    {"SeedbagOnASownPlot", "wateringcan", kSeedbag, false, "wateringcan"},
    {"CanOnASownPlot", "wateringcan", kCan, true, ""},
    {"ShovelOnAGrowingPlot", "", kShovel, false, ""},
    {"SeedbagOnAGrowingPlot", "", kSeedbag, false, ""},
    {"CanOnAGrowingPlot", "", kCan, false, ""},
};

class PlotToolTableTest : public FarmTest, public ::testing::WithParamInterface<Case> {};

TEST_P(PlotToolTableTest, EachStateAcceptsOnlyItsTool) {
    const Case& c = GetParam();
    constexpr int kPlot = 4;
    open();
    const std::string state = *c.state ? c.state + std::to_string(kPlot) : "";
    stateOf(kPlot)->setName(state);  // before the tool is chosen, so its targets see it
    choose(c.tool.button);
    eng::Node* tool = h::find(c.tool.node);
    const eng::Vec2 start = tool->getPosition();
    const size_t mark = h::soundMark();

    dropOn(c.tool.node, kPlot);
    h::advance(0.5);
    EXPECT_EQ(count(h::soundsSince(mark), c.tool.workSound), c.accepted ? 1u : 0u);
    EXPECT_EQ(tool->getPosition() == start, !c.accepted);
    h::advance(3.0);
    EXPECT_EQ(stateName(kPlot), *c.after ? c.after + std::to_string(kPlot) : "");
    EXPECT_EQ(tool->getPosition(), start);  // back at its start either way
}

INSTANTIATE_TEST_SUITE_P(StatesAndTools, PlotToolTableTest, ::testing::ValuesIn(kCases), RowName());

}  // namespace
}  // namespace farm_test
