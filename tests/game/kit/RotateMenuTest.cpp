// The carousel on a fixture screen: where four items stand, a short drag that is a tap, and the
// snap of a drag by 30 and by 40 percent of a step.
#include <cmath>

#include "KitTest.h"
#include "kit/RotateMenu.h"

using namespace kit_test;
using eng::Vec2;

namespace {

constexpr float kPi = static_cast<float>(M_PI);

// Fixture with four 60 x 60 items on a menu centred at (480, 320). Each item's callback pushes its
// index to activated, so a test can tell which items fired and in what order.
class RotateMenuTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        menu = RotateMenu::create();
        menu->setAnimationDuration(0.3f);
        menu->setPosition(480, 320);
        screen->addChild(menu);
        for (int i = 0; i < 4; ++i) {
            eng::Sprite* look = eng::Sprite::create(picture("item" + std::to_string(i) + ".png", 60, 60));
            eng::MenuItemSprite* item =
                eng::MenuItemSprite::create(look, nullptr, [this, i](eng::Ref*) { activated.push_back(i); });
            menu->addMenuItem(item);
        }
        // Longer than the 0.3 second animation, so a test starts with the items at rest.
        h::advance(0.5);
    }
    // A sideways drag from the menu's middle, 4 points a frame.
    void dragBy(float dx) {
        const Vec2 start{480, 320};
        h::press(start);
        h::frames(1);
        // At least one move even for dx = 0. A drag of 50 gives ceil(12.5) = 13 moves of about
        // 3.85 points, and the last lands exactly on start + dx.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(dx) / 4)));
        for (int i = 1; i <= steps; ++i) {
            h::move(start + Vec2{dx * static_cast<float>(i) / static_cast<float>(steps), 0});
            h::frames(1);
        }
        h::release();
        // Lets the snap finish, so callers read the settled angle and not one on the way.
        h::advance(0.5);
    }
    eng::MenuItem* item(int i) const { return menu->getItems()[static_cast<size_t>(i)].get(); }

    RotateMenu* menu = nullptr;
    std::vector<int> activated;
};

TEST_F(RotateMenuTest, FourItemsStandOnTheCircleWithItemZeroAtTheFront) {
    const float w = menu->getContentSize().width;
    EXPECT_FLOAT_EQ(w, 640);
    // Four items share the full circle: 2 pi / 4.
    EXPECT_FLOAT_EQ(menu->getUnitAngle(), kPi / 2);
    EXPECT_NEAR(item(0)->getPosition().x, w / 2, 1e-3);
    EXPECT_FLOAT_EQ(item(0)->getScale(), 1.0f);
    EXPECT_EQ(item(0)->getOpacity(), 255);
    EXPECT_EQ(menu->getSelectedItem(), item(0));
    EXPECT_TRUE(item(0)->isSelected());
    menu->updatePosition();
    EXPECT_FLOAT_EQ(item(2)->getScale(), 0.5f);
    EXPECT_EQ(item(2)->getOpacity(), 129);
    EXPECT_GT(item(0)->getLocalZOrder(), item(1)->getLocalZOrder()) << "the front draws on top";
    EXPECT_GT(item(1)->getLocalZOrder(), item(2)->getLocalZOrder());
}

TEST_F(RotateMenuTest, ATenPointDragIsATapOnTheFrontItem) {
    h::press({480, 320});
    h::frames(1);
    h::move({490, 320});
    // Half the width, 320 points, turns one item, so 10 points turn 10 / 320 of pi / 2, which is
    // pi / 64.
    EXPECT_NEAR(menu->getAngle(), kPi / 64, 1e-5);
    h::release();
    // Read before any time passes: the release itself activates the item, not the end of the snap.
    EXPECT_EQ(activated, (std::vector<int>{0}));
    h::advance(0.5);
    EXPECT_EQ(menu->getAngle(), 0) << "snapped back";
}

TEST_F(RotateMenuTest, ADragSnapsBackUnderAThirdOfAStepAndOnOverIt) {
    const float step = 320;  // half the width turns one item
    dragBy(0.3f * step);
    EXPECT_EQ(menu->getAngle(), 0);
    EXPECT_EQ(menu->getSelectedItem(), item(0));
    // The first drag settled at 0, so this one starts there too. 128 points turn 0.4 of pi / 2,
    // and the snap carries it on to the whole step.
    dragBy(0.4f * step);
    EXPECT_NEAR(menu->getAngle(), kPi / 2, 1e-5);
    EXPECT_EQ(menu->getSelectedItem(), item(3)) << "the item that came round to the front";
    EXPECT_NEAR(item(3)->getPosition().x, 320, 1e-2);
    EXPECT_TRUE(activated.empty()) << "real drags activate nothing";
}

TEST_F(RotateMenuTest, WithoutItemsATouchChangesNothing) {
    RotateMenu* empty = RotateMenu::create();
    EXPECT_EQ(empty->getUnitAngle(), 0);
    empty->setPosition(480, 320);
    // Both menus stand at the same place. The full one leaves first so that the drag meets only
    // the empty one; dragBy works in screen points and never uses the menu pointer.
    menu->removeFromParent();
    screen->addChild(empty);
    dragBy(50);
    EXPECT_EQ(empty->getAngle(), 0);
    EXPECT_EQ(empty->getCurrentItem(), nullptr);
}

}  // namespace
