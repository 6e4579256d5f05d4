#pragma once
// The single path for the game's sound: one music track, one-shot and looped effects, and
// effects queued for later. Volumes: effects 1.0, music 0.8.
#include <deque>
#include <string>

#include "common/SingleInstance.h"
#include "eng.h"

class SoundPlayer : public SingleInstance<SoundPlayer>, public eng::Ref {
public:
    static constexpr const char* soundVolumeKey = "game_sound";
    static constexpr const char* musicVolumeKey = "game_music";

    SoundPlayer() = default;

    // The music that is already playing is not restarted.
    void playBackGroundMusic(const std::string& file);
    void pauseBackGroundMusic();
    void resumeBackGroundMusic();
    // Forgets the track, so asking for it again starts it again.
    void stopBackGroundMusic();
    const std::string& getCurrentMusic() const { return currentMusic; }

    void playEffect(const std::string& file);
    int playEffectLoop(const std::string& file);  // the effect's id, -1 when nothing played
    void stopEffectLoop(int effectId);            // any effect; -1 is no effect
    void stopAllEffect();
    void pauseMusic(int effectId);  // pauses that effect
    void resumMusic(int effectId);  // resumes that effect

    // Queues the file; one scheduled call plays the oldest queued file after `delay` seconds.
    void playEffect(const std::string& file, float delay);
    void playSchedule(float elapsed);

    void setSoundV(float volume) { soundVolume = volume; }  // from the next effect on
    void setMusicV(float volume);                           // at once
    float getSoundV() const { return soundVolume; }
    float getMusicV() const { return musicVolume; }
    void initVolume();   // from the user defaults, 1.0 and 0.8 when never stored
    void flushVolume();  // into the user defaults
    void reset();        // the launch state: no track, the default volumes, nothing queued

private:
    std::string currentMusic;
    float soundVolume = 1.0f;
    float musicVolume = 0.8f;
    std::deque<std::string> pendingEffects;
};
