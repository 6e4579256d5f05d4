#pragma once
// The game's ad curtain: the loading scene's art with three bobbing foods, no minimum wait and
// a maximum wait of 3.0 s.
#include "common/AdLoadingLayerBase.h"

class StudioLayer;

class ZR_adLoadingLayer : public AdLoadingLayerBase {
public:
    static constexpr const char* sceneFile = "loading_android/LoadingScene.csb";
    static constexpr float maxWait = 3.0f;
    static constexpr float minWait = 0.0f;

    ZR_adLoadingLayer() = default;
    bool init() override;
    void onEnterTransitionDidFinish() override;

    StudioLayer* getStudioLayer() const { return studioLayer; }

private:
    void fitBackground();

    StudioLayer* studioLayer = nullptr;  // a child
    bool backKeyRegistered = false;
};
