/*
 * Loads one scene file holding a widget of each tested kind and checks that the properties written
 * there arrive in the widget objects. The fixture builds the tree anew for each test, and tests
 * fetch widgets from it by name and type. No frame is run after loading, so the values are those
 * the reader itself has set. The last test takes the opposite side: it feeds the reader small
 * broken files and expects no node and a single log line for each.
 */
#include "StudioFixture.h"
#include "studio/AudioComponent.h"
#include "studio/SceneReader.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "ui/TextBMFont.h"

using eng::studio::SceneReader;
namespace ui = eng::ui;

class WidgetKindsTest : public StudioTest {
protected:
    void SetUp() override {
        StudioTest::SetUp();
        root = SceneReader::createNode("WidgetLayer.csb");
        ASSERT_NE(root, nullptr);
    }
    // The cast checks two things at once: a missing name and a widget of another class both give
    // null. ASSERT_NE cannot be used in a function that returns a value, so the failure is only
    // recorded here and callers must stop on null themselves.
    template <class T>
    T* widget(const char* name) {
        auto* found = dynamic_cast<T*>(root->findChild(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    eng::Node* root = nullptr;
};

TEST_F(WidgetKindsTest, ButtonTakesPicturesTitleAndSound) {
    auto* play = widget<ui::Button>("btn_play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->getNormalTextureName(), "wide_4x2.png");
    EXPECT_EQ(play->getPressedTextureName(), "tall_2x6.png");
    EXPECT_EQ(play->getContentSize(), eng::Size(4, 2));  // its picture's size
    EXPECT_EQ(play->getTitleText(), "Play");
    EXPECT_EQ(play->getTitleColor(), eng::Color3B::RED);
    EXPECT_EQ(play->getTitleFontSize(), 30);
    EXPECT_TRUE(play->isTouchEnabled());
    // The sound is not a property of the button: it sits in a component called "Audio" on a child
    // node that is also called "Audio".
    auto* audio = dynamic_cast<eng::studio::AudioComponent*>(play->getChildByName("Audio")->getComponent("Audio"));
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->getFile(), "sound/play.mp3");
    EXPECT_TRUE(audio->isLoop());
}

TEST_F(WidgetKindsTest, AWidgetGivenASizeKeepsIt) {
    auto* sized = widget<ui::Button>("btn_sized");
    ASSERT_NE(sized, nullptr);
    EXPECT_TRUE(sized->isScale9Enabled());
    EXPECT_EQ(sized->getCapInsets(), eng::Rect(1, 0, 2, 2));
    // The size from the file wins over the size of the picture; compare btn_play, which has no
    // size of its own and takes 4 by 2.
    EXPECT_EQ(sized->getContentSize(), eng::Size(40, 20));
}

TEST_F(WidgetKindsTest, PictureAndTextWidgets) {
    auto* check = widget<ui::CheckBox>("check");
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isSelected());
    EXPECT_EQ(check->getFrontCrossTextureName(), "tall_2x6.png");

    auto* image = widget<ui::ImageView>("image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getContentSize(), eng::Size(2, 6));
    EXPECT_TRUE(image->isTouchEnabled());

    auto* label = widget<ui::Text>("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hello");
    EXPECT_EQ(label->getFontSize(), 24);
    // The extra parentheses keep the macro from splitting the braced colour at its commas.
    EXPECT_EQ(label->getTextColor(), (eng::Color4B{0, 0, 255, 255}));

    auto* score = widget<ui::TextBMFont>("score");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getString(), "100");

    auto* bar = widget<ui::LoadingBar>("bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), 100);  // clamped
    EXPECT_EQ(bar->getDirection(), ui::LoadingBar::Direction::RIGHT);
}

TEST_F(WidgetKindsTest, ContainersHoldTheirChildren) {
    auto* panel = widget<ui::Layout>("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isClippingEnabled());
    EXPECT_EQ(panel->getBackGroundColorType(), ui::Layout::BackGroundColorType::SOLID);
    EXPECT_TRUE(panel->isTouchEnabled());
    // Touch and enabled are separate flags: the panel accepts touch by its setting and is still
    // disabled.
    EXPECT_FALSE(panel->isEnabled());

    auto* scroller = widget<ui::ScrollView>("scroller");
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->getInnerContainerSize(), eng::Size(300, 900));
    EXPECT_TRUE(scroller->isBounceEnabled());
    // Children in the file go into the inner container, not under the scroll view itself.
    // findChild searches below direct children, so it reaches the same node from the root.
    EXPECT_EQ(scroller->getInnerContainer()->getChildByName("page"), root->findChild("page"));

    auto* list = widget<ui::ListView>("list");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 2u);
    // Items count from 0 in the order they are added, so item 1 is the second row.
    EXPECT_EQ(list->getItem(1)->getName(), "row1");
    EXPECT_EQ(list->getItemsMargin(), 10);
    EXPECT_NE(root->findChild("btn_row1"), nullptr);
}

TEST_F(WidgetKindsTest, WidgetFaultsAreRefused) {
    // Each pair is a whole file and a piece of the message it must produce. The pieces name the
    // allowed values, the expected shape or the offending name, so rewording a message in the
    // reader means changing it here too. The value -1 lies just below the range 0..255.
    expectEachRefused(
        {
            {R"({"type": "ListView", "children": [{"name": "plain"}]})", "must be widgets, \"plain\""},
            {R"({"type": "ScrollView", "direction": "diagonal"})", "one of vertical, horizontal, both, none"},
            {R"({"type": "Button", "capInsets": [1, 2]})", "[x, y, width, height]"},
            {R"({"type": "Layout", "backgroundOpacity": -1})", "0..255"},
            {R"({"type": "Text", "txt": "typo"})", "unknown property \"txt\""},
        },
        [](const std::string& path) { return SceneReader::createNode(path); });
}
