#pragma once
// A colouring page that colours where the finger lands.
#include "kit/coloring/ColoringNode.h"

// The touch half, shared by both touch pages: a tap colours the region under it, unless taps
// outside the line art are ignored.
class ColoringTouch {
public:
    void setIgnoreOutOfLineframe(bool ignore) { ignoreOutside_ = ignore; }
    bool getIgnoreOutOfLineframe() const { return ignoreOutside_; }

protected:
    ~ColoringTouch();
    void listenOn(ColoringNode* page);

private:
    bool ignoreOutside_ = false;
    eng::EventListenerTouchOneByOne* listener_ = nullptr;  // retained
};

class ColoringTouchNode : public ColoringNode, public ColoringTouch {
public:
    static ColoringTouchNode* create(const std::string& templatePath, const std::string& lineFramePath);
    ColoringTouchNode() = default;  // public for the create pattern
    bool init(const std::string& templatePath, const std::string& lineFramePath) override;
};
