#pragma once
// A fresh start for the shell's screens: the launch's search paths and design area, the story
// flags at their launch values, no global controls, no continuation, scripted ads.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "ScriptedAds.h"
#include "common/AdLoadingLayerBase.h"
#include "common/BaseStepLayer.h"
#include "common/RVVisibleRect.h"
#include "eng.h"
#include "harness/Harness.h"
#include "shell/meadowFoodData.h"

namespace h = eng::harness;

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        h::setUp(frame());
        eng::FileUtils::getInstance()->setSearchPaths(AppDelegate::searchPaths);
        RVVisibleRect::setupVisibleRect(AppDelegate::designWidth, AppDelegate::designHeight);
        meadowFoodData::setIsDone(false);
        meadowFoodData::setIsPotato(true);
        BaseStepLayer::keyBack = nullptr;
        if (BaseStepLayer::clickBtns) BaseStepLayer::clickBtns->clear();
        AdLoadingLayerBase::loadingDoneCallback = nullptr;
        eng::clearOpenedURLs();
        ads.reset();  // one script at a time: the old one's removal must not undo the new one
        ads = std::make_unique<ScriptedAds>();
    }
    void TearDown() override {
        h::tearDown();
        ads.reset();
        AdLoadingLayerBase::loadingDoneCallback = nullptr;
        AdLoadingLayerBase::s_adShowAction.reset();
        eng::FileUtils::getInstance()->setSearchPaths({});
    }
    virtual eng::Size frame() const { return {960, 640}; }

    // How many nodes of the running scene are of the class.
    template <class T>
    static int countOf(eng::Node* node = nullptr) {
        if (!node) node = eng::Director::getInstance()->getRunningScene();
        if (!node) return 0;
        int count = dynamic_cast<T*>(node) ? 1 : 0;
        for (eng::Node* child : node->getChildren()) count += countOf<T>(child);
        return count;
    }

    static int count(const std::vector<std::string>& sounds, const std::string& sound) {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }

    std::unique_ptr<ScriptedAds> ads;
};
