#pragma once
// The waiting screen behind the game list and the full-screen picture while their data arrives:
// a background, stars drifting over the top, monsters jumping up one after another, and a back
// key that does nothing. It stays until its owner removes it.
#include <vector>

#include "eng.h"

class StudioLayer;

class CrossLoadingLayer : public eng::Layer {
public:
    ENG_CREATE_FUNC(CrossLoadingLayer)
    bool init() override;
    void onEnterTransitionDidFinish() override;

    static constexpr int monsterCount = 6;
    static constexpr int jumpTag = 1011;

protected:
    CrossLoadingLayer() = default;

private:
    void starCall();
    void showStar();
    void monsterCall();
    void fitBackground();

    std::vector<int32_t> freeSlots;     // places whose monster is not jumping
    std::vector<int32_t> freePictures;  // monster pictures not in use
    StudioLayer* studio = nullptr;      // a child
    eng::Vec2 starCentre;
};
