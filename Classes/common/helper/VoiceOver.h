#pragma once
// The cheering voice of the eating and decorating steps: every eighth call of a counter speaks
// one of the two voices, at random.
#include <cstdlib>

#include "common/SoundPlayer.h"

namespace VoiceOver {

// Speaks when `counter` is a multiple of 8 (and restarts it from 0), then counts the call.
inline void cheer(int& counter) {
    if (counter % 8 == 0) {
        counter = 0;
        static const char* const voices[] = {"sound/Voice Over/tasty.mp3", "sound/Voice Over/yummy.mp3"};
        SingleInstance<SoundPlayer>::getInstance()->playEffect(voices[std::rand() % 2]);
    }
    ++counter;
}

}  // namespace VoiceOver
