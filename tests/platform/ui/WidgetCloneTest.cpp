// Widget clones: the same kind with the same geometry, state, pictures, title and callbacks, and
// clones of the widget children; the scroll views are not cloned.
#include "UiTestSupport.h"

using namespace eng;

namespace {

// Checks that clone() yields an independent widget of the same concrete type with the same
// settings. Each test sets up an original, clones it, holds the result in a RefPtr and casts it to
// the expected type before comparing getters. The button test goes further and puts the clone in
// the scene, so that a tap proves the listener came along.
class WidgetCloneTest : public ui_test::WidgetSceneTest {};

TEST_F(WidgetCloneTest, AButtonCloneLooksAndAnswersAsTheButtonDoes) {
    const std::string normal = writePicture("normal.png", 40, 20);
    const std::string pressed = writePicture("pressed.png", 40, 20);
    ui::Button* button = ui::Button::create(normal, pressed);
    button->setName("play");
    button->setTag(7);
    button->setPosition(100, 80);
    // Unequal scales show that x and y are copied separately.
    button->setScale(1.5f, 0.5f);
    button->setRotation(30);
    button->setOpacity(90);
    button->setTitleText("Go");
    button->setTitleFontSize(18);
    button->setTouchEnabled(true);
    int clicks = 0;
    // The counter is captured by reference, so a call through the clone's copied listener raises
    // this same variable.
    button->addClickEventListener([&](Ref*) { ++clicks; });
    ui::ImageView* badge = ui::ImageView::create(writePicture("badge.png", 6, 6));
    badge->setName("badge");
    button->addChild(badge, 3);
    button->addChild(Node::create());  // no widget: not cloned

    RefPtr<ui::Widget> copy(button->clone());
    auto* clone = dynamic_cast<ui::Button*>(copy.get());
    // Stops the test here if the type is wrong, as the lines below dereference the pointer.
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->getName(), "play");
    EXPECT_EQ(clone->getTag(), 7);
    EXPECT_EQ(clone->getPosition(), (Vec2{100, 80}));
    EXPECT_EQ(clone->getScaleX(), 1.5f);
    EXPECT_EQ(clone->getScaleY(), 0.5f);
    EXPECT_EQ(clone->getRotation(), 30);
    EXPECT_EQ(clone->getOpacity(), 90);
    // The content size is the picture's 40 by 20; the scale of 1.5 by 0.5 does not enter into it.
    EXPECT_EQ(clone->getContentSize(), (Size{40, 20}));
    EXPECT_EQ(clone->getNormalTextureName(), normal);
    EXPECT_EQ(clone->getPressedTextureName(), pressed);
    EXPECT_EQ(clone->getTitleText(), "Go");
    EXPECT_EQ(clone->getTitleFontSize(), 18);
    EXPECT_TRUE(clone->isTouchEnabled());
    // Two children were added, but the plain Node is left out, so only the badge counts.
    ASSERT_EQ(clone->getChildrenCount(), 1u);
    auto* badgeCopy = dynamic_cast<ui::ImageView*>(clone->getChildByName("badge"));
    ASSERT_TRUE(badgeCopy);
    // The child must be a new object, not the original badge shared between two parents.
    EXPECT_NE(badgeCopy, badge);
    EXPECT_EQ(badgeCopy->getLocalZOrder(), 3);
    EXPECT_EQ(badgeCopy->getContentSize(), (Size{6, 6}));

    // The clone brought the original's place, rotation and uneven scale with it; these are reset
    // so that it lies under the tap at (400, 300).
    clone->setPosition(400, 300);
    clone->setRotation(0);
    clone->setScale(1);
    scene->addChild(clone);
    tap({400, 300});
    // The original was never added to the scene, so only the clone can have raised the count.
    EXPECT_EQ(clicks, 1) << "the clone calls the button's listener";
}

TEST_F(WidgetCloneTest, EachKindClonesItsOwnSettings) {
    ui::LoadingBar* bar = ui::LoadingBar::create(writePicture("bar.png", 50, 8), 40);
    bar->setDirection(ui::LoadingBar::Direction::RIGHT);
    RefPtr<ui::Widget> barCopy(bar->clone());
    auto* barClone = dynamic_cast<ui::LoadingBar*>(barCopy.get());
    ASSERT_TRUE(barClone);
    EXPECT_EQ(barClone->getPercent(), 40);
    EXPECT_EQ(barClone->getDirection(), ui::LoadingBar::Direction::RIGHT);
    // The size is that of the whole 50 by 8 picture, not of the 40 percent that is filled.
    EXPECT_EQ(barClone->getContentSize(), (Size{50, 8}));

    ui::Text* text = ui::Text::create("hello", "", 22);
    RefPtr<ui::Widget> textCopy(text->clone());
    auto* textClone = dynamic_cast<ui::Text*>(textCopy.get());
    ASSERT_TRUE(textClone);
    EXPECT_EQ(textClone->getString(), "hello");
    EXPECT_EQ(textClone->getFontSize(), 22);

    ui::CheckBox* box = ui::CheckBox::create(writePicture("off.png", 10, 10), writePicture("on.png", 10, 10));
    box->setSelected(true);
    RefPtr<ui::Widget> boxCopy(box->clone());
    auto* boxClone = dynamic_cast<ui::CheckBox*>(boxCopy.get());
    ASSERT_TRUE(boxClone);
    EXPECT_TRUE(boxClone->isSelected());
    // Compared with the original's getter, since the path was not kept in a variable.
    EXPECT_EQ(boxClone->getFrontCrossTextureName(), box->getFrontCrossTextureName());

    ui::Layout* panel = ui::Layout::create();
    panel->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    panel->setBackGroundColor({10, 20, 30});
    panel->setClippingEnabled(true);
    RefPtr<ui::Widget> panelCopy(panel->clone());
    auto* panelClone = dynamic_cast<ui::Layout*>(panelCopy.get());
    ASSERT_TRUE(panelClone);
    EXPECT_TRUE(panelClone->isClippingEnabled());
    EXPECT_EQ(panelClone->getBackGroundColor(), (Color3B{10, 20, 30}));

    ui::ScrollView* scroll = ui::ScrollView::create();
    // A scroll view answers null instead of a partial copy, so code that clones widgets of unknown
    // kind must check the result.
    EXPECT_EQ(scroll->clone(), nullptr);
    // Null is kept for kinds that cannot be cloned; having no picture is not such a case.
    ui::ImageView* plain = ui::ImageView::create();
    RefPtr<ui::Widget> plainCopy(plain->clone());
    EXPECT_TRUE(dynamic_cast<ui::ImageView*>(plainCopy.get())) << "a widget without a picture clones too";
}

}  // namespace
