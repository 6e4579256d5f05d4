#pragma once
// The title screen: a table springs up, nine foods fly in, three oxen fade in, a light spins,
// the logo whirls in and the play button spins in. Play opens the farm on a first play and the
// map once the story is over, behind the ad curtain.
#include "shell/BaseHomeLayer.h"

class HomeLayer : public BaseHomeLayer {
public:
    static constexpr const char* sceneFile = "HomeLayer.csb";
    static constexpr const char* music = "sound/bg_sleep.mp3";
    static constexpr float lightDelay = 2.85f;
    static constexpr float logoDelay = 5.2f;

    ENG_CREATE_FUNC(HomeLayer)
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    void playClick() override;
    void showAdsCallBack() override;
    void showTool();

protected:
    HomeLayer() = default;

private:
    void flyInPictures();
    void fadeInOxen();
    void showLight();
    void showLogo();
    void showPlayButton();
};
