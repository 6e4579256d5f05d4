#pragma once
// The audio engine: plays nothing, keeps the state a real one would report and records every
// call with its platform-clock time, so tests can ask what the child heard.
//
// Nothing has a length here: a looped effect sounds until it is stopped, a one-shot effect is
// over as soon as it starts, and the music (looped or not) plays until it is stopped.
#include <map>
#include <string>
#include <vector>

namespace eng {

enum class SoundKind { Music, Effect, Audio2d };  // Audio2d: the newer one-shot engine
enum class SoundOp { Play, Stop, Pause, Resume, StopAll, PauseAll, ResumeAll, Volume };
enum class SoundState { None, Playing, Paused };

struct SoundRecord {
    double time;  // eng::PlatformClock::now() at the call
    SoundKind kind;
    SoundOp op;
    std::string path;  // as the caller gave it; the sound's path for stop/pause/resume of a known id
    bool loop;
    unsigned id;   // the effect or one-shot id; 0 for music, for "all" calls and for nothing played
    float volume;  // the volume it plays at (effects: effects volume times gain) or the volume set
};

class AudioEngine {
public:
    static AudioEngine* getInstance();  // made on first use, never freed

    // Background music: one track at a time.
    void playBackgroundMusic(const std::string& path, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return musicState_ == SoundState::Playing; }
    SoundState getBackgroundMusicState() const { return musicState_; }
    const std::string& getBackgroundMusicPath() const { return musicPath_; }  // the track last started
    void setBackgroundMusicVolume(float volume);                              // clamped to [0, 1]
    float getBackgroundMusicVolume() const { return musicVolume_; }

    // Effects: ids are unique for the process, from 1; 0 means nothing played (an empty path).
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseEffect(unsigned id);
    void pauseAllEffects();
    void resumeEffect(unsigned id);
    void resumeAllEffects();
    void setEffectsVolume(float volume);  // clamped to [0, 1]; applies from the next effect on
    float getEffectsVolume() const { return effectsVolume_; }
    SoundState getEffectState(unsigned id) const;

    // The newer one-shot engine; its ids come from the same counter. -1 for an empty path.
    int play2d(const std::string& path, bool loop = false, float volume = 1.0f);
    void stop(int audioId);
    void stopAll();
    SoundState getState(int audioId) const;

    // The record, for tests and the harness. A mark is a position in the record.
    const std::vector<SoundRecord>& getRecord() const { return record_; }
    size_t mark() const { return record_.size(); }
    void clearRecord() { record_.clear(); }
    std::vector<std::string> effectsPlayedSince(size_t mark) const;  // effects and one-shots, in order
    std::vector<std::string> musicPlayedSince(size_t mark) const;
    void reset();  // back to a fresh engine: nothing sounding, volumes 1, ids from 1, record empty

private:
    AudioEngine() = default;
    struct Sound {
        SoundKind kind;
        std::string path;
        bool paused = false;
    };
    void add(SoundKind kind, SoundOp op, const std::string& path, bool loop, unsigned id, float volume);
    unsigned start(SoundKind kind, const std::string& path, bool loop, float volume);
    void stopOne(SoundKind kind, unsigned id);
    void setPaused(unsigned id, bool paused);
    void setAllPaused(bool paused);
    std::vector<std::string> playedSince(size_t mark, bool music) const;

    SoundState musicState_ = SoundState::None;
    std::string musicPath_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned nextId_ = 1;
    std::map<unsigned, Sound> sounding_;  // looped effects and one-shots that have not been stopped
    std::vector<SoundRecord> record_;
};

}  // namespace eng
