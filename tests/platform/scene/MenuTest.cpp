// Menu items: the selected look while a finger is on an item, activation where the finger lifts.
#include <gtest/gtest.h>

#include "eng.h"
#include "harness/Harness.h"

using namespace eng;

namespace {

// Each test gets a newly set up harness and an empty running layer to hang its menu on. The
// harness must be up before the layer is created and run.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness::setUp({960, 640});
        layer = Layer::create();
        harness::runLayer(layer);
    }
    void TearDown() override { harness::tearDown(); }

    // A node with a size and no picture is enough, since the tests look only at which of the two
    // is visible.
    static Node* look(Size size) {
        Node* node = Node::create();
        node->setContentSize(size);
        return node;
    }
    // Not an owning pointer: use it only between SetUp and TearDown.
    Layer* layer = nullptr;
};

TEST_F(MenuTest, AnItemShowsItsSelectedLookUnderTheFingerAndFiresWhereItLifts) {
    int fired = 0;
    Node* normal = look({100, 50});
    Node* pressed = look({100, 50});
    MenuItemSprite* item = MenuItemSprite::create(normal, pressed, [&](Ref*) { ++fired; });
    item->setPosition(200, 200);
    Menu* menu = Menu::createWithArray({item});
    layer->addChild(menu);
    EXPECT_EQ(item->getContentSize(), (Size{100, 50}));
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());

    TouchInput::began(0, {210, 205});
    EXPECT_TRUE(item->isSelected());
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(pressed->isVisible());
    // Leaving the item takes the selected look away while the finger is still down, and lifting
    // out there must not fire.
    TouchInput::moved(0, {400, 400});
    EXPECT_FALSE(item->isSelected()) << "the finger left the item";
    TouchInput::ended(0, {400, 400});
    EXPECT_EQ(fired, 0);

    // (190, 190) is left of and below the item's position yet still hits it: the 100 x 50 item has
    // its middle at (200, 200).
    TouchInput::began(0, {190, 190});
    TouchInput::ended(0, {190, 190});
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(item->isSelected());

    item->setEnabled(false);
    TouchInput::began(0, {190, 190});
    TouchInput::ended(0, {190, 190});
    // Calling activate directly goes around the touch handling, so the item itself has to refuse
    // when disabled.
    item->activate();
    EXPECT_EQ(fired, 1) << "a disabled item fires nothing";
}

TEST_F(MenuTest, AnItemRemovedUnderTheFingerIsHeldUntilTheFingerLifts) {
    int fired = 0;
    MenuItem* item = MenuItem::create([&](Ref*) { ++fired; });
    item->setContentSize({40, 40});
    item->setPosition(100, 100);
    Menu* menu = Menu::createWithArray({item});
    layer->addChild(menu);
    TouchInput::began(0, {100, 100});
    // Removal comes between press and lift, when the item is no longer in the menu; the lift at
    // the same spot must still reach it and fire once.
    item->removeFromParent();
    TouchInput::ended(0, {100, 100});
    EXPECT_EQ(fired, 1);
}

}  // namespace
