// Every listed step screen's scene file carries the corner buttons its layer names, so the global
// home button (and the start-over question behind it) is reachable on every step.
#include <string>
#include <vector>

#include "GameTest.h"
#include "common/BaseStepLayer.h"
#include "common/MainScene.h"

namespace {

class CornerButtonsTest : public GameTest {};

TEST_F(CornerButtonsTest, EveryStepScreenHasTheCornerButtonsItNames) {
    // The first scene of a run is no step: the controls come at its end, and home is where it goes.
    const std::string intro = "LoadingLayer";
    int checked = 0;
    for (const auto& [name, create] : MainScene::getSceneCreates()) {
        SCOPED_TRACE(name);
        if (name == intro) continue;
        eng::RefPtr<eng::Layer> layer(create());
        auto* step = dynamic_cast<BaseStepLayer*>(layer.get());
        if (!step || !step->studioLayer) continue;
        for (const std::string& button : step->cornerBtns)
            EXPECT_NE(step->studioLayer->getNodeByName(button), nullptr) << button;
        checked += !step->cornerBtns.empty();
    }
    EXPECT_GE(checked, 1);  // the farm at least
    eng::AutoreleasePool::drain();
}

}  // namespace
