// Two frames drawn through GL, read back, each against one plain pass over a buffer of its size:
// a 960 x 640 screen of 200 sprites drawn into a render texture and counted by the eat check's own
// counter (alpha above 10 and not black), and the farm screen at the phone's 2340 x 1080 frame.
// Each frame is timed beside a plain pass of its own, so that both see the machine as it is at that
// moment (a pass timed once, before the frames, read anywhere from 0.8 to 2.2 ms on this shared
// machine). llvmpipe compiles its shader variants at the first draw, so one frame is drawn before
// the timed loop. LP_NUM_THREADS (llvmpipe's rendering threads) is the host's own unless set, so the
// frames are drawn as the play-through draws them; the figure shows it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Boot.h"
#include "core/Ref.h"
#include "farm/meadowCarrotLayer.h"
#include "harness/Harness.h"
#include "render/Image.h"
#include "render/Renderer.h"
#include "render/Texture2D.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"
#include "common/EatSprite.h"
#include "common/meadowFoodData.h"

using namespace eng;

namespace {

constexpr int kWidth = 960, kHeight = 640, kSprites = 200;

// A 64 x 64 disc, opaque inside and clear outside, in one of a few colours.
Texture2D* disc(uint8_t r, uint8_t g, uint8_t b) {
    std::vector<unsigned char> rgba(64 * 64 * 4, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int dx = x - 32, dy = y - 32;
            if (dx * dx + dy * dy >= 30 * 30) continue;
            unsigned char* p = &rgba[(y * 64 + x) * 4];
            p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
        }
    Texture2D* texture = Texture2D::createWithImage(Image::createWithRawData(rgba.data(), 64, 64));
    texture->retain();
    return texture;
}

// The screen: sprites at fixed pseudo-random places, a third of them turned and a third scaled.
Node* makeScreen() {
    Texture2D* textures[] = {disc(230, 120, 40), disc(60, 180, 90), disc(0, 0, 0), disc(250, 240, 200)};
    Node* root = Node::create();
    root->retain();
    uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (int i = 0; i < kSprites; ++i) {
        Sprite* sprite = Sprite::createWithTexture(textures[i % 4]);
        sprite->setPosition(static_cast<float>(next() % kWidth), static_cast<float>(next() % kHeight));
        if (i % 3 == 1) sprite->setRotation(static_cast<float>(next() % 360));
        if (i % 3 == 2) sprite->setScale(0.5f + (next() % 100) / 50.0f);
        root->addChild(sprite, static_cast<int>(next() % 5));
    }
    for (Texture2D* texture : textures) texture->release();
    AutoreleasePool::drain();
    return root;
}

// The memory-bound floor: every byte of the picture read once.
uint64_t plainPass(const std::vector<unsigned char>& buffer) {
    uint64_t sum = 0;
    for (unsigned char byte : buffer) sum += byte;
    return sum;
}

double secondsOf(const std::chrono::steady_clock::duration& d) { return std::chrono::duration<double>(d).count(); }

// Times each frame and then one plain pass over a picture of its size, turn about.
template <class Frame>
void timeAgainstPlainPass(benchmark::State& state, int width, int height, Frame frame) {
    const std::vector<unsigned char> buffer(static_cast<size_t>(width) * height * 4, 7);
    double frameSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(frame());
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(plainPass(buffer));
        const auto t2 = std::chrono::steady_clock::now();
        frameSeconds += secondsOf(t1 - t0);
        plainSeconds += secondsOf(t2 - t1);
        state.SetIterationTime(secondsOf(t1 - t0));
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["plain_pass_us"] = plainSeconds / frames * 1e6;
    state.counters["ratio_to_plain_pass"] = plainSeconds > 0 ? frameSeconds / plainSeconds : 0;
    state.counters["LP_NUM_THREADS"] = std::atof(std::getenv("LP_NUM_THREADS"));
}

void BM_RenderAndCountAgainstPlainPass(benchmark::State& state) {
    Node* screen = makeScreen();
    RenderTexture* target = RenderTexture::create(kWidth, kHeight);
    target->retain();
    auto frame = [&] {
        target->beginWithClear(0, 0, 0, 0);
        target->visit(screen);
        target->end();
        Renderer::getInstance()->render();
        // GL's own bytes, as the eat check reads them: flipping or un-premultiplying changes no count.
        const std::vector<unsigned char>& pixels = target->readPixels();
        return EatSprite::calcute(pixels.data(), pixels.size() / 4);
    };
    state.counters["visible_pixels"] = static_cast<double>(frame());  // warm-up: shader variants compile here
    timeAgainstPlainPass(state, kWidth, kHeight, frame);
    target->release();
    screen->release();
    AutoreleasePool::drain();
}
BENCHMARK(BM_RenderAndCountAgainstPlainPass)->UseManualTime()->Unit(benchmark::kMillisecond);

// The farm as the map opens it, booted as the activity boots the library, drawn into the screen's
// frame buffer at the phone's frame and read back.
void BM_FarmFrameAgainstPlainPass(benchmark::State& state) {
    host::bootLibrary(host::PHONE_FRAME);
    meadowFoodData::setIsDone(true);
    harness::runLayer(meadowCarrotLayer::create());
    harness::advance(1.0);
    const int width = static_cast<int>(host::PHONE_FRAME.width), height = static_cast<int>(host::PHONE_FRAME.height);
    auto frame = [] {
        Image* image = Renderer::renderScreen(Renderer::ScreenSize::Frame);
        if (image) image->release();
        return image != nullptr;
    };
    if (!frame()) {
        state.SkipWithError("no screen to draw");
        return;
    }
    timeAgainstPlainPass(state, width, height, frame);
    harness::tearDown();
    meadowFoodData::setIsDone(false);
}
BENCHMARK(BM_FarmFrameAgainstPlainPass)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    host::useHostRenderThreads();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
