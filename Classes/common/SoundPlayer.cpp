/*
 * Turns requests for music and effects into engine calls and keeps what those need: the name of
 * the current track, the two volumes and a queue of delayed effects. The effect volume is handed
 * to the engine just before an effect starts, the music volume when a track starts or setMusicV is
 * called. initVolume and flushVolume copy both volumes from and to the user defaults.
 */
#include "common/SoundPlayer.h"

#include "eng.h"

namespace {
constexpr const char* kScheduleKey = "SoundPlayer::playSchedule";
eng::AudioEngine* audio() { return eng::AudioEngine::getInstance(); }
}  // namespace

void SoundPlayer::playBackGroundMusic(const std::string& file) {
    // A paused track is still the current one, so asking for it again does not resume it.
    if (file == currentMusic) return;
    currentMusic = file;
    audio()->stopBackgroundMusic(false);
    audio()->setBackgroundMusicVolume(musicVolume);
    audio()->playBackgroundMusic(file, true);
}

void SoundPlayer::pauseBackGroundMusic() { audio()->pauseBackgroundMusic(); }

void SoundPlayer::resumeBackGroundMusic() { audio()->resumeBackgroundMusic(); }

void SoundPlayer::stopBackGroundMusic() {
    audio()->stopBackgroundMusic(false);
    currentMusic.clear();
}

void SoundPlayer::playEffect(const std::string& file) {
    audio()->setEffectsVolume(soundVolume);
    audio()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

int SoundPlayer::playEffectLoop(const std::string& file) {
    audio()->setEffectsVolume(soundVolume);
    const unsigned id = audio()->playEffect(file, true, 1.0f, 0.0f, 1.0f);
    // The engine's id 0 becomes -1, and the methods that take an id skip anything not above 0, so
    // a caller can pass this result on unchecked.
    return id == 0 ? -1 : static_cast<int>(id);
}

void SoundPlayer::stopEffectLoop(int effectId) {
    if (effectId > 0) audio()->stopEffect(static_cast<unsigned>(effectId));
}

void SoundPlayer::stopAllEffect() { audio()->stopAllEffects(); }

void SoundPlayer::pauseMusic(int effectId) {
    if (effectId > 0) audio()->pauseEffect(static_cast<unsigned>(effectId));
}

void SoundPlayer::resumMusic(int effectId) {
    if (effectId > 0) audio()->resumeEffect(static_cast<unsigned>(effectId));
}

void SoundPlayer::playEffect(const std::string& file, float delay) {
    pendingEffects.push_back(file);
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    if (scheduler->isScheduled(kScheduleKey, this)) return;
    scheduler->schedule([this](float elapsed) { playSchedule(elapsed); }, this, 0.0f, 0, delay, false, kScheduleKey);
}

void SoundPlayer::playSchedule(float) {
    // reset may have emptied the queue after this call was scheduled.
    if (pendingEffects.empty()) return;
    const std::string file = pendingEffects.front();
    pendingEffects.pop_front();
    playEffect(file);
}

void SoundPlayer::setMusicV(float volume) {
    musicVolume = volume;
    audio()->setBackgroundMusicVolume(volume);
}

// Sets only the fields; a track already playing keeps its level until setMusicV or the next track.
void SoundPlayer::initVolume() {
    auto* defaults = eng::UserDefault::getInstance();
    soundVolume = defaults->getFloatForKey(soundVolumeKey, 1.0f);
    musicVolume = defaults->getFloatForKey(musicVolumeKey, 0.8f);
}

void SoundPlayer::flushVolume() {
    auto* defaults = eng::UserDefault::getInstance();
    defaults->setFloatForKey(soundVolumeKey, soundVolume);
    defaults->setFloatForKey(musicVolumeKey, musicVolume);
    defaults->flush();
}

// Clears the player's own state only: sounds that are playing go on, and the stored volumes stay.
void SoundPlayer::reset() {
    currentMusic.clear();
    soundVolume = 1.0f;
    musicVolume = 0.8f;
    pendingEffects.clear();
}

namespace {
const eng::FreshLaunchReset resetSoundPlayer("sound player",
                                             [] { SingleInstance<SoundPlayer>::getInstance()->reset(); });
}  // namespace
