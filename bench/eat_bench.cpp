// The eat sprite's own measurement at 960 x 640 and the sprinkle's opaque-pixel scan on a 400 x 300
// box, each against one plain pass over the same bytes, timed in the same run. The measurement
// draws a fries picture and a sauce picture (about half the screen between them) over their
// darker copies through the two inverted clipping nodes, with 40 bites in both stencils, reads
// the picture back and counts it; the count alone is reported as well, so a slow count cannot
// hide behind the drawing, and so is the fixed cost of a render texture made, cleared and read
// back empty. The scan walks the rows once, keeping each column's first and last opaque row.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Boot.h"
#include "common/EatSprite.h"
#include "eng.h"
#include "french/frenchPicHelp.h"
#include "harness/Harness.h"

using namespace eng;

namespace {

constexpr int kWidth = 960, kHeight = 640, kBites = 40;

// Opaque inside the ellipse that fills the picture, clear outside.
Image* ellipse(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double dx = (x + 0.5 - width / 2.0) / (width / 2.0), dy = (y + 0.5 - height / 2.0) / (height / 2.0);
            if (dx * dx + dy * dy > 1) continue;
            unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
        }
    return Image::createWithRawData(rgba.data(), width, height);
}

Sprite* spriteOf(Image* image) { return Sprite::createWithTexture(Texture2D::createWithImage(image)); }

uint64_t plainPass(const std::vector<unsigned char>& buffer) {
    uint64_t sum = 0;
    for (unsigned char byte : buffer) sum += byte;
    return sum;
}

double secondsOf(const std::chrono::steady_clock::duration& d) { return std::chrono::duration<double>(d).count(); }

// One plain pass over that many bytes, measured in this run.
double plainPassSeconds(size_t bytes) {
    const std::vector<unsigned char> buffer(bytes, 7);
    constexpr int kPasses = 50;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPasses; ++i) benchmark::DoNotOptimize(plainPass(buffer));
    return secondsOf(std::chrono::steady_clock::now() - start) / kPasses;
}

template <class Work>
double secondsPerIteration(benchmark::State& state, Work work) {
    int64_t runs = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        work();
        ++runs;
    }
    return secondsOf(std::chrono::steady_clock::now() - start) / static_cast<double>(runs);
}

void report(benchmark::State& state, double seconds, double plainSeconds) {
    state.counters["plain_pass_us"] = plainSeconds * 1e6;
    state.counters["ratio_to_plain_pass"] = seconds / plainSeconds;
    state.counters["LP_NUM_THREADS"] = std::atof(std::getenv("LP_NUM_THREADS"));
}

void BM_EatMeasurementAgainstPlainPass(benchmark::State& state) {
    harness::setUp({kWidth, kHeight});
    Layer* layer = Layer::create();
    EatSprite* eat = EatSprite::create();
    eat->setCheckEnable(false);  // measured by hand below
    Sprite* fries = spriteOf(ellipse(700, 480, 240, 200, 80));
    fries->setPosition(420, 320);
    Sprite* sauce = spriteOf(ellipse(300, 200, 200, 40, 30));
    sauce->setPosition(800, 160);
    eat->addSprite(fries);
    eat->addSprite(sauce);
    eat->CloneSprite();
    layer->addChild(eat);
    harness::runLayer(layer);
    float share = 0;
    eat->percentCallback = [&share](float eaten) { share = eaten; };
    eat->checkEatStatus(0);  // warm-up, and the whole food's count
    Texture2D* bite = Texture2D::createWithImage(ellipse(80, 80, 255, 255, 255));
    uint32_t seed = 7;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (int n = 0; n < kBites; ++n) {
        const Vec2 at{static_cast<float>(100 + next() % 760), static_cast<float>(80 + next() % 480)};
        Sprite* upper = Sprite::createWithTexture(bite);
        upper->setPosition(at);
        eat->getMaksLayer()->addChild(upper);
        Sprite* lower = Sprite::createWithTexture(bite);
        lower->setPosition(at);
        lower->setScale(EatSprite::downStampScale);
        eat->getDownMaskLayer()->addChild(lower);
    }

    const double plainSeconds = plainPassSeconds(static_cast<size_t>(kWidth) * kHeight * 4);
    const double seconds = secondsPerIteration(state, [eat] { eat->checkEatStatus(0); });
    state.counters["eaten_share"] = share;
    report(state, seconds, plainSeconds);
    harness::tearDown();
}
BENCHMARK(BM_EatMeasurementAgainstPlainPass)->Unit(benchmark::kMillisecond);

void BM_RenderTextureMadeAgainstPlainPass(benchmark::State& state) {
    harness::setUp({kWidth, kHeight});
    const double plainSeconds = plainPassSeconds(static_cast<size_t>(kWidth) * kHeight * 4);
    const double seconds = secondsPerIteration(state, [] {
        RenderTexture* texture =
            RenderTexture::create(kWidth, kHeight, Texture2D::PixelFormat::RGBA8888, GL_DEPTH24_STENCIL8);
        texture->beginWithClear(0, 0, 0, 0);
        texture->end();
        Image* image = texture->newImage(true);
        image->release();
        AutoreleasePool::drain();
    });
    report(state, seconds, plainSeconds);
    harness::tearDown();
}
BENCHMARK(BM_RenderTextureMadeAgainstPlainPass)->Unit(benchmark::kMillisecond);

void BM_EatCountAgainstPlainPass(benchmark::State& state) {
    std::vector<unsigned char> rgba(static_cast<size_t>(kWidth) * kHeight * 4);
    uint32_t seed = 3;
    for (unsigned char& byte : rgba) byte = static_cast<unsigned char>((seed = seed * 1103515245u + 12345u) >> 24);
    const double plainSeconds = plainPassSeconds(rgba.size());
    uint64_t visible = 0;
    const double seconds = secondsPerIteration(state, [&] {
        visible = EatSprite::calcute(rgba.data(), rgba.size() / 4);
        benchmark::DoNotOptimize(visible);
    });
    state.counters["visible_pixels"] = static_cast<double>(visible);
    report(state, seconds, plainSeconds);
}
BENCHMARK(BM_EatCountAgainstPlainPass)->Unit(benchmark::kMicrosecond);

void BM_OpaqueScanAgainstPlainPass(benchmark::State& state) {
    Image* box = ellipse(400, 300, 230, 60, 60);
    box->retain();
    AutoreleasePool::drain();
    const double plainSeconds = plainPassSeconds(box->getDataLen());
    std::vector<int> tops, bottoms;
    const double seconds = secondsPerIteration(state, [&] {
        frenchPicHelp::caluteImage(box, tops, bottoms);
        benchmark::DoNotOptimize(tops.data());
    });
    report(state, seconds, plainSeconds);
    box->release();
}
BENCHMARK(BM_OpaqueScanAgainstPlainPass)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    host::useHostRenderThreads();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
