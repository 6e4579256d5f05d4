// The user-defaults file: read as the game would find it, every kind of value asked for, then
// changed, written and read back, which must give what was written.
#include "eng.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpOnce();
    auto* defaults = eng::UserDefault::getInstance();
    fuzz::putFile("UserDefault.json", data, size);
    defaults->reload();
    const char* keys[] = {"game_sound", "game_music", "IsCanShowAd", "", "a"};
    for (const char* key : keys) {
        (void)defaults->getBoolForKey(key, true);
        (void)defaults->getIntegerForKey(key, 7);
        (void)defaults->getFloatForKey(key, 0.8f);
        (void)defaults->getStringForKey(key, "none");
    }
    defaults->setFloatForKey("game_sound", 0.25f);
    defaults->setStringForKey("fuzz \"quoted\"\n", "\\\x01");
    defaults->flush();
    defaults->reload();
    if (defaults->getFloatForKey("game_sound") != 0.25f) __builtin_trap();
    if (defaults->getStringForKey("fuzz \"quoted\"\n") != "\\\x01") __builtin_trap();
    fuzz::endOfInput();
    return 0;
}
