#pragma once
// Starting the library as the Java activity does: the native start entry, the GL context, the
// GL view at the device's frame, the launch handler.
#include "core/Math.h"

namespace host {

// The two shapes the game is played at: a phone wider than the 3:2 design area, and a 4:3 tablet
// narrower than it.
constexpr eng::Size PHONE_FRAME{2340, 1080};
constexpr eng::Size TABLET_FRAME{2048, 1536};

// llvmpipe's rendering threads, unless the caller chose: one a core, up to llvmpipe's 16 (a
// picture's 64-pixel tiles keep them all busy). Returns the count in force.
int useHostRenderThreads();

void bootLibrary(eng::Size frame = PHONE_FRAME);
// Android destroys and recreates the activity while the process and the library's statics live
// on: the start entry runs again, then the launch, on the same engine.
void relaunchInLiveProcess();

}  // namespace host
