#pragma once
// The farm map, the hub once the story is over: turning windmills, bobbing bubbles and a walking
// ox; a tap on a station's touch spot marks it, stops the ox and 2.3 s later opens the station.
#include <string>

#include "common/BaseStepLayer.h"

namespace eng {
class ArmatureDisplay;
}

class MapLayer : public BaseStepLayer {
    DYN_DECLARE_CLASS(MapLayer)

public:
    static constexpr const char* sceneFile = "MapLayer.csb";
    static constexpr float stationDelay = 2.3f;
    static constexpr float oxStartDelay = 0.1f;
    static constexpr float walkLeg = 30.0f;  // seconds out, and as many back
    static constexpr const char* tapSound = "sound/choose.mp3";
    static constexpr const char* tapBurst = "particles/fullScreen/flowerHeart.plist";

    ENG_CREATE_FUNC(MapLayer)
    bool init() override;
    void onEnterTransitionDidFinish() override;

    void showUI();  // starts the ox: its walk and its two sound loops
    void touchEnd(eng::ui::Widget* widget) override;

    bool acceptTaps = true;
    eng::ArmatureDisplay* oxDisplay = nullptr;  // a child of "niuNode"

protected:
    MapLayer() = default;

private:
    void turnWindmills();
    void loadOx();
    void bobBubbles();
    void walkCycle();
    void burstAt(eng::ui::Widget* widget);
    void openStation(const std::string& stationClass, eng::ui::Widget* spot);

    eng::Node* niuNode = nullptr;
};
