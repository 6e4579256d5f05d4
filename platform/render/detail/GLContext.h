#pragma once
// The one EGL display and OpenGL ES 2 context, on Mesa's surfaceless platform with its llvmpipe
// software driver: no display server and no GPU. Made current on the main thread at first use.
namespace eng::gl {

// True once the context is current. Without an EGL display or context it is false for good, after
// one log line naming the packages that provide them; callers then draw nothing and read back
// transparent pictures. False, too, on any thread but the one that made it.
bool ready();

// Sets the driver's rendering threads to work on every draw handed over so far, without waiting
// for them; nothing without a context.
void startDrawing();

}  // namespace eng::gl
