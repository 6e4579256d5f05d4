#pragma once
// A region picture made from a line frame: every closed transparent region gets its own colour
// of the palette, so that a tap can tell regions apart by colour. The fill can run on a worker
// thread, which owns the pixels (under the mutex) until it hands back to the main thread.
#include <atomic>
#include <mutex>
#include <string>

#include "kit/coloring/BoundaryFillNode.h"

class Pattern;

class PatternLoadingDelegate {
public:
    virtual ~PatternLoadingDelegate() = default;
    virtual void loadPercent(Pattern* pattern, float percent) = 0;
    virtual void loadEnded(Pattern* pattern) = 0;
};

class Pattern : public BoundaryFillNode {
public:
    static const eng::Color4B _patternStartColor;  // (10, 10, 10)
    static const eng::Color4B _patternEndColor;    // (250, 250, 250)
    static const int _patternColorStep;            // 5
    static const int PALETTE_SIZE;                 // 49 x 49 x 49

    static Pattern* create(const std::string& path);
    Pattern() = default;  // public for the create pattern
    bool init(const std::string& path) override;

    // The palette's colour of a region number: red fastest, then green, then blue.
    static eng::Color4B paletteColor(int index);

    void fillPattern();
    void fillPatternAsync();
    void refreshPatternData();  // main thread: the pixels into the texture, then the delegate
    void loadPercent(float percent);
    // The region picture (null while a worker owns it); one reference, owned by the caller.
    eng::Image* getPatternImage();
    bool savePattern(const std::string& fileName);  // into the writable folder
    void setDelegate(PatternLoadingDelegate* delegate) { delegate_ = delegate; }
    int getFillNumber() const { return fillNumber_; }
    float getProgress() const { return progress_; }
    bool isLoaded() const { return loaded_; }

    // Fills under way on worker threads, for whoever must wait for them.
    static int fillsInFlight() { return inFlight_; }

private:
    void fillRegions();
    void handBack();

    std::mutex mutex_;
    bool asynchronous_ = false;
    int fillNumber_ = 0;
    std::atomic<float> progress_{0};
    bool loaded_ = false;
    PatternLoadingDelegate* delegate_ = nullptr;
    static std::atomic<int> inFlight_;
};
