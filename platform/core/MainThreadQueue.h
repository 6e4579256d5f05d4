#pragma once
// Work handed to the engine's main thread from other threads (Java callers, HTTP workers).
// Posted work runs at the start of the next frame, in the order it was posted.
#include <functional>

namespace eng {
namespace MainThreadQueue {
void post(std::function<void()> work);  // thread-safe
void drain();                           // main thread only; the director calls it each frame
size_t pending();
}  // namespace MainThreadQueue
}  // namespace eng
