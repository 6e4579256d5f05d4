// Two frames drawn through GL, read back, each against one plain pass over a buffer of its size:
// a 960 x 640 screen of 200 sprites drawn into a render texture and counted as the eat check counts
// (alpha above 10 and not black), and the farm screen at the phone's 2340 x 1080 frame. llvmpipe
// compiles its shader variants at the first draw, so one frame is drawn before the timed loop.
// LP_NUM_THREADS (llvmpipe's rendering threads) is 4 unless set; the figure shows it.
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

uint64_t countVisible(const Image* image) {
    uint64_t count = 0;
    const unsigned char* p = image->getData();
    for (size_t i = 0, n = image->getDataLen(); i < n; i += 4)
        if (p[i + 3] > 10 && (p[i] | p[i + 1] | p[i + 2]) != 0) ++count;
    return count;
}

// The memory-bound floor: every byte of the picture read once.
uint64_t plainPass(const std::vector<unsigned char>& buffer) {
    uint64_t sum = 0;
    for (unsigned char byte : buffer) sum += byte;
    return sum;
}

double secondsOf(const std::chrono::steady_clock::duration& d) { return std::chrono::duration<double>(d).count(); }

// One plain pass over a picture of this size, measured in this run.
double plainPassSeconds(int width, int height) {
    const std::vector<unsigned char> buffer(static_cast<size_t>(width) * height * 4, 7);
    constexpr int kPasses = 50;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPasses; ++i) benchmark::DoNotOptimize(plainPass(buffer));
    return secondsOf(std::chrono::steady_clock::now() - start) / kPasses;
}

void report(benchmark::State& state, double frameSeconds, double plainSeconds) {
    state.counters["plain_pass_us"] = plainSeconds * 1e6;
    state.counters["ratio_to_plain_pass"] = frameSeconds / plainSeconds;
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
        Image* image = target->newImage();
        const uint64_t visible = countVisible(image);
        image->release();
        return visible;
    };
    const double plainSeconds = plainPassSeconds(kWidth, kHeight);
    uint64_t visible = frame();  // warm-up: shader variants compile here

    int64_t frames = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        visible = frame();
        benchmark::DoNotOptimize(visible);
        ++frames;
    }
    const double frameSeconds = secondsOf(std::chrono::steady_clock::now() - start) / static_cast<double>(frames);
    state.counters["visible_pixels"] = static_cast<double>(visible);
    report(state, frameSeconds, plainSeconds);
    target->release();
    screen->release();
    AutoreleasePool::drain();
}
BENCHMARK(BM_RenderAndCountAgainstPlainPass)->Unit(benchmark::kMillisecond);

// The farm as the map opens it, booted as the activity boots the library, drawn into the screen's
// frame buffer at the phone's frame and read back.
void BM_FarmFrameAgainstPlainPass(benchmark::State& state) {
    host::bootLibrary(host::PHONE_FRAME);
    meadowFoodData::setIsDone(true);
    harness::runLayer(meadowCarrotLayer::create());
    harness::advance(1.0);
    const int width = static_cast<int>(host::PHONE_FRAME.width), height = static_cast<int>(host::PHONE_FRAME.height);
    const double plainSeconds = plainPassSeconds(width, height);
    auto frame = [] {
        Image* image = Renderer::renderScreen(Renderer::ScreenSize::Frame);
        if (image) image->release();
        return image != nullptr;
    };
    if (!frame()) {
        state.SkipWithError("no screen to draw");
        return;
    }
    int64_t frames = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame());
        ++frames;
    }
    const double frameSeconds = secondsOf(std::chrono::steady_clock::now() - start) / static_cast<double>(frames);
    report(state, frameSeconds, plainSeconds);
    harness::tearDown();
    meadowFoodData::setIsDone(false);
}
BENCHMARK(BM_FarmFrameAgainstPlainPass)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "4", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
