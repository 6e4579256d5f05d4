// The edit box and the on-screen keyboard: a tap opens the keyboard, typing changes the text and
// tells the delegate, the keyboard's notices carry its rectangle, and closing ends the editing.
#include "UiTestSupport.h"

using namespace eng;
using ui::EditBox;

namespace {

// Puts an edit box in a scene and types on it through the shared SoftKeyboard. One listener serves
// as both the box's delegate and the keyboard's observer, so the two kinds of events land in a
// single list and their order can be compared. The tests follow one box from tap to return, and
// then two boxes competing for the keyboard.
struct Heard : ui::EditBoxDelegate, KeyboardObserver {
    std::vector<std::string> events;
    Rect shownRect;
    void editBoxEditingDidBegin(EditBox*) override { events.push_back("begin"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back("text:" + text); }
    void editBoxReturn(EditBox*) override { events.push_back("return"); }
    void editBoxEditingDidEnd(EditBox*) override { events.push_back("end"); }
    void keyboardWillShow(KeyboardNotice& notice) override {
        events.push_back("will-show");
        shownRect = notice.end;
    }
    void keyboardWillHide(KeyboardNotice&) override { events.push_back("will-hide"); }
};
using Events = std::vector<std::string>;

class EditBoxTest : public ui_test::WidgetSceneTest {
protected:
    // The keyboard is a single instance shared by the tests, so it is reset before the listener is
    // added; otherwise state from an earlier test could show up in the events.
    void SetUp() override {
        WidgetSceneTest::SetUp();
        SoftKeyboard::getInstance()->reset();
        SoftKeyboard::getInstance()->addObserver(&heard);
    }
    // The keyboard lives longer than the fixture's listener, so it is reset here while that
    // listener still exists, and before the base class takes its own setup down.
    void TearDown() override {
        SoftKeyboard::getInstance()->reset();
        WidgetSceneTest::TearDown();
    }
    EditBox* box(const std::string& name, Vec2 at) {
        EditBox* b = EditBox::create({120, 30}, writePicture("field.png", 12, 3));
        b->setName(name);
        b->setPosition(at);
        b->setDelegate(&heard);
        scene->addChild(b);
        return b;
    }
    Heard heard;
};

TEST_F(EditBoxTest, ATapOpensTheKeyboardAndTypingChangesTheText) {
    EditBox* b = box("age", {300, 300});
    EXPECT_EQ(b->getContentSize(), (Size{120, 30}));
    // The box is placed at this point, so the tap lands on it.
    tap({300, 300});
    EXPECT_TRUE(b->isEditing());
    EXPECT_EQ(SoftKeyboard::getInstance()->getClient(), b);
    const Size visible = Director::getInstance()->getVisibleSize();
    // The keyboard spans the full visible width and takes a fixed share of the height.
    EXPECT_EQ(heard.shownRect.size, (Size{visible.width, visible.height * SoftKeyboard::HEIGHT_SHARE}));
    SoftKeyboard::getInstance()->type("4");
    SoftKeyboard::getInstance()->type("2");
    SoftKeyboard::getInstance()->deleteBackward();
    EXPECT_EQ(b->getText(), "4");
    SoftKeyboard::getInstance()->pressReturn();
    EXPECT_FALSE(SoftKeyboard::getInstance()->isShown());
    // Each edit reports the whole text, not the key: "4", then "42", then "4" after the deletion.
    // Return is heard before the editing ends, and the keyboard's hide notice comes last.
    EXPECT_EQ(heard.events,
              (Events{"begin", "will-show", "text:4", "text:42", "text:4", "return", "end", "will-hide"}));
    SoftKeyboard::getInstance()->type("9");
    EXPECT_EQ(b->getText(), "4") << "no field holds the keyboard";
}

TEST_F(EditBoxTest, AnotherFieldTakesTheKeyboardOverAndAFieldGoingAwayLetsItGo) {
    EditBox* first = box("first", {300, 300});
    EditBox* second = box("second", {300, 200});
    first->openKeyboard();
    second->openKeyboard();
    EXPECT_FALSE(first->isEditing());
    // The new field begins before the old one ends. The keyboard stays up during the change, so
    // there is no hide notice and no second show notice.
    EXPECT_EQ(heard.events, (Events{"begin", "will-show", "begin", "end"})) << "shown once; the first ends";
    second->setMaxLength(3);
    // Text beyond the limit is cut rather than refused as a whole, so the first three letters
    // stay.
    SoftKeyboard::getInstance()->type("abcdef");
    EXPECT_EQ(second->getText(), "abc");
    second->setText("set");  // quietly
    // The last event is still the one from typing, since text set by code does not reach the
    // delegate.
    EXPECT_EQ(heard.events.back(), "text:abc");
    scene->removeChild(second);
    EXPECT_FALSE(SoftKeyboard::getInstance()->isShown()) << "a field that leaves closes the keyboard";
}

}  // namespace
