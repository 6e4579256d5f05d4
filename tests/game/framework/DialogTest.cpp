// The pop-up dialogs from the resource pack's scene files, driven through the harness.
#include "GameTest.h"
#include "RowName.h"
#include "common/KeyBackEvent.h"
#include "common/MyDialog.h"
#include "scene/Label.h"
#include "ui/TextBMFont.h"

namespace h = eng::harness;

namespace {

// Opens the pop-up dialogs over a plain layer and checks which answer comes back for a button, the
// back key or a tap at the wrong moment. The fixture gives the layer below its own back handler,
// so a key that slips past the dialog is counted in backsBelow. open() hangs a recording callback
// on the dialog and adds it to the running scene. The tests then move the harness clock: a press
// counts once "in" is over, and its answer is reported when "out" has finished, with the dialog
// already off its parent.
class DialogTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::FileUtils::getInstance()->setSearchPaths({"stageart/"});
        below = eng::Layer::create();
        h::runLayer(below);
        KeyBackEvent::getInstance()->addBackEvent(
            [this] {
                // Answering true takes the key, so the count tells exactly how many back presses
                // got past the dialog.
                ++backsBelow;
                return true;
            },
            below);
    }
    // The callback is set before the dialog joins the scene, so no answer can be missed. SetUp
    // must have put a scene on the director first. A test that reads the dialog after it has
    // answered needs its own reference, because the dialog has left its parent by then.
    MyDialog* open(const std::string& file, const std::string& text = "Start over?") {
        MyDialog* dialog = MyDialog::create(text, file);
        EXPECT_NE(dialog, nullptr);
        dialog->answerCallback = [this](MyDialog* from, int answer) {
            answers.push_back(answer);
            EXPECT_EQ(from->getParent(), nullptr);  // it has gone when it reports
        };
        eng::Director::getInstance()->getRunningScene()->addChild(dialog);
        return dialog;
    }
    eng::Layer* below = nullptr;
    int backsBelow = 0;
    // One entry per report, in order, so a dialog that answered twice would show as two entries.
    std::vector<int> answers;
};

struct AnswerCase {
    const char* name;
    const char* file;
    const char* press;  // a button, or "back"
    int answer;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AnswerCase; without it a failing row is printed as raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.file << " " << c.press; }

// Yes and ok answer 0, no answers 1. The back key counts as no, even in the one-button dialog that
// has no such button.
const AnswerCase kAnswers[] = {
    {"YesNoYes", "popLayer/pop_yesno.csb", "btn_yes", 0},  {"YesNoNo", "popLayer/pop_yesno.csb", "btn_no", 1},
    {"YesNoBackKey", "popLayer/pop_yesno.csb", "back", 1}, {"OkOk", "popLayer/pop_ok.csb", "btn_ok", 0},
    {"OkBackKey", "popLayer/pop_ok.csb", "back", 1},
};

class DialogAnswers : public DialogTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(DialogAnswers, EachButtonAndTheBackKeyGiveTheirAnswer) {
    const AnswerCase& c = GetParam();
    // The extra reference keeps the dialog alive for the getAnswer() check after it has left the
    // scene.
    eng::RefPtr<MyDialog> dialog(open(c.file));
    h::advance(0.5);  // "in" is over
    EXPECT_FALSE(dialog->getIsChange());
    if (std::string(c.press) == "back")
        h::back();
    else
        EXPECT_TRUE(h::tap(c.press));
    EXPECT_TRUE(answers.empty());  // "out" plays first
    h::advance(0.5);
    EXPECT_EQ(answers, std::vector<int>{c.answer});
    EXPECT_EQ(dialog->getAnswer(), c.answer);
    EXPECT_EQ(h::find("popup_bg"), nullptr);
    EXPECT_EQ(backsBelow, 0);
}

INSTANTIATE_TEST_SUITE_P(Presses, DialogAnswers, ::testing::ValuesIn(kAnswers), RowName());

TEST_F(DialogTest, ShowsItsTextZOrderAndSound) {
    // Marked before opening, so the list below holds the dialog's own entrance sound and nothing
    // earlier.
    const size_t mark = h::soundMark();
    MyDialog* dialog = open(MyDialog::twoBtnPath, "Do you want to start over with a new game?");
    EXPECT_EQ(dialog->getLocalZOrder(), 600);
    auto* text = dynamic_cast<eng::ui::TextBMFont*>(h::find("pop_Text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Do you want to start over with a new game?");
    ASSERT_NE(text->getVirtualRenderer(), nullptr);
    EXPECT_EQ(text->getVirtualRenderer()->getDimensions(), (eng::Size{380, 130}));  // long texts wrap in the box
    EXPECT_EQ(text->getVirtualRenderer()->getHorizontalAlignment(), eng::TextHAlignment::CENTER);
    EXPECT_EQ(text->getVirtualRenderer()->getVerticalAlignment(), eng::TextVAlignment::CENTER);
    EXPECT_NE(dialog->getBgWidget(), nullptr);
    EXPECT_EQ(h::soundsSince(mark), std::vector<std::string>{"sound/general/pop_show.mp3"});
    h::advance(0.5);
    const size_t tapMark = h::soundMark();
    h::tap("btn_yes");
    EXPECT_EQ(h::soundsSince(tapMark), std::vector<std::string>{"sound/general/button_general.mp3"});
}

TEST_F(DialogTest, ButtonsDoNothingWhileItComesIn) {
    open(MyDialog::twoBtnPath);
    // The tap is dropped, not queued: a second later there is still no answer and the dialog still
    // stands.
    h::tap("btn_yes");  // during "in"
    h::advance(1.0);
    EXPECT_TRUE(answers.empty());
    EXPECT_NE(h::find("popup_bg"), nullptr);
}

// Taking a key and answering it are separate: during "in" the key does not reach the layer below,
// yet no answer follows.
TEST_F(DialogTest, BackKeyDuringComingInIsTakenButDoesNothing) {
    open(MyDialog::twoBtnPath);
    h::back();
    h::advance(1.0);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(backsBelow, 0);
    h::back();  // now it answers
    h::advance(0.5);
    EXPECT_EQ(answers, std::vector<int>{1});
    h::back();  // the dialog has gone: the screen below gets the key
    EXPECT_EQ(backsBelow, 1);
}

// The first press locks the dialog. The later btn_no and back presses would both mean 1, so a list
// of just 0 shows they were ignored.
TEST_F(DialogTest, AnswersOnceWhateverComesAfter) {
    open(MyDialog::twoBtnPath);
    h::advance(0.5);
    h::tap("btn_yes");
    h::tap("btn_no");
    h::back();
    h::advance(1.0);
    EXPECT_EQ(answers, std::vector<int>{0});
}

// The dimmed mask is a widget too: before an answer it does nothing; once the dialog has
// answered, a release on it (the owner having cleared the lock) locks again and sends the dialog
// out again with that answer.
TEST_F(DialogTest, AnotherWidgetAfterTheAnswerSendsItOutAgainWithThatAnswer) {
    MyDialog* dialog = open(MyDialog::twoBtnPath);
    h::advance(0.5);
    ASSERT_TRUE(h::tap("popup_mask"));
    h::advance(0.5);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(dialog->getIsChange());
    // -1 stands for no answer yet.
    EXPECT_EQ(dialog->getAnswer(), -1);

    ASSERT_TRUE(h::tap("btn_no"));
    h::advance(0.1);  // halfway through "out"
    // The test plays the owner here; btn_no had set the lock, and while it is set a release on the
    // mask is ignored.
    dialog->setIsChange(false);
    ASSERT_TRUE(h::tap("popup_mask"));
    EXPECT_TRUE(dialog->getIsChange());
    // "Out" lasts about 0.2 s. Started at 0 and again at 0.1, it would have reported by 0.25 had
    // the first run gone on; the second run ends near 0.3, before the last check at 0.35.
    h::advance(0.15);
    EXPECT_TRUE(answers.empty()) << "\"out\" has started again";
    h::advance(0.1);
    EXPECT_EQ(answers, std::vector<int>{1});
}

// create() still returns a dialog when the scene file is not found. Having no animations, it
// unlocks early and reports the back key's answer within 0.1 s.
TEST_F(DialogTest, MissingSceneFileGivesAnEmptyDialogThatStillAnswersTheBackKey) {
    MyDialog* dialog = open("popLayer/no_such_pop.csb");
    ASSERT_NE(dialog, nullptr);
    h::advance(0.2);
    EXPECT_FALSE(dialog->getIsChange());  // no "in" to wait for
    h::back();
    h::advance(0.1);
    EXPECT_EQ(answers, std::vector<int>{1});
    EXPECT_TRUE(h::logged("no_such_pop.csb"));
}

}  // namespace
