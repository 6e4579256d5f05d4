/*
 * Plays the route from launch to farm twice and compares what each play leaves behind as lists of
 * text lines. playOnce runs the legs, then gathers scene changes, sounds and picture hashes in a
 * fixed order and tears the harness down before the next play. checkDeterminism writes both lists
 * to files and walks them in step to the first line that differs. Lines are matched by position,
 * so one extra fact shifts those after it.
 */
#include "Determinism.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "PlayThrough.h"
#include "Player.h"
#include "audio/AudioEngine.h"
#include "core/Log.h"
#include "harness/Harness.h"

namespace host {

namespace {

// What a play leaves to compare, one line per fact, in order.
std::vector<std::string> playOnce(const std::string& outDir) {
    Player player(outDir);
    const bool ok = playLaunch(player) && playLoading(player) && playHome(player) && playFarm(player) &&
                    player.finishPictures();  // every picture on disk before they are hashed
    std::vector<std::string> facts;
    if (!ok || player.failed()) facts.push_back("the route stopped short");
    char line[512];
    for (const auto& change : eng::harness::sceneChanges()) {
        // Times are compared as printed, so a difference that vanishes in rounding to four
        // decimals does not count.
        std::snprintf(line, sizeof line, "scene %.4f %s %s %.2f", change.time, change.layerClass.c_str(),
                      change.transition.c_str(), change.duration);
        facts.push_back(line);
    }
    for (const eng::SoundRecord& sound : eng::AudioEngine::getInstance()->getRecord()) {
        std::snprintf(line, sizeof line, "sound %.4f kind %d op %d %s loop %d id %u volume %.3f", sound.time,
                      int(sound.kind), int(sound.op), sound.path.c_str(), int(sound.loop), sound.id, sound.volume);
        facts.push_back(line);
    }
    std::vector<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(outDir))
        if (entry.path().extension() == ".png") pictures.push_back(entry.path());
    // A directory iterator gives its entries in no set order, so without the sort equal pictures
    // could land on different lines.
    std::sort(pictures.begin(), pictures.end());
    for (const auto& picture : pictures) {
        std::ifstream in(picture, std::ios::binary);
        uint64_t hash = 1469598103934665603ull;  // FNV-1a over the file's bytes
        for (std::istreambuf_iterator<char> it(in), end; it != end; ++it)
            hash = (hash ^ static_cast<unsigned char>(*it)) * 1099511628211ull;
        // Only the file name goes into the fact, because the two plays write to different folders
        // and a full path would never match.
        std::snprintf(line, sizeof line, "picture %s %016llx", picture.filename().c_str(),
                      static_cast<unsigned long long>(hash));
        facts.push_back(line);
    }
    eng::harness::tearDown();
    return facts;
}

}  // namespace

int checkDeterminism(const std::string& outDir) {
    eng::LogCapture::setEcho(false);
    // Taken before the first play, so a play that itself lasts longer than 1100 ms adds no wait.
    const auto firstStart = std::chrono::system_clock::now();
    const auto first = playOnce(outDir + "/first");
    // The second launch comes at least a second of wall-clock time later, so a game that read
    // the wall clock (a seed from the calendar, a wait timed by it) plays differently.
    std::this_thread::sleep_until(firstStart + std::chrono::milliseconds(1100));
    const auto second = playOnce(outDir + "/second");
    for (const auto& [name, facts] : {std::pair{"first", &first}, std::pair{"second", &second}}) {
        std::ofstream out(outDir + "/" + name + ".facts");
        for (const auto& fact : *facts) out << fact << "\n";
    }
    size_t same = 0;
    while (same < first.size() && same < second.size() && first[same] == second[same]) ++same;
    // Both lists must be used up. If one is merely the start of the other, the walk stops at the
    // shorter one's end and the plays count as different.
    if (same == first.size() && same == second.size()) {
        std::printf("determinism: both plays gave the same %zu facts (scenes, sounds, pictures)\n", first.size());
        return 0;
    }
    std::printf("determinism: the plays differ at fact %zu (all facts in %s/*.facts):\n  first:  %s\n  second: %s\n",
                same, outDir.c_str(), same < first.size() ? first[same].c_str() : "(nothing more)",
                same < second.size() ? second[same].c_str() : "(nothing more)");
    return 1;
}

}  // namespace host
