#include "common/AudioPlay.h"

#include "eng.h"

int AudioPlay::play(const std::string& file) {
    // The stand-in's resource pack holds no sounds: a name found nowhere plays as given.
    const std::string found = eng::FileUtils::getInstance()->fullPathForFilename(file);
    const std::string& path = found.empty() ? file : found;
    return eng::AudioEngine::getInstance()->play2d(path, false, 1.0f);
}
