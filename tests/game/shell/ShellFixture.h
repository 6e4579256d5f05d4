#pragma once
// A fresh launch for the shell's screens, with scripted ads.
#include <memory>

#include "GameTest.h"
#include "ScriptedAds.h"
#include "common/AdLoadingLayerBase.h"
#include "common/BaseStepLayer.h"
#include "common/meadowFoodData.h"

namespace h = eng::harness;

class ShellFixture : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ads.reset();  // one script at a time: the old one's removal must not undo the new one
        ads = std::make_unique<ScriptedAds>();
    }
    void TearDown() override {
        GameTest::TearDown();
        ads.reset();
    }

    std::unique_ptr<ScriptedAds> ads;
};
