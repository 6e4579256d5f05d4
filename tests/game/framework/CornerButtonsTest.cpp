// The step screens' scene files carry the corner buttons their layers name, so the global home
// button (and the start-over question behind it) is reachable on every step.
#include <string>
#include <vector>

#include "GameTest.h"
#include "common/BaseStepLayer.h"
#include "common/MainScene.h"

namespace {

class CornerButtonsTest : public GameTest {};

// The screens of the shell and the farm. The loading scene is left out: it is the first scene of
// a run, nothing to go home from, and the controls come only at its end.
TEST_F(CornerButtonsTest, EachStepScreenHasTheCornerButtonsItNames) {
    struct Case {
        const char* screen;
        std::vector<std::string> corners;
    };
    const Case cases[] = {
        {"meadowCarrotLayer", {"btn_home", "btn_more"}},
        {"MapLayer", {}},   // the map empties the list
        {"HomeLayer", {}},  // and so does the home scene
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        eng::RefPtr<eng::Layer> layer(MainScene::createListedLayer(c.screen));
        auto* step = dynamic_cast<BaseStepLayer*>(layer.get());
        ASSERT_NE(step, nullptr);
        ASSERT_NE(step->studioLayer, nullptr);
        EXPECT_EQ(step->cornerBtns, c.corners);
        for (const std::string& button : step->cornerBtns)
            EXPECT_NE(step->studioLayer->getNodeByName(button), nullptr) << button;
    }
    eng::AutoreleasePool::drain();
}

}  // namespace
