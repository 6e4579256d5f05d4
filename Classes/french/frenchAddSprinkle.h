#pragma once
// Placed over a food picture, scatters six sprinkles onto the picture's opaque part at each tap
// above it: they drop from the tap's height onto random heights inside the silhouette. The node
// takes its parent's space as the picture's (it sits at the parent's origin, unscaled).
#include <functional>
#include <string>
#include <vector>

#include "eng.h"

class frenchAddSprinkle : public eng::Node {
public:
    static constexpr int sprinklesPerTap = 6;
    static constexpr int bandMargin = 10;
    static constexpr float fallSeconds = 0.6f;
    static constexpr float waveDelay = 0.15f;
    static constexpr int perWave = 4;

    ENG_CREATE_FUNC(frenchAddSprinkle)
    bool init() override;
    ~frenchAddSprinkle() override;
    void onEnter() override;

    void setSprinklePath(const std::vector<std::string>& paths) { sprinklePaths = paths; }
    void caculatePos();  // the parent's content size
    void caculatePos(const eng::Size& size);
    void setEnable(bool on);
    void setSwallowTouches(bool swallow);
    bool touchBegan(eng::Touch* touch, eng::Event* event);
    void touchEnded(eng::Touch* touch, eng::Event* event);

    const std::vector<int>& getColumnTops() const { return tops; }
    const std::vector<int>& getColumnBottoms() const { return bottoms; }

    std::function<void(eng::Touch*)> tapCallback;

private:
    bool inZone(eng::Touch* touch) const;
    void scatter(int startHeight);
    eng::Sprite* newSprinkle();

    bool enabled = true;
    bool swallow = false;
    eng::EventListenerTouchOneByOne* touchListener = nullptr;  // retained
    std::vector<std::string> sprinklePaths;
    std::vector<int> tops, bottoms;
    eng::Size maskSize;
};
