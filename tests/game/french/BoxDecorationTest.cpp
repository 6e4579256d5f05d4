// The fries box decoration, played through the harness: the fries fall into the box, the three
// categories open their lists, items apply their decorations, and the next button saves the box
// alone and pushes the eating step.
#include <cctype>
#include <memory>

#include "FriesPlay.h"
#include "RowName.h"
#include "common/MyDialog.h"
#include "french/frenchFoodData.h"

namespace french_test {
namespace {

using Script = script::FriesScript;

// Plays the decoration step through the child driver and compares the scene tree, the logged
// sounds and the indexes kept by frenchFoodData with what each tap should have caused. A test
// starts from openDecoration() when it follows the opening itself, or from decorationReady() when
// it needs the categories to answer at once. chooseItem works on the list that is open at that
// moment, while decorateWith names its category as well. Many checks hold at one moment of an
// animation, so the order and length of the h::advance calls are part of what is tested.
class BoxDecorationTest : public FriesTest {
protected:
    // Looked up afresh on each call, so no pointer outlives a restart of the step. Its children
    // are the applied sauce: three after a choice, none after "no".
    static eng::Node* holder() { return h::find("sauce_temp"); }
    // Every sticker carries the same name, so they are counted by comparing names; each comparison
    // adds 0 or 1. Only direct children of box_up are seen.
    static int stickers() {
        int count = 0;
        for (eng::Node* child : h::find("box_up")->getChildren()) count += child->getName() == "tages_dec";
        return count;
    }
    // The item is a list row, where row 0 is "no". A closed list or a row that does not exist also
    // gives false, so a false result says most beside a true one for another row.
    static bool hasHighlight(int item) {
        auto* list = dynamic_cast<eng::ui::ListView*>(h::find("listview"));
        eng::ui::Widget* widget = list ? list->getItem(item) : nullptr;
        if (!widget) return false;
        for (eng::Node* child : widget->getChildren()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(child);
            // A negative order draws the sprite behind the row's own content. The texture's path
            // is searched for a part, because the cache may report it with the resource folder in
            // front.
            if (sprite && sprite->getLocalZOrder() == -1 && sprite->getTexture() &&
                eng::TextureCache::getInstance()->getTextureFilePath(sprite->getTexture()).find("png/dec/bg_up.png") !=
                    std::string::npos)
                return true;
        }
        return false;
    }
};

TEST_F(BoxDecorationTest, TheFriesFallIntoTheBoxThenTheCategoriesFlyIn) {
    // Taken before the step opens, so that the sound made at the very start is counted too.
    const size_t mark = h::soundMark();
    openDecoration();
    // Read before time is advanced: the button flies in later and has to end exactly on this spot.
    const eng::Vec2 tagesHome = node("tages_ui")->getPosition();
    for (int n = 0; n < frenchFriesDecLayer::looseFries; ++n) EXPECT_FALSE(shown(numbered("fries_%d", n))) << n;
    h::advance(0.5);
    EXPECT_TRUE(shown("fries_0"));  // it falls from the start; fries 8 waits 0.64 s
    EXPECT_FALSE(shown("fries_8"));
    h::advance(1.0);  // 1.5 s: all landed but fries 8 and 17, the box not filled yet
    // 0.5 + 1.0 = 1.5 s have passed, and the box fills at 0.2 + 1.5 = 1.7 s. The next advance, to
    // 1.85 s, crosses that moment.
    EXPECT_FALSE(shown("box_down"));
    EXPECT_EQ(count(h::soundsSince(mark), "sound/Spill corn kernal.mp3"), 3);  // the start, fries 10 and 20
    h::advance(0.35);  // 1.85 s: the box fills 1.5 s after the opening began at 0.2 s
    EXPECT_TRUE(shown("box_down"));
    EXPECT_FALSE(shown("sauce_ui"));
    h::advance(0.8);  // 2.65 s
    // The buttons come in one after another: at 2.65 s two are visible and the third is still
    // hidden.
    EXPECT_TRUE(shown("sauce_ui"));
    EXPECT_TRUE(shown("box_ui"));
    EXPECT_FALSE(shown("tages_ui"));
    h::advance(1.0);  // 3.65 s: the last button still settling
    EXPECT_TRUE(shown("tages_ui"));
    // 3.95 s in all. The position is compared exactly, so the settling movement must be over by
    // now.
    h::advance(0.3);
    EXPECT_EQ(node("tages_ui")->getPosition(), tagesHome);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/general/ingredients_fly_in.mp3"), 3);
    // Opacity is checked because the loose fries stay in the scene as nodes after they have faded.
    EXPECT_EQ(node("fries_5")->getOpacity(), 0);  // gone into the box
    EXPECT_TRUE(child.chooseCategory("sauce"));
    EXPECT_TRUE(shown("icon_bg"));
}

TEST_F(BoxDecorationTest, ACategoryTapOpensSwitchesAndClosesItsList) {
    frenchFriesDecLayer* layer = decorationReady();
    // The same list node serves all three categories, so this pointer stays good through the
    // switch and the closing; only its rows change.
    auto* list = dynamic_cast<eng::ui::ListView*>(node("listview"));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(shown("icon_bg"));

    ASSERT_TRUE(child.chooseCategory("sauce"));
    EXPECT_TRUE(shown("icon_bg"));
    EXPECT_EQ(layer->getCurCategory(), "sauce");
    EXPECT_TRUE(showsPicture("sauce_ui", "french/PNG/dec/sauce1.png"));
    EXPECT_FLOAT_EQ(node("sauce_ui")->getScale(), 1.1f);
    // Sixteen rows are "no" at row 0 and decorations 0 to 14 after it. Hence row 1 holds sauce0
    // and, further down, row 15 holds box14.
    ASSERT_EQ(list->getItems().size(), 16u);
    EXPECT_EQ(list->getItem(1)->getChildByName("sauce0") != nullptr, true);

    // A switch must also undo the first button: its picture goes back from 1 to 0 and its scale
    // from 1.1 to 1.0.
    ASSERT_TRUE(child.chooseCategory("box"));  // switch
    EXPECT_EQ(layer->getCurCategory(), "box");
    EXPECT_TRUE(showsPicture("sauce_ui", "french/PNG/dec/sauce0.png"));
    EXPECT_FLOAT_EQ(node("sauce_ui")->getScale(), 1.0f);
    EXPECT_TRUE(showsPicture("box_ui", "french/PNG/dec/box1.png"));
    ASSERT_EQ(list->getItems().size(), 16u);
    EXPECT_NE(list->getItem(15)->getChildByName("box14"), nullptr);

    ASSERT_TRUE(child.chooseCategory("box"));  // the open one again: closed
    EXPECT_EQ(layer->getCurCategory(), "");
    EXPECT_FALSE(shown("icon_bg"));
    EXPECT_TRUE(list->getItems().empty());
    // Closing has to leave no button in its chosen look, including the one that was switched away
    // from earlier.
    for (const std::string& category : frenchFriesDecLayer::categories) {
        EXPECT_TRUE(showsPicture(category + "_ui", "french/PNG/dec/" + category + "0.png")) << category;
        EXPECT_FLOAT_EQ(node(category + "_ui")->getScale(), 1.0f) << category;
    }
}

// The item is the row tapped in the list, one more than the number of the decoration it applies.
struct ItemCase {
    const char* category;
    int item;
};
// First, middle and last row of each category, so that a shift by one shows at either end. Row 0
// is left out because it takes decorations off.
const ItemCase kItems[] = {{"sauce", 1}, {"sauce", 8}, {"sauce", 15}, {"box", 1},   {"box", 9},
                           {"box", 15},  {"tages", 1}, {"tages", 7},  {"tages", 15}};

class DecorationItemTest : public BoxDecorationTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(DecorationItemTest, ListItemKAppliesDecorationKMinusOne) {
    const ItemCase& c = GetParam();
    decorationReady();
    const std::string category = c.category;
    const int decoration = c.item - 1;
    // Taken once the step is ready, so the sounds of the opening stay out of the counts. The
    // category tap inside decorateWith still falls after it.
    const size_t mark = h::soundMark();
    ASSERT_TRUE(child.decorateWith(category, c.item));
    const auto sounds = h::soundsSince(mark);
    // One of each is required exactly: a category opened twice or a decoration applied twice would
    // raise a count.
    EXPECT_EQ(count(sounds, "sound/other/category_selection_1.mp3"), 1);
    EXPECT_EQ(count(sounds, "sound/general/select.mp3"), 1);
    EXPECT_EQ(count(sounds, "sound/done.mp3"), 1);
    if (category == "sauce") {
        EXPECT_EQ(frenchFoodData::getSauceIndex(), decoration);
        h::advance(0.5);
        // An assertion, since the next line reads child 1 without a check of its own. The chosen
        // sauce is the middle one of the three children.
        ASSERT_EQ(holder()->getChildrenCount(), 3u);
        auto* sauce = dynamic_cast<eng::Sprite*>(holder()->getChildren()[1]);
        ASSERT_NE(sauce, nullptr);
        EXPECT_NE(eng::TextureCache::getInstance()
                      ->getTextureFilePath(sauce->getTexture())
                      .find("png/dec/sauce/" + std::to_string(decoration) + ".png"),
                  std::string::npos);
        EXPECT_FLOAT_EQ(holder()->getScale(), 1.0f);
        EXPECT_EQ(stickers(), 0);
    } else if (category == "box") {
        EXPECT_TRUE(showsPicture("box_up", numbered("french/PNG/dec/box/box%d.png", decoration)));
        // Choosing a box stores no sauce, so the index keeps its starting value of -1.
        EXPECT_EQ(frenchFoodData::getSauceIndex(), -1);
    } else {
        ASSERT_EQ(stickers(), 1);
        eng::Node* sticker = h::find("box_up")->getChildByName("tages_dec");
        EXPECT_TRUE(showsPicture("tages_dec", numbered("french/PNG/dec/tages/tages%d.png", decoration)));
        EXPECT_FLOAT_EQ(sticker->getScale(), 0.8f);
        // The starting place is checked as a range, 100 to 299 across and 64 to 263 up, not as one
        // point.
        EXPECT_GE(sticker->getPositionX(), 100);
        EXPECT_LE(sticker->getPositionX(), 299);
        EXPECT_GE(sticker->getPositionY(), 64);
        EXPECT_LE(sticker->getPositionY(), 263);
        // Dragged far off, it stays on the box.
        ASSERT_TRUE(child.dragSticker(0, {400, 300}));
        // Even from the lowest start, 100 and 64, a drag of 400 by 300 overshoots both upper
        // limits, so the sticker stops at 329 and 268 wherever it began.
        EXPECT_FLOAT_EQ(sticker->getPositionX(), 329);
        EXPECT_FLOAT_EQ(sticker->getPositionY(), 268);
        // dragSticker takes a distance, so the target has the sticker's present centre subtracted:
        // from (500, 400) the drag would be (-499, -399). The lower limits, 102 and 64, then hold
        // it.
        ASSERT_TRUE(child.dragSticker(0, eng::Vec2(1, 1) - h::centreOf(sticker)));  // to the screen's corner
        EXPECT_FLOAT_EQ(sticker->getPositionX(), 102);
        EXPECT_FLOAT_EQ(sticker->getPositionY(), 64);
    }
}

INSTANTIATE_TEST_SUITE_P(Items, DecorationItemTest, ::testing::ValuesIn(kItems),
                         [](const ::testing::TestParamInfo<ItemCase>& info) {
                             // Case names must be unique and made of letters, digits or
                             // underscores, so they are built from category and row: {"sauce", 1}
                             // becomes SauceItem1.
                             std::string name = info.param.category;
                             // toupper is undefined for negative values other than EOF, and a
                             // plain char may be negative; hence the cast before the call.
                             name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
                             return name + "Item" + std::to_string(info.param.item);
                         });

TEST_F(BoxDecorationTest, NoTakesEachCategorysDecorationOff) {
    decorationReady();
    ASSERT_TRUE(child.decorateWith("sauce", 5));
    ASSERT_TRUE(child.decorateWith("box", 7));
    ASSERT_TRUE(child.decorateWith("tages", 2));
    // The sticker list is still open, so this adds a second sticker. Stickers add up, whereas a
    // new sauce or box takes the place of the old one.
    ASSERT_TRUE(child.chooseItem(3));
    // A sticker reaches the box after its flight, so counting earlier would miss the second one.
    h::advance(Script::itemFlight);
    ASSERT_EQ(stickers(), 2);
    ASSERT_EQ(frenchFoodData::getSauceIndex(), 4);

    ASSERT_TRUE(child.chooseItem(0));  // the stickers' "no"
    h::advance(0.1);
    // Both stickers go with one tap, and nothing else may be left under the box either.
    EXPECT_EQ(h::find("box_up")->getChildrenCount(), 0u);
    ASSERT_TRUE(child.decorateWith("box", 0));
    // Box "no" shows box0, the same picture that row 1 gives, so the picture alone does not tell
    // the two choices apart.
    EXPECT_TRUE(showsPicture("box_up", "french/PNG/dec/box/box0.png"));
    EXPECT_EQ(frenchFoodData::getSauceIndex(), 4);  // the box's "no" stores nothing
    ASSERT_TRUE(child.decorateWith("sauce", 0));
    EXPECT_EQ(holder()->getChildrenCount(), 0u);
    EXPECT_EQ(frenchFoodData::getSauceIndex(), -1);
}

TEST_F(BoxDecorationTest, TwoQuickItemTapsApplyInOrderWithTheHighlightOnTheSecond) {
    decorationReady();
    ASSERT_TRUE(child.chooseCategory("box"));
    ASSERT_TRUE(child.chooseItem(2));
    h::advance(0.2);
    ASSERT_TRUE(child.chooseItem(5));
    // The highlight moves with the tap itself: neither item has landed yet when it is already on
    // row 5.
    EXPECT_FALSE(hasHighlight(2));
    EXPECT_TRUE(hasHighlight(5));
    h::advance(0.35);  // the first has landed, the second not yet
    // 0.55 s after the first tap and 0.35 s after the second. Row 2 gives box1; row 5 gives box4,
    // which shows once 0.65 s have passed since its own tap.
    EXPECT_TRUE(showsPicture("box_up", "french/PNG/dec/box/box1.png"));
    h::advance(0.3);
    EXPECT_TRUE(showsPicture("box_up", "french/PNG/dec/box/box4.png"));
}

TEST_F(BoxDecorationTest, AButtonTapLocksEveryButtonForOneSecond) {
    decorationReady();
    ASSERT_TRUE(h::tap("btn_reset"));  // asks, and locks
    h::advance(0.5);
    ASSERT_TRUE(h::tap(MyDialog::noName));
    h::advance(0.2);
    // The first dialog must be gone, or its own button would be mistaken below for a new question.
    ASSERT_EQ(h::find("btn_yes"), nullptr);
    // This comes 0.7 s after the first tap, inside the lock. The tap itself still reports success,
    // so the missing dialog is what shows that it was ignored.
    ASSERT_TRUE(h::tap("btn_reset"));
    h::advance(0.2);
    EXPECT_EQ(h::find("btn_yes"), nullptr);
    h::advance(0.1);
    // One second after the first tap. That it works also shows that the ignored tap at 0.7 s did
    // not start the lock again.
    ASSERT_TRUE(h::tap("btn_reset"));
    h::advance(0.5);
    EXPECT_NE(h::find("btn_yes"), nullptr);
}

struct AnswerCase {
    const char* name;
    bool yes;
};
const AnswerCase kAnswers[] = {
    {"Yes", true},
    {"No", false},
};

class ResetAnswerTest : public BoxDecorationTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ResetAnswerTest, ResetAsksThenStartsTheStepAfresh) {
    const bool yes = GetParam().yes;
    frenchFriesDecLayer* layer = decorationReady();
    ASSERT_TRUE(child.decorateWith("box", 3));
    const size_t mark = h::soundMark();
    // The scenes opened on the way here are already in the log, so the test compares against this
    // number instead of a fixed total.
    const size_t changes = h::sceneChanges().size();
    ASSERT_TRUE(h::tap("btn_reset"));
    h::advance(0.6);
    ASSERT_TRUE(h::tap(yes ? "btn_yes" : "btn_no"));
    h::advance(0.6);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/reset.mp3"), yes ? 1 : 0);
    ASSERT_EQ(h::sceneChanges().size(), changes + (yes ? 1 : 0));
    // True for both answers, since a restart opens the same step again; the number of scene
    // changes is what tells them apart.
    EXPECT_EQ(h::layerClass(), "frenchFriesDecLayer");
    if (yes) {
        EXPECT_EQ(h::sceneChanges().back().transition, "");
        EXPECT_EQ(eatingLayer(), nullptr);
        // At most about 0.6 s into the new opening, well before the 1.7 s at which the box fills.
        EXPECT_FALSE(shown("box_down"));  // the opening again
        EXPECT_TRUE(showsPicture("box_up", "french/PNG/dec/box/box0.png"));
    } else {
        // The layer pointer is used only after "no": after "yes" that layer has been replaced and
        // may be gone.
        EXPECT_EQ(layer->getCurCategory(), "box");
        EXPECT_TRUE(showsPicture("box_up", "french/PNG/dec/box/box2.png"));
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ResetAnswerTest, ::testing::ValuesIn(kAnswers), RowName());

TEST_F(BoxDecorationTest, NextSavesTheBoxAloneAndPushesTheEatingStep) {
    decorationReady();
    ASSERT_TRUE(child.decorateWith("sauce", 2));
    ASSERT_TRUE(child.decorateWith("box", 5));  // skin 4
    ASSERT_TRUE(child.decorateWith("tages", 3));
    eng::Node* box = node("box_up");
    eng::Node* sticker = box->getChildByName("tages_dec");
    ASSERT_NE(sticker, nullptr);
    sticker->setPosition(200, 170);  // where the picture is checked, clear of the skin's label
    const eng::Vec2 boxPlace = box->getPosition();
    // A tap inside the button lock would be ignored, so any lock left by the earlier taps is
    // waited out first.
    h::advance(Script::buttonLock);
    ASSERT_TRUE(h::tap("btn_next"));

    const std::string path = h::writablePath() + "fileImage.png";
    // No time is advanced between the tap and this check, so the picture has to be written while
    // the tap is handled, before the eating step needs it.
    ASSERT_TRUE(eng::FileUtils::getInstance()->isFileExist(path));
    // The image is reference counted and starts with one reference, so the deleter releases it
    // instead of deleting it, even when an assertion leaves the test early.
    std::unique_ptr<eng::Image, void (*)(eng::Image*)> saved(new eng::Image(), [](eng::Image* i) { i->release(); });
    ASSERT_TRUE(saved->initWithImageFile(path));
    EXPECT_TRUE(saved->hasAlpha());
    // At scale 0.8 the box covers 344 by 272, so 430 by 340 shows that the picture is taken at
    // full size.
    EXPECT_EQ(saved->getWidth(), 430);  // the box's content size, though it shows at 0.8
    EXPECT_EQ(saved->getHeight(), 340);
    // Image rows count from the top, so y is turned over: at(2, 2) reads row 337.
    auto at = [&](int x, int y) { return saved->getPixel(x, 339 - y); };  // y up, as the box's own space
    EXPECT_EQ(at(2, 2).a, 0);                                             // outside the oval skin
    EXPECT_EQ(at(427, 337).a, 0);
    const eng::Color4B skin = at(40, 170);
    EXPECT_EQ(skin.a, 255);
    const eng::Color4B stickerColour = at(200, 195);  // clear of its label
    EXPECT_EQ(stickerColour.a, 255);
    // A difference in one channel is enough: it shows that the sticker was drawn over the skin.
    EXPECT_FALSE(skin.r == stickerColour.r && skin.g == stickerColour.g && skin.b == stickerColour.b);
    // Nothing of the scene around it: no cup, no loose fries, the box back in place.
    const eng::Vec2 cupInBox = box->convertToNodeSpace(holder()->convertToWorldSpace({80, 80}));
    // The cup's point is read only when it falls within the picture; outside it there is no pixel
    // to look at.
    if (cupInBox.x >= 0 && cupInBox.x < 430 && cupInBox.y >= 0 && cupInBox.y < 340) {
        EXPECT_EQ(at(static_cast<int>(cupInBox.x), static_cast<int>(cupInBox.y)).a, 0);
    }
    EXPECT_EQ(box->getPosition(), boxPlace);
    EXPECT_FLOAT_EQ(box->getScale(), 0.8f);

    // The director swaps scenes at a frame, so one has to run before the transition can be seen.
    h::frames(1);
    const auto pushed = h::transition();
    ASSERT_TRUE(pushed.has_value());
    EXPECT_EQ(pushed->kind, "Fade");
    EXPECT_FLOAT_EQ(pushed->duration, 0.8f);
    EXPECT_EQ(pushed->color, (eng::Color3B{47, 150, 180}));
    h::advance(Script::pushToEating + 0.1);
    EXPECT_EQ(h::layerClass(), "frenchFriesEatLayer");
    // Both steps are on the stack: the decoration was pushed under, not replaced, which is what
    // lets popScene bring it back.
    EXPECT_EQ(h::sceneStack(), (std::vector<std::string>{"frenchFriesDecLayer", "frenchFriesEatLayer"}));

    // Back on top, none of its buttons answers any more.
    eng::Director::getInstance()->popScene();
    // Longer than the one-second lock, so the silence that follows cannot be the ordinary lock of
    // the next button.
    h::advance(1.5);
    ASSERT_EQ(h::layerClass(), "frenchFriesDecLayer");
    ASSERT_TRUE(h::tap("btn_reset"));
    h::advance(0.6);
    EXPECT_EQ(h::find("btn_yes"), nullptr);
}

}  // namespace
}  // namespace french_test
