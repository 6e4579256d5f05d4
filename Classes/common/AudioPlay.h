#pragma once
// A one-shot sound on the engine's newer audio engine, beside the sound player's.
#include <string>

class AudioPlay {
public:
    // Once, at volume 1.0, the file found through the search paths (the name as given when none
    // is found); the engine's audio id.
    static int play(const std::string& file);
};
