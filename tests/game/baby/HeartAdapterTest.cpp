// The heart-priced decoration list in the fixture room: badges, buying a piece with hearts (the
// hearts fly one by one), too few hearts, a free price, and leaving in the middle of a purchase.
#include "BabyTest.h"
#include "TestPictures.h"
#include "baby/meadowHeartRewardAdapter.h"

using namespace baby_test;
using eng::Vec2;
using QTP::meadowHeartRewardAdapter;

namespace {

const std::string kFlyIn = "sound/general/ingredients_fly_in.mp3";
const std::string kMiss = "sound/mini game_miss.mp3";

// The fixture holds plain pointers to the adapter and the list, which live only as long as the
// room that shows them. A test that replaces the room must copy what it still needs from them
// first. Items are indexed from 0 while pieces are numbered from 1, so item 1 is piece 2, whose
// lock key ends in 2.
class HeartAdapterTest : public BabyTest {
protected:
    void SetUp() override {
        BabyTest::SetUp();
        // Counts heart change events, not hearts. The handler writes to this fixture, and it is
        // added after the base set-up has run.
        eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            meadowBabyCareLogic::heartChangeEvent, [this](eng::EventCustom*) { ++heartChanges; });
    }

    // Three pieces: number 1 is free, numbers 2 and 3 cost hearts.
    QTP::MyScollView* openList(int lockPosition = 0) {
        // The room has to exist before the list can be added to it. Tests that need hearts call
        // addCoin before this.
        openRoom();
        std::vector<std::string> paths;
        for (int i = 0; i < 3; ++i)
            paths.push_back(test_pictures::writePicture("piece" + std::to_string(i) + ".png", 60, 60));
        adapter = meadowHeartRewardAdapter::create(paths);
        adapter->setCurrentcategory("bed");
        adapter->setlock_postion_type(lockPosition);
        // Records the index of each piece that is really chosen, so an empty or unchanged vector
        // means that a tap was refused.
        adapter->setItemClick(
            [this](QTP::EventSprite*, unsigned long index, QTP::MyScollView*) { clicks.push_back(index); });
        list = QTP::MyScollView::create(100, 300);
        list->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        list->setPosition(100, 150);
        list->setDirection(eng::extension::ScrollView::Direction::VERTICAL);
        list->setSpace(20);
        room->addChild(list);
        list->changeAdapter(adapter);
        h::advance(0.05);
        return list;
    }

    QTP::EventSprite* item(int index) const { return list->getItems()[index].get(); }
    // Gives nullptr for a piece without a badge, which the tests read as free or already bought.
    eng::Node* badge(int index) const { return item(index)->getChildByName(meadowHeartRewardAdapter::badgeName); }
    void tapItem(int index) { h::tap(h::centreOf(item(index))); }
    // Takes the piece number, not the item index. The stored flag means locked and defaults to
    // true, so a key that was never written reads as not bought.
    bool bought(int number) const {
        return !eng::UserDefault::getInstance()->getBoolForKey(adapter->lockKey(number).c_str(), true);
    }
    // True only when the list and all its items take touches; a single disabled item makes it
    // false.
    bool listEnabled() const {
        bool all = list->isTouchEnabled();
        for (const auto& each : list->getItems()) all = all && each->isEnable();
        return all;
    }
    // The chosen mark is looked up by its z-order of -1. The background sits at -2, so it is not
    // mistaken for the mark.
    eng::Node* marker(int index) const {
        for (eng::Node* child : item(index)->getChildren())
            if (child->getLocalZOrder() == -1) return child;
        return nullptr;
    }

    meadowHeartRewardAdapter* adapter = nullptr;
    QTP::MyScollView* list = nullptr;
    std::vector<unsigned long> clicks;
    int heartChanges = 0;
};

TEST_F(HeartAdapterTest, ThePricedPiecesAreTheThirteenNumbersOfEveryCategory) {
    // Prices and lock keys depend on the category and number alone, so an adapter without pictures
    // is enough here.
    meadowHeartRewardAdapter* pieces = meadowHeartRewardAdapter::create({});
    EXPECT_FALSE(pieces->isHearUnlcok(2));  // no category yet
    // Six numbers in a row, 2 to 7, then the seven odd ones from 21 to 33.
    const std::vector<int> priced = {2, 3, 4, 5, 6, 7, 21, 23, 25, 27, 29, 31, 33};
    for (const char* category : {"bed", "quilt"}) {
        pieces->setCurrentcategory(category);
        // The range goes past both ends and through the gaps, so 0, 1, 8, 20, 22 and 34 must come
        // out as free.
        for (int number = 0; number <= 35; ++number)
            EXPECT_EQ(pieces->isHearUnlcok(number), std::count(priced.begin(), priced.end(), number) == 1)
                << category << " " << number;
    }
    // The loop left the category at "quilt". Without a module name the category fills both middle
    // parts of the key; setModuleName changes only the first of them. Since purchases are stored
    // under this key, a changed format would lock bought pieces again.
    EXPECT_EQ(pieces->lockKey(21), "heartLock_quilt_quilt_21");
    pieces->setModuleName("sleep");
    EXPECT_EQ(pieces->lockKey(21), "heartLock_sleep_quilt_21");
    EXPECT_EQ(pieces->getHeartLock(), "png/10.png");
    EXPECT_EQ(pieces->getNeedCount(), 10);
    EXPECT_EQ(pieces->getIconBg(), "UI/ui_dec/icon.png");
}

// The badge's lock position: 0 at the corner, 1 at the centre.
class HeartAdapterBadge : public HeartAdapterTest, public ::testing::WithParamInterface<int> {};

TEST_P(HeartAdapterBadge, ALockedPieceCarriesItsBadgeAtTheCornerOrTheCentre) {
    const int position = GetParam();
    openList(position);
    EXPECT_EQ(badge(0), nullptr);  // number 1 is free
    for (int i : {1, 2}) {
        ASSERT_TRUE(badge(i));
        // The pictures are 60 by 60, so the centre is (30, 30). At the corner, anchor (1, 0) puts
        // the badge's own bottom right corner on the picture's, at (60, 0).
        if (position == 1) {
            EXPECT_EQ(badge(i)->getPosition(), (Vec2{30, 30}));
        } else {
            EXPECT_EQ(badge(i)->getAnchorPoint(), (Vec2{1, 0}));
            EXPECT_EQ(badge(i)->getPosition(), (Vec2{60, 0}));
        }
    }
    // The free piece has a background too, so this loop starts at 0 and not at 1.
    for (int i = 0; i < 3; ++i) {
        eng::Node* background = item(i)->getChildByName("icon_bg");
        ASSERT_TRUE(background);
        EXPECT_EQ(background->getLocalZOrder(), -2);
        EXPECT_EQ(background->getPosition(), (Vec2{30, 30}));
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, HeartAdapterBadge, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 1 ? "AtTheCentre" : "AtTheCorner");
                         });

TEST_F(HeartAdapterTest, AFreePieceIsChosenAtOnce) {
    openList();
    tapItem(0);
    EXPECT_EQ(clicks, (std::vector<unsigned long>{0}));
    ASSERT_TRUE(marker(0));
    EXPECT_FALSE(item(0)->getChildByName("icon_bg")->isVisible());
    tapItem(2);  // priced and locked: no choice
    tapItem(1);
    EXPECT_EQ(clicks, (std::vector<unsigned long>{0}));
}

TEST_F(HeartAdapterTest, TooFewHeartsShakeTheHeartOnceAndBuyNothing) {
    // One heart short of the price of 10. addCoin sends no heart change event, which is why
    // heartChanges can be expected to stay 0.
    rules()->addCoin(9);
    openList();
    eng::Node* heart = h::find("heart");
    const Vec2 place = heart->getPosition();
    const size_t mark = h::soundMark();
    tapItem(1);
    EXPECT_TRUE(heart->getActionByTag(meadowHeartRewardAdapter::shakeTag));
    // Still inside the first shake, so the tap on another piece adds neither a shake nor a miss
    // sound.
    h::advance(0.1);
    tapItem(2);  // a shake that runs is not started again
    EXPECT_EQ(count(h::soundsSince(mark), kMiss), 1);
    // Half a second after the first tap the shake is over and the heart is back in its exact
    // place. The next tap may then start a new one, which makes the second miss sound.
    h::advance(0.4);
    EXPECT_EQ(heart->getPosition(), place);
    tapItem(1);
    EXPECT_EQ(count(h::soundsSince(mark), kMiss), 2);
    h::advance(1);
    EXPECT_EQ(rules()->getCoin(), 9);
    EXPECT_FALSE(bought(2));
    EXPECT_TRUE(badge(1));
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(heartChanges, 0);
}

TEST_F(HeartAdapterTest, TenHeartsFlyToThePieceAndBuyIt) {
    rules()->addCoin(10);
    openList();
    const size_t mark = h::soundMark();
    const double start = h::now();
    tapItem(1);
    EXPECT_TRUE(bought(2));  // stored before the first heart flies
    EXPECT_FALSE(listEnabled());
    // Hearts leave every 0.25 s, the first with the tap, so the tenth leaves at 9 * 0.25 = 2.25 s.
    // At 2.35 s all have left, but the last is still in the air.
    h::advance(9 * 0.25 + 0.1);
    const std::vector<double> flights = timesOf(kFlyIn, mark);
    ASSERT_EQ(flights.size(), 10u);
    EXPECT_LT(flights[0] - start, 0.05);  // with the tap
    for (int i = 1; i < 10; ++i) EXPECT_NEAR(flights[i] - flights[0], i * 0.25, 0.02) << i;
    // Each heart is paid for as it leaves, with one event of its own, so the counter is at 0
    // before the click is reported.
    EXPECT_EQ(heartChanges, 10);
    EXPECT_EQ(rules()->getCoin(), 0);
    EXPECT_FALSE(listEnabled());  // until the last heart lands
    EXPECT_TRUE(clicks.empty());

    h::advance(0.5);  // the last heart has landed
    EXPECT_TRUE(listEnabled());
    EXPECT_EQ(clicks, (std::vector<unsigned long>{1}));
    EXPECT_TRUE(marker(1));
    EXPECT_FALSE(item(1)->getChildByName("icon_bg")->isVisible());
    EXPECT_TRUE(item(0)->getChildByName("icon_bg")->isVisible());
    // The choice is reported while the badge is still there; its fade and the stars play
    // afterwards on a list that can be used again.
    ASSERT_TRUE(badge(1));
    EXPECT_EQ(countOf<eng::ParticleSystem>(item(1)), 0);
    h::advance(0.3);
    ASSERT_TRUE(badge(1));
    EXPECT_LT(badge(1)->getOpacity(), 255);
    h::advance(0.15);  // 0.4 s after the fade began: the stars
    EXPECT_EQ(countOf<eng::ParticleSystem>(item(1)), 1);
    h::advance(0.2);
    EXPECT_EQ(badge(1), nullptr);
    EXPECT_EQ(rules()->getCoin(), 0);

    // Built again, the list shows the bought piece without a badge; the other stays locked.
    list->updateButton();
    EXPECT_EQ(badge(1), nullptr);
    EXPECT_TRUE(badge(2));
    // A bought piece acts like a free one: the click comes at once and no hearts are taken.
    tapItem(1);
    EXPECT_EQ(clicks, (std::vector<unsigned long>{1, 1}));
    EXPECT_EQ(rules()->getCoin(), 0);
}

TEST_F(HeartAdapterTest, LeavingMidFlightKeepsThePieceBoughtWithTheHeartsSpentSoFar) {
    rules()->addCoin(10);
    openList();
    // The keys are copied now because the adapter is gone after runLayer, and bought() would read
    // through a dead pointer.
    const std::string third = adapter->lockKey(3), second = adapter->lockKey(2);
    tapItem(2);
    // Hearts left at 0, 0.25 and 0.5 s; the extra 0.05 s keeps clear of the frame boundary. That
    // leaves 10 - 3 = 7 hearts.
    h::advance(0.5 + 0.05);  // three hearts have flown
    EXPECT_EQ(heartChanges, 3);
    h::runLayer(eng::Layer::create());  // the list and its adapter go with the room
    // The seven remaining hearts would need less than 2 s, so any flight that outlived the room
    // would show in the counts below.
    h::advance(3);
    EXPECT_EQ(rules()->getCoin(), 7);
    EXPECT_EQ(heartChanges, 3);
    // The default is true, so false proves that the purchase was stored. The second piece was
    // never tapped and must still read as locked.
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey(third.c_str(), true));
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey(second.c_str(), true));
}

TEST_F(HeartAdapterTest, AFreePriceBuysAtOnceAndTheListStaysUsable) {
    openList();
    // Set after the list was built, so piece 3 already carries its badge, and the price that
    // counts is the one at the tap.
    adapter->setNeedCount(0);
    const size_t mark = h::soundMark();
    tapItem(2);
    EXPECT_TRUE(bought(3));
    EXPECT_TRUE(listEnabled());
    EXPECT_EQ(clicks, (std::vector<unsigned long>{2}));
    EXPECT_EQ(count(h::soundsSince(mark), kFlyIn), 0);
    // Long enough for the badge to fade out and be removed, as after a paid purchase.
    h::advance(0.7);
    EXPECT_EQ(badge(2), nullptr);
    tapItem(0);
    EXPECT_EQ(clicks, (std::vector<unsigned long>{2, 0}));
    EXPECT_EQ(rules()->getCoin(), 0);
}

}  // namespace
