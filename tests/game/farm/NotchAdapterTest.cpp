// The notch adapter: only the listed phone models count, and on them a position moves 80 points
// away from the edge; everywhere else it passes unchanged.
#include <gtest/gtest.h>

#include "farm/meadowIphoneXAdapter.h"

namespace {

TEST(NotchAdapterTest, OnlyAnExactListedModelHasANotch) {
    struct Case {
        const char* machine;
        bool notch;
    };
    const Case cases[] = {
        {"iPhone10,3", true}, {"iPhone11,8", true},   {"iPhone11,6", true},  {"iPhone10,4", false}, {"aarch64", false},
        {"x86_64", false},    {"iPhone10,3b", false}, {"iphone10,3", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(meadowIphoneXAdapter::isNotchModel(c.machine), c.notch) << c.machine;
}

TEST(NotchAdapterTest, OnThisMachineEveryPositionPassesUnchanged) {
    ASSERT_FALSE(meadowIphoneXAdapter::isIphoneX());
    for (bool towardRight : {true, false})
        EXPECT_EQ(meadowIphoneXAdapter::marginPosInIphoneX({12, 34}, towardRight), eng::Vec2(12, 34));
}

TEST(NotchAdapterTest, ANotchMovesThePositionByTheMarginAwayFromTheEdge) {
    const eng::Vec2 at{100, 200};
    EXPECT_EQ(meadowIphoneXAdapter::notchMargin(at, true, {960, 640}), eng::Vec2(180, 200));
    EXPECT_EQ(meadowIphoneXAdapter::notchMargin(at, false, {960, 640}), eng::Vec2(20, 200));
    EXPECT_EQ(meadowIphoneXAdapter::notchMargin(at, true, {640, 960}), eng::Vec2(100, 120));  // portrait
    EXPECT_EQ(meadowIphoneXAdapter::notchMargin(at, true, {640, 640}), eng::Vec2(180, 200));  // square: landscape
}

}  // namespace
