// What widgets show: picture sizes and states, check boxes, loading bars, text.
#include "UiTestSupport.h"

using namespace eng;
using namespace eng::ui;
using ui_test::placed;

namespace {

// Checks what widgets report and draw for their pictures, state and text. Most tests write small
// picture files first, build a widget from their paths, and compare sizes or the name of the
// picture shown after each change. Touches are sent straight to the touch input, and their effects
// are checked without running a frame in between. The last test goes past the getters and reads
// pixels from a render texture.
class WidgetLookTest : public ui_test::WidgetSceneTest {};

TEST_F(WidgetLookTest, ButtonTakesItsPictureSizeUnlessNineSliceKeepsItsOwn) {
    const std::string normal = writePicture("ui_normal.png", 40, 30);
    const std::string pressed = writePicture("ui_pressed.png", 44, 34);
    Button* button = Button::create(normal, pressed);
    ASSERT_NE(button, nullptr);
    // The pictures differ in size on purpose: the button follows the normal one, not the 44 by 34
    // pressed one.
    EXPECT_EQ(button->getContentSize(), (Size{40, 30}));
    button->setScale9Enabled(true);
    button->setContentSize({100, 20});
    EXPECT_EQ(button->getContentSize(), (Size{100, 20}));
    // Turning nine-slice off drops the 100 by 20 set by hand and goes back to the picture's size.
    button->setScale9Enabled(false);
    EXPECT_EQ(button->getContentSize(), (Size{40, 30}));

    Button* missing = Button::create("no/such/picture.png");
    ASSERT_NE(missing, nullptr) << "a missing picture leaves an empty button, not none";
    EXPECT_EQ(missing->getContentSize(), Size::ZERO);
    // The name is kept although no picture was loaded under it.
    EXPECT_EQ(missing->getNormalTextureName(), "no/such/picture.png");
}

TEST_F(WidgetLookTest, ButtonShowsThePictureOfItsState) {
    const std::string normal = writePicture("ui_state_normal.png", 20, 20);
    const std::string pressed = writePicture("ui_state_pressed.png", 20, 20);
    const std::string disabled = writePicture("ui_state_disabled.png", 20, 20);
    Button* button = Button::create(normal, pressed, disabled);
    // Anchored at its bottom-left corner, the 20 by 20 button covers the touch point (5, 5).
    button->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    scene->addChild(button);
    EXPECT_EQ(button->getShownTextureName(), normal);
    TouchInput::began(0, {5, 5});
    EXPECT_EQ(button->getShownTextureName(), pressed);
    TouchInput::ended(0, {5, 5});
    EXPECT_EQ(button->getShownTextureName(), normal);
    button->setEnabled(false);
    EXPECT_EQ(button->getShownTextureName(), disabled);
    // No setEnabled(true) comes before this, so the shown picture follows the bright flag, which
    // can be set apart from the enabled one.
    button->setBright(true);
    EXPECT_EQ(button->getShownTextureName(), normal);
}

TEST_F(WidgetLookTest, ButtonTitleKeepsTextColourAndSize) {
    Button* button = Button::create();
    button->setTitleText("Play");
    button->setTitleColor(Color3B::RED);
    button->setTitleFontSize(30);
    EXPECT_EQ(button->getTitleText(), "Play");
    EXPECT_EQ(button->getTitleColor(), Color3B::RED);
    EXPECT_EQ(button->getTitleFontSize(), 30);
    // A button made without pictures still has a title label; the check guards the dereference
    // that follows.
    ASSERT_NE(button->getTitleRenderer(), nullptr);
    EXPECT_EQ(button->getTitleRenderer()->getString(), "Play");
}

TEST_F(WidgetLookTest, CheckBoxFlipsBeforeItsSelectListenerRuns) {
    CheckBox* box = placed(CheckBox::create(), scene, {0, 0}, {40, 40}, "box");
    // Both listeners write here with the state they see at that moment, so the list shows the
    // order of calls and when the flip happens.
    std::vector<std::string> order;
    box->addTouchEventListener([&](Ref*, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::ENDED) order.push_back(box->isSelected() ? "ended:on" : "ended:off");
    });
    box->addEventListener([&](Ref* sender, CheckBox::EventType type) {
        const bool on = static_cast<CheckBox*>(sender)->isSelected();
        order.push_back(std::string(type == CheckBox::EventType::SELECTED ? "selected" : "unselected") +
                        (on ? ":on" : ":off"));
    });
    tap({10, 10});
    tap({10, 10});
    // The first tap ends while the box is still off, then it flips and the select listener sees it
    // on. The second tap runs the same way from on to off.
    EXPECT_EQ(order, (std::vector<std::string>{"ended:off", "selected:on", "ended:on", "unselected:off"}));

    box->setSelected(true);  // quiet
    EXPECT_EQ(order.size(), 4u);
    // The box stays selected from here on, so a tap that got through would show as a flip to off.
    box->setEnabled(false);
    tap({10, 10});
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(order.size(), 4u);
    box->setEnabled(true);
    box->setTouchEnabled(false);
    tap({10, 10});
    EXPECT_TRUE(box->isSelected());
}

TEST_F(WidgetLookTest, LoadingBarClampsItsPercent) {
    struct Case {
        float given, kept;
    };
    // NaN needs its own case because its comparisons are false and a plain clamp can let it
    // through. It follows 150, which leaves the bar at 100, so the 0 cannot be left over from the
    // case before.
    const Case cases[] = {{-5, 0}, {0, 0}, {42.5f, 42.5f}, {100, 100}, {150, 100}, {NAN, 0}};
    LoadingBar* bar = LoadingBar::create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        bar->setPercent(c.given);
        EXPECT_EQ(bar->getPercent(), c.kept);
    }
    // The percent given to create() is clamped in the same way as one given to setPercent().
    EXPECT_EQ(LoadingBar::create("", 250)->getPercent(), 100);
}

TEST_F(WidgetLookTest, ImageViewAndTextTakeTheirRendererSizes) {
    const std::string picture = writePicture("ui_image.png", 64, 32);
    ImageView* image = ImageView::create(picture);
    EXPECT_EQ(image->getContentSize(), (Size{64, 32}));
    EXPECT_EQ(image->getTextureName(), picture);
    EXPECT_FALSE(image->isTouchEnabled());

    Text* text = Text::create("", "Arial", 20);
    EXPECT_EQ(text->getContentSize().width, 0);
    text->setString("héllo");
    EXPECT_GT(text->getContentSize().width, 0);
    // The length counts characters, not bytes: "é" takes two bytes in UTF-8, yet the result is 5.
    EXPECT_EQ(text->getStringLength(), 5u);
    EXPECT_EQ(text->getFontSize(), 20);

    TextBMFont* score = TextBMFont::create("12", "fonts/score.fnt");
    EXPECT_EQ(score->getFntFile(), "fonts/score.fnt");
    EXPECT_EQ(score->getString(), "12");
    EXPECT_GT(score->getContentSize().width, 0);
}

TEST_F(WidgetLookTest, WidgetsDrawTheirPicturesIntoARenderTexture) {
    const std::string picture = writePicture("ui_draw.png", 10, 10);
    ImageView* image = ImageView::create(picture);
    image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    image->setPosition(5, 5);
    RenderTexture* target = RenderTexture::create(20, 20);
    ASSERT_NE(target, nullptr);
    // The image has no parent; visiting it through the target is enough to draw it.
    target->visit(image);
    Image* shot = target->newImage();
    ASSERT_NE(shot, nullptr);
    // The picture covers (5,5)-(15,15) counted from the bottom; the image's rows run from the top.
    EXPECT_GT(shot->getPixel(10, 10).a, 0);
    // Both points have x 2, left of the picture's edge at 5, so they must stay transparent; one is
    // near the top row and one near the bottom.
    EXPECT_EQ(shot->getPixel(2, 2).a, 0);
    EXPECT_EQ(shot->getPixel(2, 17).a, 0);
    // The caller owns the image from newImage() and has to give it back.
    shot->release();
}

}  // namespace
