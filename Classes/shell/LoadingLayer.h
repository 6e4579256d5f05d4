#pragma once
// The first scene of every run: a tent pops up, a girl jumps in, three groups of foods pop in and
// the logo fades in; at 8.0 s the page turns to the home scene and the global controls go in.
#include <string>

#include "common/BaseStepLayer.h"

class LoadingLayer : public BaseStepLayer {
public:
    static constexpr const char* sceneFile = "loading_android/LoadingScene.csb";
    static constexpr float homeDelay = 8.0f;
    static constexpr float homePageTurn = 1.2f;

    ENG_CREATE_FUNC(LoadingLayer)
    bool init() override;

    void showFood(const std::string& unused);
    void enCallBack();  // leaves for home and installs the global controls

    eng::Node* tent = nullptr;

protected:
    LoadingLayer() = default;

private:
    void girlEntrance();
    void showGroup(const std::string& group);
};
