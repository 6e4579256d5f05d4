// Patty rolling on its own: the ball turns into a patty only while the finger moves over it; a
// finger that rests pauses the pictures, the wobble and the rolling sound, and the time already
// rolled is kept; the ball itself never moves under the finger.
#include "BurgerTest.h"
#include "common/component/TimerChangeComponent.h"
#include "hamburger/hamburgerHamburgerRollLayer.h"

namespace burger_test {
namespace {

using script::BurgerScript;

class PattyRollingTest : public BurgerTest {
protected:
    void SetUp() override {
        BurgerTest::SetUp();
        open<hamburgerHamburgerRollLayer>();
        h::advance(BurgerScript::rollingEntrance);
    }
    static TimerChangeComponent* stages(int ball) {
        eng::Node* meat = h::find("meat" + std::to_string(ball));
        return meat ? dynamic_cast<TimerChangeComponent*>(meat->getComponent("TimerChangeComponent")) : nullptr;
    }
};

TEST_F(PattyRollingTest, ARestingFingerPausesTheRollingAndTheTimeRolledIsKept) {
    eng::Node* ball = h::find("meat0");
    const eng::Vec2 place = ball->getPosition();
    ASSERT_TRUE(child.rollBall(0, 2.0));
    ASSERT_NE(stages(0), nullptr);
    EXPECT_EQ(stages(0)->getCurrentIndex(), 0) << "one picture after 1.8 s of rolling";

    // A finger that stays on the ball without moving: the rolling holds.
    const eng::Vec2 centre = h::centreOf(ball);
    h::press(centre);
    h::frames(1);
    h::move(centre + eng::Vec2(1, 0));
    h::advance(0.5);
    const float wobble = ball->getScaleX();
    const size_t resting = h::soundMark();
    h::advance(3.0);
    EXPECT_EQ(stages(0)->getCurrentIndex(), 0);
    EXPECT_FLOAT_EQ(ball->getScaleX(), wobble);
    EXPECT_EQ(countSince(resting, "sound/general/loading_3.mp3"), 0);
    h::release();

    ASSERT_TRUE(child.rollBall(0, 2.0));
    EXPECT_EQ(stages(0)->getCurrentIndex(), 1) << "3.6 s of rolling in all, with the rest left out";
    EXPECT_EQ(ball->getPosition(), place);
    ASSERT_TRUE(child.rollBall(0, BurgerScript::rollingTime - 4.0 + 0.1));
    h::advance(BurgerScript::nextBall);
    EXPECT_TRUE(shown("meat1"));
    EXPECT_EQ(h::find("meat0")->getChildByName("done")->getOpacity(), 255) << "the patty is done";
}

}  // namespace
}  // namespace burger_test
