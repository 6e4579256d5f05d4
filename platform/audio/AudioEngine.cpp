/*
 * Keeps the sound state in memory and appends a SoundRecord for each play, stop, pause, resume or
 * volume request. Music is one path, state and volume, while looped effects and Audio2d loops
 * share the sounding_ map and the id counter, told apart by their kind. A request that changes
 * nothing still leaves a record. The playedSince queries read the record back from a mark.
 */
#include "audio/AudioEngine.h"

#include <algorithm>

#include "core/Clock.h"

namespace eng {
namespace {
float clampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }
}  // namespace

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine* instance = new AudioEngine();
    return instance;
}

void AudioEngine::add(SoundKind kind, SoundOp op, const std::string& path, bool loop, unsigned id, float volume) {
    record_.push_back(SoundRecord{PlatformClock::now(), kind, op, path, loop, id, volume});
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    add(SoundKind::Music, SoundOp::Play, path, loop, 0, musicVolume_);
    // Checked after the record is written: an empty path shows up as a Play but leaves the current
    // track and its state alone.
    if (path.empty()) return;
    musicPath_ = path;
    musicState_ = SoundState::Playing;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    add(SoundKind::Music, SoundOp::Stop, musicPath_, false, 0, musicVolume_);
    musicState_ = SoundState::None;
}

void AudioEngine::pauseBackgroundMusic() {
    add(SoundKind::Music, SoundOp::Pause, musicPath_, false, 0, musicVolume_);
    // Only a playing track can become paused. After a stop the state stays None, so a later resume
    // cannot bring the music back.
    if (musicState_ == SoundState::Playing) musicState_ = SoundState::Paused;
}

void AudioEngine::resumeBackgroundMusic() {
    add(SoundKind::Music, SoundOp::Resume, musicPath_, false, 0, musicVolume_);
    if (musicState_ == SoundState::Paused) musicState_ = SoundState::Playing;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    add(SoundKind::Music, SoundOp::Volume, musicPath_, false, 0, musicVolume_);
}

unsigned AudioEngine::start(SoundKind kind, const std::string& path, bool loop, float volume) {
    // An empty path uses up no id: after a sound with id 1, an empty path gets 0 and the next real
    // one gets 2.
    unsigned id = path.empty() ? 0 : nextId_++;
    add(kind, SoundOp::Play, path, loop, id, volume);
    // Only loops enter the map. A one-shot gets an id too, but its state reads None from the
    // start.
    if (id != 0 && loop) sounding_[id] = Sound{kind, path};
    return id;
}

void AudioEngine::stopOne(SoundKind kind, unsigned id) {
    auto found = sounding_.find(id);
    // Both engines draw on one counter, so the kind must match as well: stopEffect with the id of
    // a play2d loop erases nothing.
    bool known = found != sounding_.end() && found->second.kind == kind;
    // Must come before the erase, which destroys the path read here. An unknown id is recorded
    // with an empty path.
    add(kind, SoundOp::Stop, known ? found->second.path : "", false, id, 0.0f);
    if (known) sounding_.erase(found);
}

void AudioEngine::setPaused(unsigned id, bool paused) {
    auto found = sounding_.find(id);
    bool known = found != sounding_.end() && found->second.kind == SoundKind::Effect;
    add(SoundKind::Effect, paused ? SoundOp::Pause : SoundOp::Resume, known ? found->second.path : "", false, id,
        effectsVolume_);
    if (known) found->second.paused = paused;
}

void AudioEngine::setAllPaused(bool paused) {
    add(SoundKind::Effect, paused ? SoundOp::PauseAll : SoundOp::ResumeAll, "", false, 0, effectsVolume_);
    // Marks just the effects already in the map; a loop started later begins unpaused.
    for (auto& [id, sound] : sounding_)
        if (sound.kind == SoundKind::Effect) sound.paused = paused;
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    // The product is clamped, not the gain: effects volume 0.5 with gain 3 makes 1.5 and is
    // recorded as 1, with gain 0.5 as 0.25.
    return start(SoundKind::Effect, path, loop, clampVolume(effectsVolume_ * gain));
}

void AudioEngine::stopEffect(unsigned id) { stopOne(SoundKind::Effect, id); }

void AudioEngine::stopAllEffects() {
    add(SoundKind::Effect, SoundOp::StopAll, "", false, 0, effectsVolume_);
    std::erase_if(sounding_, [](const auto& entry) { return entry.second.kind == SoundKind::Effect; });
}

void AudioEngine::pauseEffect(unsigned id) { setPaused(id, true); }
void AudioEngine::pauseAllEffects() { setAllPaused(true); }
void AudioEngine::resumeEffect(unsigned id) { setPaused(id, false); }
void AudioEngine::resumeAllEffects() { setAllPaused(false); }

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    add(SoundKind::Effect, SoundOp::Volume, "", false, 0, effectsVolume_);
}

SoundState AudioEngine::getEffectState(unsigned id) const {
    auto found = sounding_.find(id);
    if (found == sounding_.end() || found->second.kind != SoundKind::Effect) return SoundState::None;
    return found->second.paused ? SoundState::Paused : SoundState::Playing;
}

int AudioEngine::play2d(const std::string& path, bool loop, float volume) {
    unsigned id = start(SoundKind::Audio2d, path, loop, clampVolume(volume));
    return id == 0 ? -1 : static_cast<int>(id);
}

// The -1 of a failed play2d becomes 0, the id for nothing played, instead of wrapping to a huge
// unsigned id.
void AudioEngine::stop(int audioId) { stopOne(SoundKind::Audio2d, audioId > 0 ? static_cast<unsigned>(audioId) : 0); }

void AudioEngine::stopAll() {
    add(SoundKind::Audio2d, SoundOp::StopAll, "", false, 0, 0.0f);
    std::erase_if(sounding_, [](const auto& entry) { return entry.second.kind == SoundKind::Audio2d; });
}

SoundState AudioEngine::getState(int audioId) const {
    auto found = audioId > 0 ? sounding_.find(static_cast<unsigned>(audioId)) : sounding_.end();
    if (found == sounding_.end() || found->second.kind != SoundKind::Audio2d) return SoundState::None;
    // No paused check is needed, as setPaused and setAllPaused change Effect entries only.
    return SoundState::Playing;
}

std::vector<std::string> AudioEngine::playedSince(size_t mark, bool music) const {
    std::vector<std::string> paths;
    // A mark at or past the end gives an empty list. clearRecord and reset shorten the record, so
    // marks taken earlier no longer fit it.
    for (size_t i = mark; i < record_.size(); ++i) {
        const SoundRecord& entry = record_[i];
        if (entry.op != SoundOp::Play || entry.path.empty()) continue;
        if ((entry.kind == SoundKind::Music) == music) paths.push_back(entry.path);
    }
    return paths;
}

std::vector<std::string> AudioEngine::effectsPlayedSince(size_t mark) const { return playedSince(mark, false); }
std::vector<std::string> AudioEngine::musicPlayedSince(size_t mark) const { return playedSince(mark, true); }

// Assigns into the existing object, so pointers from getInstance stay valid.
void AudioEngine::reset() { *this = AudioEngine(); }

}  // namespace eng
