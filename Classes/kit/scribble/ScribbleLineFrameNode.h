#pragma once
// Colouring inside the lines: the region pattern built from a line-art picture masks the paint,
// and each stroke keeps to the region it started in.
#include "kit/coloring/Pattern.h"
#include "kit/scribble/ScribblePatternNode.h"

class ScribbleLineFrameNode : public ScribblePatternNode, public PatternLoadingDelegate {
public:
    static ScribbleLineFrameNode* create(eng::Size size);
    ScribbleLineFrameNode() = default;  // public for the create pattern
    ~ScribbleLineFrameNode() override;

    // Builds the region pattern from the line art, at once or on a worker thread; the paint has no
    // mask until it has loaded.
    virtual void setPattern(const std::string& lineFramePath, bool asynchronous);
    void setLineFrame(eng::Node* lineFrame, eng::Vec2 position);  // shows the line art
    // Makes the region under the finger the mask, then paints.
    void paint(eng::Vec2 point) override;
    void paint(eng::Vec2 from, eng::Vec2 to) override;
    void loadPercent(Pattern* pattern, float percent) override;
    void loadEnded(Pattern* pattern) override;
    void debugPattern(bool save);  // "pattern_debug.png" in the writable folder
    Pattern* getPatternNode() const { return pattern_; }
    bool isPatternLoaded() const { return pattern_ && pattern_->isLoaded(); }

private:
    using ScribbleNode::paint;
    Pattern* pattern_ = nullptr;      // a hidden child
    eng::Node* lineFrame_ = nullptr;  // a child
};
