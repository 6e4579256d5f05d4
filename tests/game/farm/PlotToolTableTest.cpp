// Which tool a plot accepts is decided by its state alone: each state takes exactly one tool,
// and a growing plot takes none. Every other drop sends the tool back to its start.
#include "FarmPlay.h"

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
    const char* state;  // the plot's state name without its index
    Tool tool;
    bool accepted;
    const char* after;  // the state once the care step is over
};

class PlotToolTableTest : public FarmTest {};

TEST_F(PlotToolTableTest, EachStateAcceptsOnlyItsTool) {
    const Case cases[] = {
        {"shovel", kShovel, true, "seedbag"},
        {"shovel", kSeedbag, false, "shovel"},
        {"shovel", kCan, false, "shovel"},
        {"seedbag", kShovel, false, "seedbag"},
        {"seedbag", kSeedbag, true, "wateringcan"},
        {"seedbag", kCan, false, "seedbag"},
        {"wateringcan", kShovel, false, "wateringcan"},
        {"wateringcan", kSeedbag, false, "wateringcan"},
        {"wateringcan", kCan, true, ""},
        {"", kShovel, false, ""},
        {"", kSeedbag, false, ""},
        {"", kCan, false, ""},
    };
    constexpr int kPlot = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("state \"") + c.state + "\", tool " + c.tool.node);
        SetUp();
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
        TearDown();
    }
}

}  // namespace
}  // namespace farm_test
