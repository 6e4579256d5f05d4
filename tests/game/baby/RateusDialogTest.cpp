// The rate-us dialog over a room: its stars, OK to the rating page, close and back without it.
#include "BabyTest.h"
#include "baby/meadowRateusLayer.h"
#include "common/DynObject.h"

using namespace baby_test;

namespace {

const std::string kRate = "GXSystemFunction.rating()";  // what rateUs asks of the Java part

// Collects every answer the dialog gives: 0 for OK, 1 for the close button or the back key. A
// vector rather than a single value shows when an answer comes twice.
class RateusDialogTest : public BabyTest {
protected:
    // Returns nullptr when the dialog can't be made from the file; the room is open by then all
    // the same.
    meadowRateusLayer* openDialog(const std::string& file = meadowRateusLayer::sceneFile) {
        openRoom();
        dialog = meadowRateusLayer::create(file);
        if (!dialog) return nullptr;
        dialog->answerCallback = [this](MyDialog*, int value) { answers.push_back(value); };
        // The dialog goes on the scene beside the room, not into the room, and its z-order puts it
        // on top.
        room->getScene()->addChild(dialog, MyDialog::dialogZOrder);
        return dialog;
    }
    // Lets the opening animation pass before a test presses anything.
    void waitForIn() { h::advance(0.5); }

    meadowRateusLayer* dialog = nullptr;
    std::vector<int> answers;
};

TEST_F(RateusDialogTest, TheStarsPopInOneAfterAnother) {
    openDialog();
    ASSERT_TRUE(dialog);
    const double start = h::now();
    const double appear[] = {0.7, 1.0, 1.3, 1.6, 1.9};
    for (int step = 0; step < 5; ++step) {
        // Advances to a time measured from the start, so the 0.05 s margins don't add up. The
        // first step stops at 0.75 s and the second at 1.05 s, an advance of 0.3 s.
        h::advance(appear[step] + 0.05 - (h::now() - start));
        for (int i = 0; i < 5; ++i) {
            const float scale = dialog->getNodeByName("star" + std::to_string(i))->getScale();
            if (i <= step)
                EXPECT_GT(scale, 0) << "star " << i << " at " << appear[step];
            else
                EXPECT_EQ(scale, 0) << "star " << i << " at " << appear[step];
        }
    }
    // The last star has only begun to grow at 1.95 s; half a second later it must have settled at
    // full size.
    h::advance(0.5);
    EXPECT_FLOAT_EQ(dialog->getNodeByName("star4")->getScale(), 1.0f);
}

TEST_F(RateusDialogTest, OkOpensTheRatingPageOnceAndAnswersZero) {
    openDialog();
    waitForIn();
    ASSERT_TRUE(h::tap("btn_ok"));
    ASSERT_TRUE(h::tap("btn_ok"));  // during "out": the answered dialog takes no second press
    h::advance(0.5);
    EXPECT_EQ(h::javaCallCount(kRate), 1);
    EXPECT_EQ(answers, std::vector<int>{0});
    // The dialog has removed itself, so the fixture's pointer must not be used any more; the test
    // counts the layers instead.
    EXPECT_EQ(countOf<meadowRateusLayer>(), 0);
}

// Closed by the back key (true) or by the close button.
class RateusDialogClose : public RateusDialogTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RateusDialogClose, CloseAndTheBackKeyCloseWithoutRating) {
    const bool back = GetParam();
    openDialog();
    waitForIn();
    if (back)
        h::back();
    else
        ASSERT_TRUE(h::tap("btn_close"));
    h::advance(0.5);
    EXPECT_EQ(answers, std::vector<int>{1});
    EXPECT_EQ(h::javaCallCount(kRate), 0);
    EXPECT_EQ(countOf<meadowRateusLayer>(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, RateusDialogClose, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "TheBackKey" : "TheCloseButton");
});

TEST_F(RateusDialogTest, ByNameOrWithoutAFileThereIsNoDialogAndMissingStarsAreSkipped) {
    EXPECT_TRUE(DynObject::isRegistered("meadowRateusLayer"));
    // Creation by name has no way to pass a scene file, so the class is registered but gives
    // nullptr and logs the reason.
    EXPECT_EQ(DynObject::createDynObject("meadowRateusLayer"), nullptr);
    EXPECT_TRUE(h::logged("meadowRateusLayer: no scene file"));
    EXPECT_EQ(meadowRateusLayer::create("popLayer/no_such_dialog.csb"), nullptr);

    // A scene without stars still makes a dialog that rates.
    ASSERT_TRUE(openDialog(MyDialog::oneBtnPath));
    waitForIn();
    ASSERT_TRUE(h::tap("btn_ok"));
    h::advance(0.5);
    // Rating and answer hang on the OK button alone, so a scene file from another dialog works
    // too.
    EXPECT_EQ(h::javaCallCount(kRate), 1);
    EXPECT_EQ(answers, std::vector<int>{0});
}

}  // namespace
