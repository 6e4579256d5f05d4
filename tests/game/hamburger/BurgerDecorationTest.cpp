// The burger decoration played like a child: the panel and the category buttons come in with
// input off, a category's icons slide in, each pick flies a decoration onto the burger, the "no"
// icon takes a category off, reset asks first, and "btn_next" brings the top bun that the child
// presses down; the burger is saved as a picture and the eating step follows.
#include <filesystem>

#include "BurgerTest.h"
#include "TestPictures.h"
#include "common/MyDialog.h"
#include "hamburger/hamburgerHamburgerDecorationLayer.h"
#include "hamburger/hamburgerparticleLayer.h"

namespace burger_test {
namespace {

using script::BurgerScript;

// SetUp leaves the step at the very start of its entrance, with input still off. A test that
// touches the screen therefore calls enter() first; only the entrance test watches that phase
// itself.
class BurgerDecorationTest : public BurgerTest {
protected:
    void SetUp() override {
        BurgerTest::SetUp();
        decoration = open<hamburgerHamburgerDecorationLayer>();
    }
    // Moves the clock by exactly the scripted entrance. The entrance test checks that input is on
    // at this moment, so taps may follow at once.
    void enter() { h::advance(BurgerScript::decorationEntrance); }
    static eng::Node* container() { return h::find("eatContainer"); }
    // Decorations are recognised by node name alone: placed("cheese") counts the children of
    // "eatContainer" named "cheesedec". Each comparison adds 1 or 0.
    static int placed(const std::string& category) {
        int count = 0;
        for (eng::Node* child : container()->getChildren()) count += child->getName() == category + "dec";
        return count;
    }
    // The container must have at least one child, because back() on an empty list is undefined.
    // The caller checks placed() first.
    static eng::Node* lastPlaced() { return container()->getChildren().back(); }
    static bool inputOn() { return eng::Director::getInstance()->getEventDispatcher()->isEnabled(); }
    // In the list's order: the first at the top.
    std::vector<eng::Node*> icons() const {
        // These are plain pointers into the list, which is refilled when the category changes, so
        // fetch them again after each change. Index 0 is the "no" icon and the pictures start at
        // 1.
        std::vector<eng::Node*> items;
        for (const auto& item : decoration->getIconList()->getItems()) items.push_back(item.get());
        return items;
    }
    // A node's position is in its parent's space, so the parent does the conversion. The node must
    // exist and have a parent, as neither is checked.
    static eng::Vec2 worldOf(const std::string& name) {
        eng::Node* node = h::find(name);
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    hamburgerHamburgerDecorationLayer* decoration = nullptr;
};

TEST_F(BurgerDecorationTest, InputIsOffUntilTheFirstCategoryHasPoppedUpAndNoCornerButtonSlides) {
    EXPECT_FALSE(shown("icon_bg"));
    EXPECT_FALSE(shown("btn_next"));
    EXPECT_FALSE(shown("btn_reset"));
    h::advance(1.2);
    EXPECT_FALSE(inputOn()) << "the panel has arrived, the buttons are popping in";
    EXPECT_FALSE(shown("icon_bg"));
    // Together with the 1.2 s above this makes exactly one full entrance, so input has to be on by
    // then and not merely soon after.
    h::advance(BurgerScript::decorationEntrance - 1.2);
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(shown("icon_bg"));
    EXPECT_TRUE(decoration->cornerBtns.empty());
    h::advance(1.0);  // the buttons' squash is over
    for (const std::string& category : decoration->getCategories())
        EXPECT_NEAR(h::find(category)->getScale(), 1, 0.02) << category;
    EXPECT_EQ(decoration->getCategories(), (std::vector<std::string>{"cheese", "lettuce", "tomato", "onion"}));
}

// Taps the category itself instead of using the child's script, to get hold of the list one frame
// after the tap, before its slide has run.
TEST_F(BurgerDecorationTest, ACategorySlidesItsIconsInAndAClickMarksTheIconWithTheSelectionSound) {
    enter();
    const size_t mark = h::soundMark();
    h::tap("cheese");
    h::frames(1);
    ASSERT_EQ(decoration->getCurrentCategory(), "cheese");
    ASSERT_EQ(icons().size(), 5u) << "the \"no\" icon and one per picture of the folder";
    eng::Node* list = decoration->getIconList()->getContainer();
    // Read while the list still stands iconSlide above its place. Taken after the slide, the same
    // subtraction would give a point too low.
    const float resting = list->getPositionY() - BaseDecorationLayer::iconSlide;
    h::advance(BurgerScript::iconsIn);
    EXPECT_NEAR(list->getPositionY(), resting, 0.5f) << "slid back down by 400 points";
    EXPECT_EQ(countSince(mark, "sound/select.mp3"), 1);
    // A new mark, so that the category's selection sound is not counted among the sounds of the
    // icon click.
    const size_t click = h::soundMark();
    ASSERT_TRUE(child.pickItem(1));
    eng::Node* marked = icons()[1];
    // The mark is found by its z-order of -1, which draws it behind the icon. Other children of
    // the icon do not matter.
    bool markBehind = false;
    for (eng::Node* child : marked->getChildren()) markBehind |= child->getLocalZOrder() == -1;
    EXPECT_TRUE(markBehind);
    const std::vector<std::string> sounds = h::soundsSince(click);
    // Has to be an ASSERT: with fewer than two sounds the indexing below would read past the end.
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], "sound/other/category_selection_1.mp3") << "before the step's own sound";
    EXPECT_EQ(sounds[1], "sound/choose.mp3");
}

TEST_F(BurgerDecorationTest, APickFliesToItsBoxAboveTheBunAndStaysInTheBoxWhenDragged) {
    enter();
    ASSERT_TRUE(child.pickCategory("tomato"));
    ASSERT_TRUE(child.pickItem(2));
    ASSERT_EQ(placed("tomato"), 1);
    const eng::Vec2 bun = worldOf("food0");
    eng::Node* piece = lastPlaced();
    // Both points are compared in world space, so the check does not depend on the bun and the
    // piece sharing a parent.
    const eng::Vec2 landed = piece->getParent()->convertToWorldSpace(piece->getPosition());
    // No single landing spot is expected. Any point from 25 left to 24 right of the bun and from
    // 25 to 74 above it passes, which is 50 whole points each way.
    EXPECT_GE(landed.x - bun.x, -25);
    EXPECT_LE(landed.x - bun.x, 24);
    EXPECT_GE(landed.y - bun.y, 25);
    EXPECT_LE(landed.y - bun.y, 74);
    EXPECT_FLOAT_EQ(piece->getScale(), 1);
    EXPECT_TRUE(shown("btn_next"));
    EXPECT_TRUE(shown("btn_reset"));
    // Kept before the first drag, because the limits of both drags are counted from the landing
    // spot and not from where the piece is now.
    const eng::Vec2 local = piece->getPosition();
    const eng::Size size = piece->getContentSize();
    // Far past the box both ways, the finger staying on the screen.
    ASSERT_TRUE(h::drag("tomatodec", h::centreOf(piece) + eng::Vec2(400, 300)));
    h::advance(0.1);
    // A piece 100 wide and 80 high that landed at (300, 200) stops at x = 300 + 120 - 50 = 370 and
    // y = 200 + 90 - 80 = 210.
    EXPECT_FLOAT_EQ(piece->getPositionX(), local.x + 120 - size.width / 2);
    EXPECT_FLOAT_EQ(piece->getPositionY(), local.y + 90 - size.height);
    ASSERT_TRUE(h::drag("tomatodec", h::centreOf(piece) - eng::Vec2(400, 300)));
    h::advance(0.1);
    // The same example piece stops here at x = 300 - 50 = 250 and y = 200 - 50 - 80 = 70, so it
    // can travel 120 points across and 140 up and down.
    EXPECT_FLOAT_EQ(piece->getPositionX(), local.x - size.width / 2);
    EXPECT_FLOAT_EQ(piece->getPositionY(), local.y - 50 - size.height);
}

TEST_F(BurgerDecorationTest, TheNoIconTakesTheCategoryOffAndTheButtonsGoWithTheLastDecoration) {
    enter();
    ASSERT_TRUE(child.pickCategory("cheese"));
    for (int icon : {1, 2}) ASSERT_TRUE(child.pickItem(icon));
    ASSERT_TRUE(child.pickCategory("onion"));
    ASSERT_TRUE(child.pickItem(1));
    EXPECT_EQ(placed("cheese"), 2);
    // Icon 0 is the "no" icon. Onion is the category shown, so its one piece goes while the two of
    // cheese stay and keep the buttons on screen.
    ASSERT_TRUE(child.pickItem(0));
    EXPECT_EQ(placed("onion"), 0);
    EXPECT_EQ(placed("cheese"), 2) << "only the shown category goes";
    EXPECT_TRUE(shown("btn_next"));
    // Cheese has to be opened again first, since "no" acts on the shown category only.
    ASSERT_TRUE(child.pickCategory("cheese"));
    ASSERT_TRUE(child.pickItem(0));
    EXPECT_EQ(placed("cheese"), 0) << "nothing placed is left";
    EXPECT_FALSE(shown("btn_next"));
    EXPECT_FALSE(shown("btn_reset"));
}

// Expects a voice on every eighth pick counted from the first: 1, 9 and 17 all leave 1 when
// divided by 8.
TEST_F(BurgerDecorationTest, AVoiceOnTheFirstNinthAndSeventeenthPick) {
    enter();
    ASSERT_TRUE(child.pickCategory("lettuce"));
    std::vector<int> voiced;
    for (int pick = 1; pick <= 17; ++pick) {
        const size_t mark = h::soundMark();
        // Runs through icons 2, 3, 1 and round again. It never gives 0, which would be the "no"
        // icon and take the lettuce off.
        ASSERT_TRUE(child.pickItem(1 + pick % 3));
        // Either voice counts, so the test does not depend on which of the two is played.
        if (countSince(mark, "sound/Voice Over/tasty.mp3") + countSince(mark, "sound/Voice Over/yummy.mp3"))
            voiced.push_back(pick);
    }
    EXPECT_EQ(voiced, (std::vector<int>{1, 9, 17}));
}

TEST_F(BurgerDecorationTest, ResetAsksFirstNoKeepsTheBurgerYesBuildsAFreshScreenWhoseNextPickSpeaks) {
    enter();
    ASSERT_TRUE(child.pickCategory("cheese"));
    ASSERT_TRUE(child.pickItem(1));
    // The corner buttons only come in with the first pick, so the tap waits until this one has
    // stopped moving.
    ASSERT_TRUE(script::Child().waitUntilStill("btn_reset", BurgerScript::cornerButtonsIn));
    ASSERT_TRUE(h::tap("btn_reset"));
    h::advance(1.0);
    ASSERT_EQ(countOf<MyDialog>(), 1);
    ASSERT_TRUE(h::tap(MyDialog::noName));
    h::advance(1.0);
    EXPECT_EQ(countOf<MyDialog>(), 0);
    EXPECT_EQ(placed("cheese"), 1) << "no changes nothing";
    // Set after the "no" answer, so the single reset sound expected below belongs to the second
    // round, the one answered with yes.
    const size_t mark = h::soundMark();
    ASSERT_TRUE(h::tap("btn_reset"));
    h::advance(1.0);
    ASSERT_TRUE(h::tap(MyDialog::yesName));
    h::advance(1.0);
    EXPECT_EQ(countSince(mark, "sound/7.reset.mp3"), 1);
    // The class name is the same as before, so the empty container two lines down is what shows
    // that the screen is fresh. The member decoration still points to the layer opened in SetUp,
    // which is why the checks from here on find nodes by name.
    EXPECT_EQ(h::layerClass(), "hamburgerHamburgerDecorationLayer");
    EXPECT_EQ(h::sceneChanges().back().transition, "");
    EXPECT_EQ(placed("cheese"), 0);
    // The new screen plays its own entrance with input off, so it needs the full wait again.
    h::advance(BurgerScript::decorationEntrance);
    ASSERT_TRUE(child.pickCategory("cheese"));
    // This is the second pick of the test but the first on the new screen. A voice here means that
    // the count of picks began anew.
    const size_t pick = h::soundMark();
    ASSERT_TRUE(child.pickItem(1));
    EXPECT_EQ(countSince(pick, "sound/Voice Over/tasty.mp3") + countSince(pick, "sound/Voice Over/yummy.mp3"), 1);
}

TEST_F(BurgerDecorationTest, TheTopBunStopsOnTheStackAndTheBurgerIsSavedAsAPicture) {
    enter();
    ASSERT_TRUE(child.pickCategory("cheese"));
    ASSERT_TRUE(child.pickItem(1));
    ASSERT_TRUE(child.pickItem(2));
    ASSERT_TRUE(h::tap("btn_next"));
    ASSERT_TRUE(h::tap("btn_next")) << "a second press brings no second bun";
    EXPECT_FALSE(shown("uiLayer"));
    // Looks at the sprites only; children of other types are passed over.
    for (eng::Node* child : container()->getChildren())
        if (dynamic_cast<eng::Sprite*>(child)) {
            EXPECT_TRUE(child->getComponents().empty()) << "frozen";
        }
    h::advance(BurgerScript::topBunIn);
    eng::Node* top = h::find("food1");
    ASSERT_TRUE(top->isVisible());
    const eng::Vec2 arrived = top->getPosition();
    EXPECT_NEAR(arrived.y, 70 + 210, 0.5f) << "210 above the bun's middle";
    // Up: never so far that its corner leaves the top of the layer.
    h::press(h::centreOf(top));
    // The finger aims 8 points above the bun's present centre in each step, so it stays on the bun
    // even after the bun has stopped at its limit.
    for (int i = 1; i <= 60; ++i) {
        h::move(h::centreOf(top) + eng::Vec2(0, 8));
        h::frames(1);
    }
    h::release();
    const eng::Size size = top->getContentSize();
    // Half the size added to the position gives the top right corner, whose world height may reach
    // 640 but not pass it.
    EXPECT_LE(top->getParent()->convertToWorldSpace(top->getPosition() + eng::Vec2(size.width / 2, size.height / 2)).y,
              640);
    EXPECT_GT(top->getPositionY(), arrived.y);
    const std::vector<std::string> before = h::filesWritten();
    EXPECT_EQ(std::find(before.begin(), before.end(), "Hamburger.png"), before.end()) << "not saved before the press";
    // Down onto the stack: the highest decoration, or 163.
    const eng::Vec2 from = h::centreOf(top);
    // Here the path is counted from the fixed starting point, so the finger goes on down to 400
    // points even after the bun has stopped.
    h::press(from);
    double pressedDown = -1;  // when the overlay came: the bun is on the stack
    for (float down = 8; down <= 400; down += 8) {
        h::move(from - eng::Vec2(0, down));
        // Looked at right after the move and before the frame, and kept only the first time. The
        // 1.8 s further down are measured from this moment.
        if (pressedDown < 0 && countOf<hamburgerparticleLayer>(decoration) > 0) pressedDown = h::now();
        h::frames(1);
    }
    h::release();
    ASSERT_GE(pressedDown, 0);
    h::frames(1);
    EXPECT_GE(top->getPositionY(), 163) << "it stops on the stack";
    // The finger goes down 8 points at a time, so the bun may come to rest up to one step above
    // 163 but not below it.
    EXPECT_LT(top->getPositionY(), 163 + 8);
    EXPECT_EQ(countOf<hamburgerparticleLayer>(decoration), 1);
    const std::string file = h::writablePath() + "Hamburger.png";
    eng::RefPtr<eng::Image> picture(eng::Image::createWithImageFile(file));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getWidth(), 640);
    EXPECT_EQ(picture->getHeight(), 470);
    EXPECT_EQ(picture->getPixel(5, 5).a, 0) << "a transparent background";
    // Picture rows count from the top and node positions from the bottom, hence the flip: in a
    // picture 470 high, a node at y = 70 is read in row 470 - 1 - 70 = 399.
    const eng::Vec2 bunAt = h::find("food0")->getPosition();
    EXPECT_EQ(picture->getPixel(static_cast<int>(bunAt.x), picture->getHeight() - 1 - static_cast<int>(bunAt.y)).a, 255)
        << "the bun in the container's own coordinates";
    bool decorated = false;
    for (eng::Node* child : container()->getChildren())
        if (child->getName() == "cheesedec") {
            const eng::Vec2 at = child->getPosition();
            decorated |=
                picture->getPixel(static_cast<int>(at.x), picture->getHeight() - 1 - static_cast<int>(at.y)).a > 0;
        }
    EXPECT_TRUE(decorated) << "the decorations are in the picture";
    // The top bun covers what it landed on.
    for (eng::Node* child : container()->getChildren()) {
        if (child->getName() != "cheesedec") continue;
        // Reads 20 points above the piece's middle, where the landed top bun should hide it.
        // Cheese colour here would mean that the bun was drawn underneath.
        const eng::Vec2 at = child->getPosition() + eng::Vec2(0, 20);
        const eng::Color4B seen =
            picture->getPixel(static_cast<int>(at.x), picture->getHeight() - 1 - static_cast<int>(at.y));
        EXPECT_TRUE(sameColour(seen, {0xd8, 0x90, 0x40})) << "the top bun's colour over the cheese";
    }
    while (!h::transition() && h::now() < pressedDown + 3) h::frames(1);
    ASSERT_TRUE(h::transition());
    EXPECT_NEAR(h::now() - pressedDown, 1.8, 0.05) << "the overlay's 1.8 s";
    EXPECT_EQ(h::transition()->kind, "Fade");
    EXPECT_FLOAT_EQ(h::transition()->duration, 0.8f);
    EXPECT_EQ(h::transition()->color, eng::Color3B::WHITE);
    EXPECT_EQ(AdLoadingLayerBase::s_currentInstance, nullptr) << "no curtain";
    // Slightly longer than the 0.8 s fade, so the transition is over and the eating layer is the
    // one running.
    h::advance(0.9);
    EXPECT_EQ(h::layerClass(), "hamburgerHamburgerEatLayer");
    EXPECT_FALSE(h::transition());
}

TEST_F(BurgerDecorationTest, MultiTouchIsOnFromTheFirstPickUntilTheScreenIsLeft) {
    const std::string on = "ZR_glView.setMultTouch(true)", off = "ZR_glView.setMultTouch(false)";
    enter();
    ASSERT_TRUE(child.pickCategory("lettuce"));
    EXPECT_EQ(h::javaCallCount(on), 0);
    ASSERT_TRUE(child.pickItem(1));
    // At least one call, since this test does not fix whether later picks repeat it. The calls
    // that switch it off are counted exactly, here and after the reset.
    EXPECT_GE(h::javaCallCount(on), 1);
    EXPECT_EQ(h::javaCallCount(off), 0);
    ASSERT_TRUE(script::Child().waitUntilStill("btn_reset", BurgerScript::cornerButtonsIn));
    ASSERT_TRUE(h::tap("btn_reset"));
    h::advance(1.0);
    ASSERT_TRUE(h::tap(MyDialog::yesName));
    h::advance(1.0);
    EXPECT_EQ(h::javaCallCount(off), 1) << "the old screen left";
}

// Another finger picks a category while one rests on an icon: the icons are refilled under it,
// and lifting it places nothing.
TEST_F(BurgerDecorationTest, ASecondFingerChangingTheCategoryUnderAHeldIconPlacesNothing) {
    enter();
    ASSERT_TRUE(child.pickCategory("cheese"));
    const eng::Vec2 held = h::centreOf(icons()[1]);
    h::press(held);
    h::frames(1);
    // The second finger carries its own id, 1, while the first stays down on the icon. The
    // category must have changed before the first one lifts.
    h::press(1, h::centreOf(h::find("lettuce")));
    h::frames(1);
    h::release(1);
    h::frames(1);
    ASSERT_EQ(decoration->getCurrentCategory(), "lettuce");
    h::release();
    // Lets the new icons finish their slide before counting, so a piece placed late would be seen
    // too.
    h::advance(BurgerScript::iconsIn);
    EXPECT_EQ(placed("cheese") + placed("lettuce"), 0);
    ASSERT_TRUE(child.pickItem(1));
    EXPECT_EQ(placed("lettuce"), 1) << "the new icons answer";
}

// An icon whose decoration picture is missing: nothing flies, and input stays on.
TEST_F(BurgerDecorationTest, AnIconWithoutItsDecorationPicturePlacesNothingAndKeepsInputOn) {
    // A folder of the test's own with four onion icons. With the "no" icon that makes five in the
    // list, and the last, icon 4, is the one without a decoration picture.
    const std::string pack = h::writablePath() + "pack/";
    const std::string folder = "hamburger/Hamburger/make1/icon/onion/";
    std::filesystem::create_directories(pack + folder);
    for (int i = 0; i < 4; ++i)  // one icon more than the onion has decorations
        test_pictures::writePicture("pack/" + folder + "onion" + std::to_string(i) + ".png", 100, 100);
    std::vector<std::string> paths = eng::FileUtils::getInstance()->getSearchPaths();
    // Put in front so that this folder is searched before the game's own. It happens before the
    // onion is opened, which is when its icons are listed.
    paths.insert(paths.begin(), pack);
    eng::FileUtils::getInstance()->setSearchPaths(paths);
    enter();
    ASSERT_TRUE(child.pickCategory("onion"));
    ASSERT_EQ(icons().size(), 5u);
    // Counts the sprites directly under the layer, where a flying piece would appear, so equal
    // counts before and after the pick mean that none was made.
    auto flying = [this] {
        int count = 0;
        for (eng::Node* node : decoration->getChildren()) count += dynamic_cast<eng::Sprite*>(node) != nullptr;
        return count;
    };
    const int before = flying();
    ASSERT_TRUE(child.pickItem(4));
    EXPECT_EQ(placed("onion"), 0);
    EXPECT_EQ(flying(), before) << "no sprite made";
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(shown("btn_next"));
    // Icon 3 does have its picture, so the same row still places a piece after the failed pick.
    ASSERT_TRUE(child.pickItem(3));
    EXPECT_EQ(placed("onion"), 1);
}

// The picture takes the size passed in, not the container's: 200 by 150 here, against 640 by 470
// for the saved burger. The file name is relative to the writable path.
TEST_F(BurgerDecorationTest, SaveImageWritesTheGivenSizeAndNothingForANullNode) {
    enter();
    BaseDecorationLayer::saveImage(nullptr, {100, 100}, "none.png");
    const std::vector<std::string> files = h::filesWritten();
    EXPECT_EQ(std::find(files.begin(), files.end(), "none.png"), files.end());
    BaseDecorationLayer::saveImage(container(), {200, 150}, "part.png");
    eng::RefPtr<eng::Image> picture(eng::Image::createWithImageFile(h::writablePath() + "part.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getWidth(), 200);
    EXPECT_EQ(picture->getHeight(), 150);
}

}  // namespace
}  // namespace burger_test
