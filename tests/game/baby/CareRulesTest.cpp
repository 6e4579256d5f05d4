// The care rules without a room: stored keys and their defaults, the next room the baby asks
// for, reward pictures and starting over.
#include "BabyTest.h"

using namespace baby_test;

namespace {

// Exercises the rules object directly, with no scene, and checks both its answers and the values
// it leaves in the user defaults. The flags, hearts and play counts live in that store and outlast
// an instance, while the current room, the ended prompts and the wardrobe belong to the instance
// and go with it. Play counts take two calls, willAddCount to name an amount and setPlayCount to
// commit it. Tests of the random choice fix the draw first and then ask for the next room.
class CareRulesTest : public BabyTest {
protected:
    static eng::UserDefault* store() { return eng::UserDefault::getInstance(); }

    // Brings each room to an exact count by committing the difference from its present one:
    // SleepRoom going from 1 to 3 pends 2, and ShowerRoom going from 2 to 1 pends -1. This relies
    // on willAddCount replacing the pending amount; if it added to the old one, a second call for
    // the same room would overshoot.
    static void setCounts(const std::vector<std::pair<std::string, int>>& counts) {
        for (const auto& [room, count] : counts) {
            rules()->willAddCount(room, count - rules()->getPlayCount(room));
            rules()->setPlayCount(room);
        }
    }
};

TEST_F(CareRulesTest, StoredKeysStartFromTheirDefaultsAndAreWrittenThrough) {
    EXPECT_EQ(rules()->getCoin(), 0);
    EXPECT_TRUE(rules()->getIsGuide());
    EXPECT_FALSE(rules()->isGrowUp());
    EXPECT_FALSE(rules()->isshowBigHeatt());
    EXPECT_EQ(rules()->getPlayCount("FeedRoom"), 0);

    struct Case {
        const char* what;
        std::function<void()> write;
        std::function<bool()> stored;
    };
    // The cases run in order on one store, and the second needs the 3 hearts of the first: 3 - 5
    // would be -2 and is kept at 0. Each read passes a default that fails its own check, such as
    // -1 for a number or true for the guide flag, so a key that was never written cannot pass.
    const Case cases[] = {
        {"hearts added", [] { rules()->addCoin(3); }, [] { return store()->getIntegerForKey("heart_num", -1) == 3; }},
        {"hearts never below 0", [] { rules()->addCoin(-5); },
         [] { return store()->getIntegerForKey("heart_num", -1) == 0 && rules()->getCoin() == 0; }},
        {"guide", [] { rules()->setIsGuide(false); }, [] { return !store()->getBoolForKey("isGuide", true); }},
        {"growth", [] { rules()->setGrowUp(true); }, [] { return store()->getBoolForKey("GROWUP", false); }},
        {"big heart", [] { rules()->setIsShowBigHeart(true); },
         [] { return store()->getBoolForKey("isshowBigHeatt", false); }},
        {"play count",
         [] {
             setCounts({{"SleepRoom", 2}});
         },
         [] { return store()->getIntegerForKey("SleepRoomStep", -1) == 2; }},
        {"room played", [] { rules()->setCurrentStep("WCRoom"); },
         [] { return store()->getBoolForKey("isPlayWCRoom", false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.write();
        EXPECT_TRUE(c.stored());
        store()->reload();  // every write was flushed: the file holds it
        EXPECT_TRUE(c.stored());
    }
    EXPECT_TRUE(h::logged("HeartChangeaddCustomEventListener"));
}

TEST_F(CareRulesTest, GrowingUpAddsTheGameRoomAndANewInstanceReadsTheFlag) {
    EXPECT_EQ(rules()->getRoomList().size(), 4u);
    rules()->setGrowUp(false);
    EXPECT_EQ(rules()->getRoomList().size(), 4u);
    rules()->setGrowUp(true);
    EXPECT_EQ(rules()->getRoomList(),
              (std::vector<std::string>{"FeedRoom", "SleepRoom", "ShowerRoom", "WCRoom", "GameChoose"}));
    // Dropping the instance makes the next rules() call build a new one, so the fifth room can
    // only come from the stored growth flag.
    meadowBabyCareLogic::releasInstance();
    EXPECT_EQ(rules()->getRoomList().size(), 5u);
}

TEST_F(CareRulesTest, GuideModeAsksForFeedingThenSleeping) {
    // No setIsGuide call is needed, since guide mode is the default. The answer depends on the
    // current room alone: nothing entered gives FeedRoom, FeedRoom gives SleepRoom, and SleepRoom
    // leads back to FeedRoom.
    EXPECT_EQ(rules()->getNewRequire(), "FeedRoom");
    rules()->setCurrentStep("FeedRoom");
    EXPECT_EQ(rules()->getNewRequire(), "SleepRoom");
    rules()->setCurrentStep("SleepRoom");
    EXPECT_EQ(rules()->getNewRequire(), "FeedRoom");
}

TEST_F(CareRulesTest, TheNextRoomIsDrawnByHowLittleEachRoomWasPlayed) {
    rules()->setIsGuide(false);
    // The weight falls with the count: 0 plays weigh 50, 1 play weighs 25, and 2 plays take the
    // room out, which removes ShowerRoom. FeedRoom has no plays either but is left out as the
    // current room.
    setCounts({{"FeedRoom", 0}, {"SleepRoom", 1}, {"ShowerRoom", 2}, {"WCRoom", 0}});
    rules()->setCurrentStep("FeedRoom");
    // Candidates SleepRoom (weight 25) and WCRoom (50): thresholds 25 and 75, then the last one.
    const std::pair<int, const char*> draws[] = {{0, "SleepRoom"}, {24, "SleepRoom"}, {25, "WCRoom"},
                                                 {74, "WCRoom"},   {75, "WCRoom"},    {99, "WCRoom"}};
    for (const auto& [draw, room] : draws) {
        SCOPED_TRACE(draw);
        // The seed has to be set again before each question, because the answer uses up the draw;
        // another rand() call in between would shift it.
        scriptDraw(draw);
        EXPECT_EQ(rules()->getNewRequire(), room);
    }

    // Every room played twice or more: the last room of the list other than the current one.
    setCounts({{"FeedRoom", 2}, {"SleepRoom", 3}, {"ShowerRoom", 2}, {"WCRoom", 2}});
    EXPECT_TRUE(rules()->isFull());
    // WCRoom ends the four-room list, so it is the answer until it is the current room itself;
    // then ShowerRoom, the one before it, takes over. Draws 0 and 99 give the same result, so
    // chance plays no part here.
    for (const char* current : {"FeedRoom", "WCRoom"}) {
        rules()->setCurrentStep(current);
        for (int draw : {0, 99}) {
            scriptDraw(draw);
            EXPECT_EQ(rules()->getNewRequire(), std::string(current) == "WCRoom" ? "ShowerRoom" : "WCRoom");
        }
    }

    // Only the current room is still short of two plays: it is the answer.
    setCounts({{"ShowerRoom", 1}});
    // One room below two plays is enough to make isFull false, even though the other three have
    // reached two or more.
    EXPECT_FALSE(rules()->isFull());
    rules()->setCurrentStep("ShowerRoom");
    for (int draw : {0, 99}) {
        scriptDraw(draw);
        EXPECT_EQ(rules()->getNewRequire(), "ShowerRoom");
    }
}

TEST_F(CareRulesTest, RewardPicturesByCategoryAndIndex) {
    // The index counts from 0 within a category. The Dec rows fit groups of three pictures: 4 is 3
    // + 1 and gives pillow1, 8 is 6 + 2 and gives quilt2.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"colorUPDec", 1, "meadow/PNG/bathroom/duck_toy1.png"},
        {"colorUPDec", 2, ""},
        {"coloerPlayer", 0, "meadow/PNG/play/ball.png"},
        {"coloerPlayer", 5, "meadow/PNG/ui_play/icon_windmill.png"},
        {"coloerPlayer", 6, ""},
        {"coloerPlayer", -1, ""},
        {"colorbathroom", 0, "meadow/PNG/ui_bathroom/shower_nozzle3.png"},
        {"Dec", 0, "meadow/PNG/dressup/bed/bed0.png"},
        {"Dec", 4, "meadow/PNG/dressup/pillow/pillow1.png"},
        {"Dec", 8, "meadow/PNG/dressup/quilt/quilt2.png"},
        {"Dec", -1, ""},
        {"Hat", 0, ""},
    };
    for (const auto& [category, index, path] : cases) {
        SCOPED_TRACE(std::string(category) + " " + std::to_string(index));
        EXPECT_EQ(meadowBabyCareLogic::getRewardPath(category, index), path);
    }
}

TEST_F(CareRulesTest, StartingOverZeroesTheCountsAndKeepsTheHearts) {
    rules()->addCoin(7);
    rules()->setIsGuide(false);
    rules()->setGrowUp(true);
    rules()->setIsShowBigHeart(true);
    setCounts({{"FeedRoom", 3}, {"SleepRoom", 1}, {"GameChoose", 2}});
    rules()->setCurrentStep("SleepRoom");
    rules()->endOperatePrompt("feed");
    rules()->setWardrobe("hat3", 2);

    rules()->reset();
    // This must be read before the next rules() call, which would create a new instance and hide
    // that reset let the old one go.
    EXPECT_EQ(meadowBabyCareLogic::instance, nullptr);
    for (const char* room : {"FeedRoom", "SleepRoom", "ShowerRoom", "WCRoom", "GameChoose"})
        EXPECT_EQ(rules()->getPlayCount(room), 0) << room;
    // Hearts, the finished guide and the record of rooms already played survive the reset; growth
    // and the big heart go back to false.
    EXPECT_EQ(rules()->getCoin(), 7);
    EXPECT_FALSE(rules()->getIsGuide());
    EXPECT_FALSE(rules()->isGrowUp());
    EXPECT_FALSE(rules()->isshowBigHeatt());
    EXPECT_TRUE(store()->getBoolForKey("isPlaySleepRoom", false));
    // A new instance: four rooms, and the run's own state from the start.
    EXPECT_EQ(rules()->getRoomList().size(), 4u);
    EXPECT_EQ(rules()->getCurrentStep(), "");
    EXPECT_EQ(rules()->getoperateCount(), 0);
    EXPECT_TRUE(rules()->needShowOperatePrompt("feed"));
    // -1 is the answer for a wardrobe entry that has not been set, so the 2 stored above went with
    // the old instance.
    EXPECT_EQ(rules()->getWardrobe("hat3"), -1);
    EXPECT_EQ(rules()->getEatFood(), "milk");
}

TEST_F(CareRulesTest, RoomsEnteredArePromptsEndedAndCountsPending) {
    rules()->setCurrentStep("FeedRoom");
    rules()->setCurrentStep("Garden");  // not a room of the house: not counted
    rules()->setCurrentStep("WCRoom");
    EXPECT_EQ(rules()->getoperateCount(), 2);
    EXPECT_EQ(rules()->getCurrentStep(), "WCRoom");

    EXPECT_TRUE(rules()->needShowOperatePrompt("wash"));
    rules()->endOperatePrompt("wash");
    rules()->endOperatePrompt("wash");
    EXPECT_FALSE(rules()->needShowOperatePrompt("wash"));

    // A pending count is added by each commit and stays pending.
    rules()->willAddCount("WCRoom", 1);
    rules()->setPlayCount("WCRoom");
    rules()->setPlayCount("WCRoom");
    // The pending 1 was committed twice, so the count is 1 + 1 = 2. A caller that wants a single
    // increase must commit just once.
    EXPECT_EQ(rules()->getPlayCount("WCRoom"), 2);
    EXPECT_EQ(rules()->getWillAddCount("WCRoom"), 1);
    EXPECT_EQ(rules()->getWillAddCount("FeedRoom"), 0);
}

}  // namespace
