/*
 * Runs the legs in story order on one Player, then prints the speed and turns the outcome into an
 * exit code. Each leg starts on the screen the one before it left, so their order can't be changed
 * freely.
 */
#include "PlayThrough.h"

#include <chrono>
#include <cstdio>

#include "Boot.h"
#include "Player.h"
#include "core/Log.h"
#include "harness/Harness.h"

namespace host {

int playThrough(const std::string& outDir, bool pictures, eng::Size frame) {
    const auto start = std::chrono::steady_clock::now();
    eng::LogCapture::setEcho(false);  // the story is what the play-through prints
    Player player(outDir, pictures, frame);
    if (pictures)
        std::printf("play-through: frame %gx%g, pictures in %s\n", frame.width, frame.height, outDir.c_str());
    else
        std::printf("play-through: frame %gx%g, no pictures\n", frame.width, frame.height);
    // The first leg to return false skips the rest, but the contact sheet, the teardown and the
    // timing below still happen.
    bool ok = playLaunch(player) && playLoading(player) && playHome(player) && playFarm(player) && playFries(player) &&
              playFriesDecEat(player) && playOx(player) && playBurger(player) && playDrinks(player) &&
              playMap(player) && playBackgroundAndBack(player) && player.touchesLanded();
    if (pictures) player.writeContactSheet();
    const double gameSeconds = eng::harness::now();
    eng::harness::tearDown();
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The story grows with every station, so its speed is the figure to watch, not its length.
    std::printf("play-through at %gx%g: %.1f game seconds in %.2f wall seconds, %.0f times real time\n",
                frame.width, frame.height, gameSeconds, wallSeconds, wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0);
    // failed() is asked as well because a picture that can't be written may come to light only in
    // writeContactSheet(), after ok is settled.
    if (!ok || player.failed()) return 1;
    std::printf("play-through: the whole story and every map spot played\n");
    return 0;
}

}  // namespace host
