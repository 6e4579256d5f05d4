#pragma once
// A colouring page made from line art alone: its template is the region pattern built from the
// line art, at once or on a worker thread; taps colour nothing until the pattern has loaded.
#include "kit/coloring/ColoringNode.h"
#include "kit/coloring/ColoringTouchNode.h"
#include "kit/coloring/Pattern.h"

class ColoringLineFrameNode : public ColoringNode, public PatternLoadingDelegate {
public:
    static ColoringLineFrameNode* create(const std::string& lineFramePath, bool asynchronous = false);
    // A page drawing into the given canvas (its size is the page's); the line art comes with setPattern.
    static ColoringLineFrameNode* createWithCanvas(eng::RenderTexture* canvas);
    ColoringLineFrameNode() = default;  // public for the create pattern
    ~ColoringLineFrameNode() override;
    using ColoringNode::init;
    virtual bool init(const std::string& lineFramePath, bool asynchronous);
    bool init(eng::RenderTexture* canvas);

    void setPattern(const std::string& lineFramePath, bool asynchronous = false);
    void updatePattern();  // the loaded pattern becomes the template
    Pattern* getPatternNode() const { return pattern_; }
    void setPatternNode(Pattern* pattern);
    void loadPercent(Pattern* pattern, float percent) override;
    void loadEnded(Pattern* pattern) override;
    void debugPattern(bool save);  // "pattern_debug.png" in the writable folder
    float getLoadPercent() const { return percent_; }

private:
    Pattern* pattern_ = nullptr;  // a hidden child
    float percent_ = 0;
};

class ColoringLineFrameTouchNode : public ColoringLineFrameNode, public ColoringTouch {
public:
    static ColoringLineFrameTouchNode* create(const std::string& lineFramePath, bool asynchronous = false);
    ColoringLineFrameTouchNode() = default;  // public for the create pattern
    bool init(const std::string& lineFramePath, bool asynchronous) override;
};
