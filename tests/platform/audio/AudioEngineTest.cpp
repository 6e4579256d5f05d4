/*
 * Checks the sound engine through its own answers: the state queries, and a record to which play,
 * pause, resume and stop calls add entries. Looping or one-shot effects go by unsigned ids, 2d
 * sounds by int ids, and background music has no id at all. The engine is one shared instance, so
 * the fixture resets it and the platform clock before each test. Tests can then count on ids
 * starting at 1, an empty record and time zero. Volumes and times are read back from the record
 * entries, and a mark cuts off what was played earlier.
 */
#include "audio/AudioEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/Clock.h"

using eng::AudioEngine;
using eng::SoundKind;
using eng::SoundOp;
using eng::SoundState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::PlatformClock::reset();
        audio->reset();
    }
    AudioEngine* audio = AudioEngine::getInstance();
};

TEST_F(AudioEngineTest, IdsAreUniqueFromOneAcrossBothEngines) {
    // A set drops duplicates, so its size proves uniqueness: 1 first effect, 5 rounds of 2 plays
    // and 1 effect after the stop give 12 ids. If the two families numbered separately, or
    // stopAllEffects restarted the count, the size would fall short.
    std::set<unsigned> ids;
    unsigned first = audio->playEffect("sound/a.mp3");
    EXPECT_EQ(first, 1u);
    ids.insert(first);
    for (int i = 0; i < 5; ++i) {
        ids.insert(audio->playEffect("sound/loop.mp3", true));
        ids.insert(static_cast<unsigned>(audio->play2d("sound/b.mp3")));
    }
    audio->stopAllEffects();
    ids.insert(audio->playEffect("sound/a.mp3"));
    EXPECT_EQ(ids.size(), 12u);
    EXPECT_EQ(ids.count(0), 0u);
}

TEST_F(AudioEngineTest, ALoopedEffectSoundsUntilStoppedAndOneShotsAreOverAtOnce) {
    unsigned loop = audio->playEffect("sound/fry.mp3", true);
    unsigned other = audio->playEffect("sound/water.mp3", true);
    // The test never moves the clock, yet this sound already reports None below: a play without
    // loop leaves no state to follow.
    unsigned once = audio->playEffect("sound/click.mp3");
    EXPECT_EQ(audio->getEffectState(loop), SoundState::Playing);
    EXPECT_EQ(audio->getEffectState(once), SoundState::None);

    audio->pauseEffect(loop);
    EXPECT_EQ(audio->getEffectState(loop), SoundState::Paused);
    audio->resumeEffect(loop);
    EXPECT_EQ(audio->getEffectState(loop), SoundState::Playing);
    audio->stopEffect(loop);
    EXPECT_EQ(audio->getEffectState(loop), SoundState::None);
    EXPECT_EQ(audio->getEffectState(other), SoundState::Playing);

    // State queries leave no entry, so the last one is still the stop. It carries the path
    // although stopEffect was given just the id.
    const eng::SoundRecord& stop = audio->getRecord().back();
    EXPECT_EQ(stop.op, SoundOp::Stop);
    EXPECT_EQ(stop.id, loop);
    EXPECT_EQ(stop.path, "sound/fry.mp3");
}

TEST_F(AudioEngineTest, AllEffectsPauseResumeAndStopTogether) {
    unsigned a = audio->playEffect("a.mp3", true);
    unsigned b = audio->playEffect("b.mp3", true);
    int oneShotLoop = audio->play2d("c.mp3", true);
    audio->pauseAllEffects();
    EXPECT_EQ(audio->getEffectState(a), SoundState::Paused);
    EXPECT_EQ(audio->getEffectState(b), SoundState::Paused);
    audio->resumeAllEffects();
    EXPECT_EQ(audio->getEffectState(a), SoundState::Playing);
    audio->stopAllEffects();
    EXPECT_EQ(audio->getEffectState(a), SoundState::None);
    EXPECT_EQ(audio->getEffectState(b), SoundState::None);
    EXPECT_EQ(audio->getState(oneShotLoop), SoundState::Playing);  // the other engine's sound
    audio->stopAll();
    EXPECT_EQ(audio->getState(oneShotLoop), SoundState::None);
}

TEST_F(AudioEngineTest, UnknownIdsAndEmptyPathsAreHarmless) {
    unsigned loop = audio->playEffect("loop.mp3", true);
    // 0 is what playEffect returns for an empty path, and 999 was not handed out here. The loop
    // started above is the witness that none of these calls hits a live effect.
    for (unsigned id : {0u, 999u}) {
        audio->stopEffect(id);
        audio->pauseEffect(id);
        audio->resumeEffect(id);
        audio->stop(static_cast<int>(id));
    }
    audio->stop(-1);
    audio->stopEffect(static_cast<unsigned>(audio->play2d("ignored-by-effects.mp3", true)));
    EXPECT_EQ(audio->getEffectState(loop), SoundState::Playing);

    // The refusal value differs: 0 from playEffect, -1 from play2d. Entries with an empty path
    // stay in the raw record, hence mark + 3, but the two lists of played sounds leave them out.
    size_t mark = audio->mark();
    EXPECT_EQ(audio->playEffect(""), 0u);
    EXPECT_EQ(audio->play2d(""), -1);
    audio->playBackgroundMusic("");
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_THAT(audio->effectsPlayedSince(mark), IsEmpty());
    EXPECT_THAT(audio->musicPlayedSince(mark), IsEmpty());
    EXPECT_EQ(audio->getRecord().size(), mark + 3);  // the calls are still on record
}

TEST_F(AudioEngineTest, MusicPlaysPausesResumesAndStops) {
    EXPECT_EQ(audio->getBackgroundMusicState(), SoundState::None);
    audio->pauseBackgroundMusic();  // nothing to pause
    EXPECT_EQ(audio->getBackgroundMusicState(), SoundState::None);

    audio->playBackgroundMusic("sound/home.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->getBackgroundMusicPath(), "sound/home.mp3");
    audio->pauseBackgroundMusic();
    // Paused counts as not playing, so telling a paused track from no track takes the state, not
    // isBackgroundMusicPlaying.
    EXPECT_EQ(audio->getBackgroundMusicState(), SoundState::Paused);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_EQ(audio->getBackgroundMusicState(), SoundState::None);
    audio->resumeBackgroundMusic();  // a stopped track does not come back
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    audio->playBackgroundMusic("sound/map.mp3");
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());  // no length here: plays until stopped
    EXPECT_THAT(audio->musicPlayedSince(0), ElementsAre("sound/home.mp3", "sound/map.mp3"));
    // Indices count calls, even those without effect: 0 is the pause with nothing playing, 1 the
    // looped home track, 2 to 5 pause, resume, stop and resume, 6 the map track. A call added
    // above shifts them.
    EXPECT_TRUE(audio->getRecord()[1].loop);
    EXPECT_FALSE(audio->getRecord()[6].loop);
}

TEST_F(AudioEngineTest, VolumesAreClampedAndRecordedWithEachPlay) {
    audio->setEffectsVolume(0.5f);
    // The recorded volume is the effects volume times the last argument: 0.5 * 0.5 = 0.25. It is
    // fixed at the play, so the later change to 3, clamped to 1, shows in b.mp3 but not here.
    audio->playEffect("a.mp3", false, 1.0f, 0.0f, 0.5f);
    audio->setEffectsVolume(3.0f);
    audio->playEffect("b.mp3");
    audio->setBackgroundMusicVolume(-1.0f);
    audio->playBackgroundMusic("m.mp3", true);
    audio->play2d("c.mp3", false, 0.3f);

    EXPECT_EQ(audio->getEffectsVolume(), 1.0f);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
    std::vector<float> playVolumes;
    for (const eng::SoundRecord& entry : audio->getRecord())
        if (entry.op == SoundOp::Play) playVolumes.push_back(entry.volume);
    EXPECT_THAT(playVolumes, ElementsAre(0.25f, 1.0f, 0.0f, 0.3f));
}

TEST_F(AudioEngineTest, TheRecordCarriesThePlatformTimeAndMarksCutIt) {
    eng::PlatformClock::advance(1.5);
    audio->playEffect("sound/dig.mp3");
    // A mark is a position in the record, here 1, just after sound/dig.mp3, so a list from it
    // starts with the next play. A position past the end, such as 100, gives an empty list.
    size_t mark = audio->mark();
    eng::PlatformClock::advance(0.25);
    audio->playEffect("sound/sow.mp3");
    audio->play2d("sound/star.mp3");
    audio->playBackgroundMusic("sound/farm.mp3", true);

    EXPECT_DOUBLE_EQ(audio->getRecord()[0].time, 1.5);
    EXPECT_DOUBLE_EQ(audio->getRecord()[1].time, 1.75);
    EXPECT_EQ(audio->getRecord()[2].kind, SoundKind::Audio2d);
    // The 2d sound is listed among the effects although its kind is Audio2d; the music is left
    // out.
    EXPECT_THAT(audio->effectsPlayedSince(mark), ElementsAre("sound/sow.mp3", "sound/star.mp3"));
    EXPECT_THAT(audio->effectsPlayedSince(0), ElementsAre("sound/dig.mp3", "sound/sow.mp3", "sound/star.mp3"));
    EXPECT_THAT(audio->effectsPlayedSince(100), IsEmpty());

    audio->clearRecord();
    EXPECT_THAT(audio->getRecord(), IsEmpty());
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());  // clearing the record changes no state
}

}  // namespace
