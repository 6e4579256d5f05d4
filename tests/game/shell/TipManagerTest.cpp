// Praise: the random praise sound and the two pop-ups.
#include <map>

#include "ShellFixture.h"
#include "scene/Sprite.h"
#include "shell/TipManager.h"

namespace {

// Checks the praise helper against a blank running scene, where its sprites land as direct
// children and can be counted. The tests call the shared TipManager, then compare the sounds since
// a mark and the sprites on the scene, advancing time where an effect has to play out. Bursts
// leave their faded sprites behind, while a praise word removes itself, so the two are judged by
// different counts.
class TipManagerTest : public ShellFixture {
protected:
    // The base set-up comes first; the empty layer then gives a running scene to count on, and
    // being no sprite it leaves the count at 0.
    void SetUp() override {
        ShellFixture::SetUp();
        h::runLayer(eng::Layer::create());
    }
    static int spritesOnScene() {
        int count = 0;
        for (eng::Node* child : eng::Director::getInstance()->getRunningScene()->getChildren())
            count += dynamic_cast<eng::Sprite*>(child) ? 1 : 0;
        return count;
    }
    // Counts sprites that have fully faded but are still attached, which spritesOnScene() alone
    // cannot tell from visible ones.
    static int fadedOnScene() {
        int count = 0;
        for (eng::Node* child : eng::Director::getInstance()->getRunningScene()->getChildren())
            count += dynamic_cast<eng::Sprite*>(child) && child->getOpacity() == 0 ? 1 : 0;
        return count;
    }
};

// Six outcomes are equally likely, five sounds and silence, so 6000 calls should give about 1000
// each. The tolerance of 200 is roughly seven standard deviations, wide enough that chance alone
// practically never fails the test.
TEST_F(TipManagerTest, EachPraiseAndTheSilentChoiceComeAboutEquallyOften) {
    constexpr int calls = 6000;
    const size_t mark = h::soundMark();
    for (int i = 0; i < calls; ++i) TipManager::getInstance()->playEffect();
    std::map<std::string, int> heard;
    for (const std::string& sound : h::soundsSince(mark)) ++heard[sound];
    // Must precede the loop below, because indexing the map there would add an entry for a sound
    // never heard.
    ASSERT_EQ(heard.size(), 5u);  // the silent choice plays nothing, not an empty path
    int played = 0;
    for (int choice = 0; choice < 5; ++choice) {
        const int times = heard[TipManager::praiseSound(choice)];
        SCOPED_TRACE(TipManager::praiseSound(choice));
        EXPECT_NEAR(times, calls / 6, calls / 30);
        played += times;
    }
    // Silence leaves no trace of its own, so its share is what remains after the five sounds.
    EXPECT_NEAR(calls - played, calls / 6, calls / 30);
    EXPECT_EQ(TipManager::praiseSound(5), nullptr);
}

TEST_F(TipManagerTest, ABurstOfFiftyFadesAndStaysOnTheScene) {
    const size_t mark = h::soundMark();
    TipManager::getInstance()->startAction(1, {100, 200});
    EXPECT_EQ(spritesOnScene(), 50);
    EXPECT_EQ(fadedOnScene(), 0);
    EXPECT_EQ(h::soundsSince(mark), std::vector<std::string>{"sound/win.mp3"});
    // The burst fades in two groups: thirty sprites are gone by 1.6 s, the other twenty by 2.7 s.
    h::advance(1.6);  // the near thirty are done
    EXPECT_EQ(fadedOnScene(), 30);
    h::advance(1.1);
    EXPECT_EQ(fadedOnScene(), 50);
    EXPECT_EQ(spritesOnScene(), 50) << "nothing takes the faded sprites off";
}

TEST_F(TipManagerTest, ABurstStartsAtThePointOrTheMiddleOfTheScene) {
    // A zero point stands for "no point given" and puts the burst in the middle of the scene, so a
    // burst cannot be asked for at the origin itself.
    TipManager::getInstance()->startAction(0, eng::Vec2::ZERO);
    // The sprite added last is read before any time passes, while it is still at its starting
    // place.
    auto* first = dynamic_cast<eng::Sprite*>(eng::Director::getInstance()->getRunningScene()->getChildren().back());
    ASSERT_NE(first, nullptr);
    const eng::Size size = eng::Director::getInstance()->getRunningScene()->getContentSize();
    EXPECT_EQ(first->getPosition(), (eng::Vec2{size.width / 2, size.height / 2}));
    TipManager::getInstance()->startAction(2, {100, 200});
    auto* second = eng::Director::getInstance()->getRunningScene()->getChildren().back();
    EXPECT_EQ(second->getPosition(), (eng::Vec2{100, 200}));
}

TEST_F(TipManagerTest, ABurstOfAnUnknownTypeShowsNothing) {
    const size_t mark = h::soundMark();
    // The values just outside 0 to 2, the types the other tests use, must add no sprite and play
    // no sound.
    TipManager::getInstance()->startAction(3, {100, 200});
    TipManager::getInstance()->startAction(-1, {100, 200});
    EXPECT_EQ(spritesOnScene(), 0);
    EXPECT_TRUE(h::soundsSince(mark).empty());
}

TEST_F(TipManagerTest, APraiseWordJumpsWithItsSoundAndGoes) {
    const std::map<std::string, std::string> soundOfPicture = {{"sound/voice_over/good.mp3", "good"},
                                                               {"sound/voice_over/Nice.mp3", "nice"},
                                                               {"sound/voice_over/great.mp3", "great"},
                                                               {"sound/voice_over/well done.mp3", "great"}};
    // Any of the four words may come, so ten rounds run and each accepts whichever sound is in the
    // table.
    for (int i = 0; i < 10; ++i) {
        const size_t mark = h::soundMark();
        TipManager::getInstance()->jumpTips(0, {300, 300});
        const auto sounds = h::soundsSince(mark);
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(soundOfPicture.count(sounds[0]), 1u) << sounds[0];
        EXPECT_EQ(spritesOnScene(), 1);
        // By now the word has taken itself off, which also leaves the scene empty for the next
        // round's count of one.
        h::advance(2.7);
        EXPECT_EQ(spritesOnScene(), 0);
    }
}

}  // namespace
