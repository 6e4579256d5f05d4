// The sound player against the recording audio engine.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "audio/AudioEngine.h"
#include "common/SoundPlayer.h"
#include "eng.h"

namespace {

// Drives the shared sound player and reads back what reached the audio engine, which keeps a
// record of what was played. Tests that count sounds take a mark in that record first and compare
// only what was added after it. The player is fetched once the base set-up has run. Delayed
// effects depend on the director's frames, so their test also starts a scene and steps time by
// hand.
class SoundPlayerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        player = SingleInstance<SoundPlayer>::getInstance();
    }
    static eng::AudioEngine* audio() { return eng::AudioEngine::getInstance(); }
    // Steps the director in 60ths of a second, so delayed calls come due at known points: 30
    // frames are half a second.
    void frames(int count) {
        for (int i = 0; i < count; ++i) eng::Director::getInstance()->mainLoop(1.0f / 60);
    }
    SoundPlayer* player = nullptr;
};

TEST_F(SoundPlayerTest, IsOneInstanceMadeOnFirstUse) {
    EXPECT_EQ(SingleInstance<SoundPlayer>::getInstance(), SingleInstance<SoundPlayer>::instance);
    EXPECT_EQ(SingleInstance<SoundPlayer>::getInstance(), player);
}

TEST_F(SoundPlayerTest, MusicIsStartedOncePerTrack) {
    struct Step {
        enum { Play, Stop } op;
        const char* file;
        // Running total since the mark, not the change made by one step: a step that starts
        // nothing repeats the number before it.
        size_t startsSoFar;
    };
    const Step steps[] = {
        {Step::Play, "sound/bg.mp3", 1},    {Step::Play, "sound/bg.mp3", 1},  // already playing: not restarted
        {Step::Play, "sound/other.mp3", 2},                                   // another track replaces it
        {Step::Play, "sound/bg.mp3", 3},    {Step::Stop, "", 3},
        {Step::Play, "sound/bg.mp3", 4},  // the stop forgot the track
    };
    const size_t start = audio()->mark();
    for (const auto& step : steps) {
        if (step.op == Step::Play)
            player->playBackGroundMusic(step.file);
        else
            player->stopBackGroundMusic();
        EXPECT_EQ(audio()->musicPlayedSince(start).size(), step.startsSoFar) << step.file;
    }
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->getBackgroundMusicPath(), "sound/bg.mp3");
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.8f);
    const auto& last = audio()->getRecord().back();
    EXPECT_TRUE(last.loop);
}

TEST_F(SoundPlayerTest, LoopedEffectIdsStopExactlyTheirEffect) {
    const int first = player->playEffectLoop("sound/water.mp3");
    const int second = player->playEffectLoop("sound/brush.mp3");
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    EXPECT_NE(first, second);
    player->stopEffectLoop(first);
    EXPECT_EQ(audio()->getEffectState(first), eng::SoundState::None);
    EXPECT_EQ(audio()->getEffectState(second), eng::SoundState::Playing);
    player->pauseMusic(second);
    EXPECT_EQ(audio()->getEffectState(second), eng::SoundState::Paused);
    player->resumMusic(second);
    EXPECT_EQ(audio()->getEffectState(second), eng::SoundState::Playing);
    const size_t before = audio()->mark();
    player->stopEffectLoop(-1);  // no effect: nothing happens
    EXPECT_EQ(audio()->mark(), before);
    // A failed start gives -1, the value that stopEffectLoop has just accepted as nothing to stop,
    // so a caller can store the result and stop it later without a check.
    EXPECT_EQ(player->playEffectLoop(""), -1);
    player->stopAllEffect();
    EXPECT_EQ(audio()->getEffectState(second), eng::SoundState::None);
}

TEST_F(SoundPlayerTest, EffectVolumeAppliesFromTheNextEffectMusicVolumeAtOnce) {
    player->playBackGroundMusic("sound/bg.mp3");
    player->setSoundV(0.5f);
    // The engine still reports 1.0 here: the player holds the 0.5 until playEffect runs, as the
    // last record entry then shows.
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 1.0f);
    player->playEffect("sound/done.mp3");
    EXPECT_FLOAT_EQ(audio()->getRecord().back().volume, 0.5f);
    EXPECT_FALSE(audio()->getRecord().back().loop);
    player->setMusicV(0.3f);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.3f);
}

TEST_F(SoundPlayerTest, DelayedEffectsShareOnePendingCall) {
    eng::Director::getInstance()->setOpenGLView(eng::GLView::createWithFrameSize("test", {960, 640}));
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    frames(1);
    const size_t start = audio()->mark();
    player->playEffect("sound/a.mp3", 0.5f);
    player->playEffect("sound/b.mp3", 0.1f);  // joins the queue; no call of its own
    // 20 frames are about 0.33 s. The 0.1 s asked for b has passed, but the one pending call keeps
    // to the 0.5 s of a, so nothing has played.
    frames(20);
    EXPECT_TRUE(audio()->effectsPlayedSince(start).empty());
    // 35 frames make about 0.58 s, past the 0.5 s. The pending call plays one file, a, and leaves
    // b in the queue.
    frames(15);
    EXPECT_EQ(audio()->effectsPlayedSince(start), std::vector<std::string>{"sound/a.mp3"});
    player->playEffect("sound/c.mp3", 0.0f);  // the next call plays the oldest queued file
    frames(2);
    // c is still queued: each call takes one file from the front, so three requests have led to
    // two sounds.
    EXPECT_EQ(audio()->effectsPlayedSince(start), (std::vector<std::string>{"sound/a.mp3", "sound/b.mp3"}));
}

TEST_F(SoundPlayerTest, VolumesRoundTripThroughUserDefaults) {
    eng::FileUtils::getInstance()->setWritablePath("");
    eng::UserDefault::getInstance()->reload();
    player->initVolume();
    EXPECT_FLOAT_EQ(player->getSoundV(), 1.0f);
    EXPECT_FLOAT_EQ(player->getMusicV(), 0.8f);
    player->setSoundV(0.25f);
    player->setMusicV(0.5f);
    // What gets stored is the pair held at this moment, 0.25 and 0.5. The 1.0 and 0.8 set next are
    // not flushed and change only the player's own values.
    player->flushVolume();
    player->setSoundV(1.0f);
    player->setMusicV(0.8f);
    // Reading the defaults again shows that the flushed values were really written and not just
    // kept in memory.
    eng::UserDefault::getInstance()->reload();
    player->initVolume();
    EXPECT_FLOAT_EQ(player->getSoundV(), 0.25f);
    EXPECT_FLOAT_EQ(player->getMusicV(), 0.5f);
}

}  // namespace
