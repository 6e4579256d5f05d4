#include "core/MainThreadQueue.h"

#include <deque>
#include <mutex>

namespace eng::MainThreadQueue {
namespace {
std::mutex g_mutex;
std::deque<std::function<void()>> g_work;
}  // namespace

void post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_work.push_back(std::move(work));
}

void drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        batch.swap(g_work);
    }
    // Work posted while this batch runs waits for the next frame.
    for (auto& work : batch) work();
}

size_t pending() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_work.size();
}
}  // namespace eng::MainThreadQueue
