/*
 * Gives the enclosed areas of a line drawing distinct opaque colours by flooding from transparent
 * pixels. The fill runs on the caller's thread or a worker, and handBack then posts the texture
 * upload and the delegate calls to the main thread. A reference taken beforehand keeps the object
 * alive until that post has run, and mutex_ guards the pixels during a worker's fill.
 */
#include "kit/coloring/Pattern.h"

#include <system_error>
#include <thread>

#include "kit/scribble/ScribbleUtil.h"

const eng::Color4B Pattern::_patternStartColor{10, 10, 10, 255};
const eng::Color4B Pattern::_patternEndColor{250, 250, 250, 255};
const int Pattern::_patternColorStep = 5;
const int Pattern::PALETTE_SIZE = 49 * 49 * 49;
std::atomic<int> Pattern::inFlight_{0};

Pattern* Pattern::create(const std::string& path) { return eng::create<Pattern>(path); }

bool Pattern::init(const std::string& path) { return BoundaryFillNode::init(path); }

// Counts in base 49, red first: index 50 has steps 1, 1, 0 and gives (15, 15, 10). Channels stay
// within 10 to 250, so no colour equals the black boundary.
eng::Color4B Pattern::paletteColor(int index) {
    const int steps = (_patternEndColor.r - _patternStartColor.r) / _patternColorStep + 1;  // 49
    const auto channel = [](int step) { return static_cast<uint8_t>(_patternStartColor.r + step * _patternColorStep); };
    return {channel(index % steps), channel(index / steps % steps), channel(index / (steps * steps)), 255};
}

void Pattern::fillRegions() {
    ScribbleUtil* util = ScribbleUtil::getInstance();
    fillNumber_ = 0;
    int64_t micro = util->getCurrentTimeByMicroseconds();
    eng::log("start      %ld %ld", static_cast<long>(micro), static_cast<long>(micro / 1000000));
    const int width = getWidth(), height = getHeight();
    bool full = false;
    for (int y = 1; y < height; ++y) {
        for (int x = 1; x < width; ++x) {
            // A flood covers everything up to opaque black, soft line edges included, and leaves
            // it opaque. A pixel still transparent here therefore belongs to a region not yet
            // filled.
            if (image_->getPixel(x, y).a != 0) continue;
            if (fillNumber_ >= PALETTE_SIZE) {
                if (!full)
                    eng::log("Pattern: more regions than the palette's %d colours; the rest stay unfilled",
                             PALETTE_SIZE);
                full = true;
                continue;
            }
            boundarySeedFill(x, y, paletteColor(fillNumber_++));
        }
        progress_ = static_cast<float>(y + 1) / static_cast<float>(height);
    }
    eng::log("pre fill number %d", fillNumber_);
    micro = util->getCurrentTimeByMicroseconds();
    eng::log("middle     %ld %ld", static_cast<long>(micro), static_cast<long>(micro / 1000000));
}

void Pattern::handBack() {
    // This object is retained until the hand-back; if the owner let it go meanwhile, nobody waits.
    eng::MainThreadQueue::post([this] {
        if (getReferenceCount() > 1) refreshPatternData();
        release();
    });
}

void Pattern::fillPattern() {
    if (!image_) return;
    if (asynchronous_) {
        // Held for the whole fill, so getPatternImage meanwhile returns null instead of waiting or
        // copying half-filled pixels.
        std::lock_guard<std::mutex> hold(mutex_);
        fillRegions();
    } else {
        fillRegions();
        // Balances the release in handBack; on the worker's path fillPatternAsync has already
        // taken this reference.
        retain();
    }
    handBack();
}

void Pattern::fillPatternAsync() {
    if (!image_) return;
    asynchronous_ = true;
    retain();  // for the worker, until its hand-back on the main thread
    ++inFlight_;
    try {
        std::thread([this] {
            fillPattern();
            // The object may be gone once fillPattern has handed it back, so nothing but the
            // static counter is touched here.
            --inFlight_;
        }).detach();
    } catch (const std::system_error&) {
        eng::log("thread constructor failed");
        --inFlight_;
        asynchronous_ = false;
        // Calls the steps directly, because fillPattern would now retain a second time for a
        // single release.
        fillRegions();
        handBack();
    }
}

void Pattern::refreshPatternData() {
    {
        // The lock ends before the delegate is called: loadEnded can lead to getPatternImage,
        // which tries the same mutex. loaded_ is set first because updatePattern tests it.
        std::lock_guard<std::mutex> hold(mutex_);
        updateImage();
        loaded_ = true;
    }
    loadPercent(1.0f);
    if (delegate_) delegate_->loadEnded(this);
}

void Pattern::loadPercent(float percent) {
    progress_ = percent;
    if (delegate_) delegate_->loadPercent(this, percent);
}

eng::Image* Pattern::getPatternImage() {
    std::unique_lock<std::mutex> hold(mutex_, std::try_to_lock);
    if (!hold.owns_lock() || !image_) return nullptr;
    // The caller owns this copy and has to release it or pass the reference on.
    eng::Image* copy = new eng::Image();
    copy->initWithRawData(image_->getData(), image_->getWidth(), image_->getHeight());
    return copy;
}

bool Pattern::savePattern(const std::string& fileName) {
    eng::Image* image = getPatternImage();
    if (!image) return false;
    const bool saved = image->savePNG(eng::FileUtils::getInstance()->getWritablePath() + fileName, true);
    image->release();
    return saved;
}
