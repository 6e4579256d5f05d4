// One eaten-share check of the burger eating step against one plain pass over a buffer of the
// same pixels: an eat sprite holding the bun base and a burger picture with their darker copies
// and 40 bites in its two stencils, drawn at the step's measured size (its food area, 860 x 480,
// plus 200 points of height), read back and counted. The count alone is the second figure.
// LP_NUM_THREADS (llvmpipe's rendering threads) is the host's own unless set, as the play-through
// draws; the figure shows it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Boot.h"
#include "common/CheckEatPercent.h"
#include "common/EatSprite.h"
#include "eng.h"

using namespace eng;

namespace {

constexpr int kWidth = 860, kHeight = 480 + 200, kBites = 40;

// A picture of that size: an opaque ellipse in one colour on transparency.
Texture2D* ellipse(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float dx = (x - width / 2.0f) / (width / 2.0f), dy = (y - height / 2.0f) / (height / 2.0f);
            if (dx * dx + dy * dy >= 1) continue;
            unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
        }
    Texture2D* texture = Texture2D::createWithImage(Image::createWithRawData(rgba.data(), width, height));
    texture->retain();
    return texture;
}

// The step's food: the bun base at the container's middle, the burger picture over the food
// area's middle, their darker copies, and bites spread over the burger.
struct Burger {
    Node* parent = nullptr;  // "eatContainer"
    EatSprite* eater = nullptr;
    Burger() {
        parent = Node::create();
        parent->retain();
        eater = EatSprite::create();
        parent->addChild(eater);
        Texture2D* bunPicture = ellipse(400, 120, 224, 160, 80);
        Texture2D* burgerPicture = ellipse(520, 300, 200, 90, 40);
        Texture2D* bitePicture = ellipse(100, 100, 255, 255, 255);
        Sprite* bun = Sprite::createWithTexture(bunPicture);
        bun->setPosition(430, 75);
        eater->addSprite(bun);
        Sprite* burger = Sprite::createWithTexture(burgerPicture);
        burger->setPosition(430, 240);
        eater->addSprite(burger);
        eater->CloneSprite();
        uint32_t seed = 12345;
        auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
        for (int i = 0; i < kBites; ++i) {
            const Vec2 at{static_cast<float>(180 + next() % 500), static_cast<float>(40 + next() % 340)};
            for (Layer* mask : {eater->getMaksLayer(), eater->getDownMaskLayer()}) {
                Sprite* bite = Sprite::createWithTexture(bitePicture);
                bite->setPosition(at);
                if (mask == eater->getDownMaskLayer()) bite->setScale(EatSprite::downStampScale);
                mask->addChild(bite);
            }
        }
        for (Texture2D* texture : {bunPicture, burgerPicture, bitePicture}) texture->release();
        AutoreleasePool::drain();
    }
    ~Burger() { parent->release(); }
};

// The memory-bound floor: every byte of the picture read once.
uint64_t plainPass(const std::vector<unsigned char>& buffer) {
    uint64_t sum = 0;
    for (unsigned char byte : buffer) sum += byte;
    return sum;
}

double secondsOf(const std::chrono::steady_clock::duration& d) { return std::chrono::duration<double>(d).count(); }

double plainPassSeconds() {
    const std::vector<unsigned char> buffer(static_cast<size_t>(kWidth) * kHeight * 4, 7);
    constexpr int kPasses = 50;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPasses; ++i) benchmark::DoNotOptimize(plainPass(buffer));
    return secondsOf(std::chrono::steady_clock::now() - start) / kPasses;
}

void report(benchmark::State& state, double seconds, double plainSeconds) {
    state.counters["plain_pass_us"] = plainSeconds * 1e6;
    state.counters["ratio_to_plain_pass"] = seconds / plainSeconds;
    state.counters["LP_NUM_THREADS"] = std::atof(std::getenv("LP_NUM_THREADS"));
}

// The whole check as the step runs it: draw, read back, count, report.
void BM_EatCheckAgainstPlainPass(benchmark::State& state) {
    Burger burger;
    CheckEatPercent* check = CheckEatPercent::create();
    check->retain();
    check->setRenderSize({kWidth, kHeight});
    check->addCheckNode(burger.eater);
    float share = 0;
    check->percentCallback = [&share](float s) { share = s; };
    const double plainSeconds = plainPassSeconds();
    check->checkSchedle(0);  // warm-up (shader variants compile here) and the full amount
    int64_t checks = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        check->checkSchedle(0);
        benchmark::DoNotOptimize(share);
        ++checks;
    }
    const double seconds = secondsOf(std::chrono::steady_clock::now() - start) / static_cast<double>(checks);
    report(state, seconds, plainSeconds);
    check->release();
    AutoreleasePool::drain();
}
BENCHMARK(BM_EatCheckAgainstPlainPass)->Unit(benchmark::kMillisecond);

// The count alone, over the picture the check reads back.
void BM_EatCountAgainstPlainPass(benchmark::State& state) {
    Burger burger;
    RenderTexture* target =
        RenderTexture::create(kWidth, kHeight, Texture2D::PixelFormat::RGBA8888, GL_DEPTH24_STENCIL8);
    target->retain();
    target->beginWithClear(0, 0, 0, 0);
    target->visit(burger.eater);
    target->end();
    Renderer::getInstance()->render();
    Image* image = target->newImage(true);
    const double plainSeconds = plainPassSeconds();
    uint64_t visible = 0;
    int64_t counts = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        visible = CheckEatPercent::calcute(image);
        benchmark::DoNotOptimize(visible);
        ++counts;
    }
    const double seconds = secondsOf(std::chrono::steady_clock::now() - start) / static_cast<double>(counts);
    state.counters["visible_pixels"] = static_cast<double>(visible);
    report(state, seconds, plainSeconds);
    image->release();
    target->release();
    AutoreleasePool::drain();
}
BENCHMARK(BM_EatCountAgainstPlainPass)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    host::useHostRenderThreads();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
