#include "PlayThrough.h"

#include <cstdio>

#include "Boot.h"
#include "Player.h"
#include "core/Log.h"
#include "harness/Harness.h"

namespace host {

int playThrough(const std::string& outDir) {
    eng::LogCapture::setEcho(false);  // the story is what the play-through prints
    Player player(outDir);
    std::printf("play-through: frame %gx%g, pictures in %s\n", PHONE_FRAME.width, PHONE_FRAME.height, outDir.c_str());
    bool ok = playLaunch(player) && playLoading(player) && playHome(player) && playFarm(player) && playFries(player) &&
              playOx(player) && playMeatStation(player) && playDrinks(player) && playMap(player) &&
              playBackgroundAndBack(player);
    player.writeContactSheet();
    eng::harness::tearDown();
    if (!ok || player.failed()) return 1;
    std::printf("play-through: the story ran as far as it is built\n");
    return 0;
}

}  // namespace host
