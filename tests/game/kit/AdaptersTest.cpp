// The kit's list adapters in an icon list on a fixture screen, and the line flash with its chime.
#include "KitTest.h"
#include "RowName.h"
#include "common/list/MoveSprite.h"
#include "common/list/MyScollView.h"
#include "kit/CupAdapter.h"
#include "kit/DecorationAdapter.h"
#include "kit/ShowLineNode.h"

using namespace kit_test;
using eng::Vec2;

namespace {

// Puts an adapter into a vertical list on the fixture screen and records the index of each click
// in order, so tests can tell which item the list took as tapped.
class AdaptersTest : public KitTest {
protected:
    QTP::MyScollView* list(QTP::MyBaseAdapter* adapter) {
        auto* view = QTP::MyScollView::create(100, 300);
        view->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        // With a size of 100 x 300 the list spans x 50 to 150 and y 100 to 400, so the drop points
        // used below, (500, 300) and (300, 500), both lie outside it.
        view->setPosition(50, 100);
        view->setDirection(eng::extension::ScrollView::Direction::VERTICAL);
        view->setSpace(10);
        screen->addChild(view);
        adapter->setItemClick(
            [this](QTP::EventSprite*, unsigned long index, QTP::MyScollView*) { clicks.push_back(index); });
        view->changeAdapter(adapter);
        return view;
    }
    std::vector<unsigned long> clicks;
};

TEST_F(AdaptersTest, TheDecorationFrameSitsBehindItsItem) {
    DecorationAdapter* adapter = DecorationAdapter::create({picture("candy0.png", 40, 40)});
    QTP::EventSprite* item = adapter->getItem(0);
    ASSERT_TRUE(item);
    ASSERT_EQ(item->getChildrenCount(), 1u);
    auto* frame = dynamic_cast<eng::Sprite*>(item->getChildren()[0]);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getLocalZOrder(), -2);
    // The middle of the 40 x 40 item, so the frame is centred on it.
    EXPECT_EQ(frame->getPosition(), (Vec2{20, 20}));
    // The cache hands back the same texture for the same path, so equal pointers show that the
    // frame uses the FRAME picture.
    EXPECT_EQ(frame->getTexture(), eng::TextureCache::getInstance()->addImage(DecorationAdapter::FRAME));
    // An index past the last picture gives null.
    EXPECT_EQ(adapter->getItem(1), nullptr);
}

struct ShadowCase {
    const char* name;
    bool shadow;
};
const ShadowCase kShadows[] = {
    {"WithoutTheShadowPicture", false},
    {"WithTheShadowPicture", true},
};

// Takes the list helper from AdaptersTest and the row from the parameter interface, so each test
// runs once with the shadow picture and once without.
class CupShadowTest : public AdaptersTest, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(CupShadowTest, ACupDragsInsideItsLimitWithOrWithoutItsShadow) {
    const bool shadow = GetParam().shadow;
    if (shadow) {
        // The folder with the shadow picture must be on the search path before the adapter builds
        // its items; in the other row the picture is not found and the cup simply has no child.
        eng::FileUtils::getInstance()->addSearchPath(TEST_FIXTURE_DIR "/kit/shadow/", true);
    }
    CupAdapter* adapter = CupAdapter::create({picture("cup0.png", 40, 60), picture("cup1.png", 40, 60)});
    // The limit spans x 400 to 600 and y 200 to 400: the drop at (500, 300) is its centre, while
    // (300, 500) is outside on both axes.
    adapter->setLimit({{400, 200}, {200, 200}});
    adapter->setCurrentcategory("cup");
    QTP::MyScollView* view = list(adapter);
    auto* cup = dynamic_cast<QTP::MoveSprite*>(view->getItems()[0].get());
    ASSERT_TRUE(cup);
    EXPECT_EQ(cup->getName(), adapter->filePath[0]);
    EXPECT_EQ(cup->getChildrenCount(), shadow ? 1u : 0u);
    if (shadow) {
        EXPECT_EQ(cup->getChildren()[0]->getLocalZOrder(), -1);
    }

    // Dragged out sideways and dropped inside the limit: it stays there, and the list hears a tap.
    const Vec2 start = h::centreOf(cup);
    // The first leg goes 40 points sideways because the list scrolls vertically; that is what
    // takes the cup out instead of moving the list.
    h::dragPath({start, {start.x + 40, start.y}, {500, 300}});
    h::advance(0.5);
    EXPECT_NEAR(h::centreOf(cup).x, 500, 1);
    EXPECT_EQ(clicks, (std::vector<unsigned long>{0}));

    // The other one dropped outside it glides back into the list.
    QTP::EventSprite* other = view->getItems()[1].get();
    // This is relative to the item's parent, while the centre below is in the coordinates touches
    // use; each is needed for its own purpose.
    const Vec2 home = other->getPosition();
    const Vec2 from = h::centreOf(other);
    view->getDragLayer()->removeAllChildren();  // the first cup has gone on to the food
    h::dragPath({from, {from.x + 40, from.y}, {300, 500}});
    h::advance(0.5);
    // The parent is checked along with the position, since the same numbers under another parent
    // would be another place on the screen.
    EXPECT_EQ(other->getParent(), view->getContainer());
    EXPECT_EQ(other->getPosition(), home);
}

INSTANTIATE_TEST_SUITE_P(Shadows, CupShadowTest, ::testing::ValuesIn(kShadows), RowName());

TEST_F(AdaptersTest, TwoLineNodesLoadTheSkeletonOnce) {
    ShowLineNode* first = ShowLineNode::create();
    eng::SkeletonData* data = eng::SkeletonFactory::getInstance()->getSkeletonData("1");
    ASSERT_TRUE(data);
    ShowLineNode* second = ShowLineNode::create();
    // The same pointer as before the second create, so the skeleton data was reused and not loaded
    // anew.
    EXPECT_EQ(eng::SkeletonFactory::getInstance()->getSkeletonData("1"), data);
    ASSERT_TRUE(first->getArmature() && second->getArmature());
    EXPECT_FLOAT_EQ(second->getArmature()->getScale(), 0.5f);
    screen->addChild(second);
    second->play(1);
    EXPECT_EQ(second->getArmature()->getAnimation()->getLastAnimationName(), "newAnimation");
    EXPECT_TRUE(second->getArmature()->getAnimation()->isPlaying());
}

TEST_F(AdaptersTest, TheFlashesComeWithTheirStarsAndChimes) {
    eng::Node* food = addNode({100, 100}, {400, 300});
    const size_t mark = h::soundMark();
    ShowLineNode::addOnece(food);
    EXPECT_EQ(countOf<ShowLineNode>(), 1);
    EXPECT_EQ(countOf<eng::ParticleSystem>(), 1);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/ding.mp3"), 1);

    // This flash has a chime of its own, ding1.mp3, so the count from the first mark is not
    // disturbed by the ding.mp3 above.
    ShowLineNode::addInTopLeft();
    EXPECT_EQ(count(h::soundsSince(mark), "sound/ding1.mp3"), 1);
    EXPECT_EQ(countOf<ShowLineNode>(), 2);

    const size_t quiet = h::soundMark();
    // Unlike the call above, this one adds its node after a delay: the count is still 2 right
    // after it and 3 within 0.25 s. It also plays no sound.
    ShowLineNode::addOneceInTopLeft();
    EXPECT_EQ(countOf<ShowLineNode>(), 2);
    h::advance(0.25);
    EXPECT_EQ(countOf<ShowLineNode>(), 3);
    EXPECT_TRUE(h::soundsSince(quiet).empty());
}

}  // namespace
