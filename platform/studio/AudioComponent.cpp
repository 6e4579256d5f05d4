/*
 * Plays one sound file through AudioEngine and remembers only the newest effect id, so
 * stopEffect() reaches just the latest of several plays.
 */
#include "studio/AudioComponent.h"

#include "audio/AudioEngine.h"

namespace eng::studio {

AudioComponent* AudioComponent::create(const std::string& file, bool loop) {
    return eng::create<AudioComponent>(file, loop);
}

bool AudioComponent::init(const std::string& file, bool loop) {
    setName(NAME);
    file_ = file;
    loop_ = loop;
    return true;
}

unsigned AudioComponent::playEffect() {
    lastEffect_ = AudioEngine::getInstance()->playEffect(file_, loop_);
    return lastEffect_;
}

void AudioComponent::stopEffect() {
    if (lastEffect_) AudioEngine::getInstance()->stopEffect(lastEffect_);
    // Forgotten here, so a second stop does nothing.
    lastEffect_ = 0;
}

}  // namespace eng::studio
