#pragma once
// A running scene to put scene files in, with the studio fixtures on the search path.
#include <gtest/gtest.h>

#include "core/Log.h"
#include "director/Director.h"
#include "scene/Scene.h"
#include "storage/FileUtils.h"

class StudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::getInstance()->reset();
        eng::FileUtils::getInstance()->setSearchPaths({TEST_FIXTURE_DIR "/studio/"});
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        frame();
        eng::LogCapture::clear();
    }
    void TearDown() override {
        eng::Director::getInstance()->reset();
        eng::FileUtils::getInstance()->setSearchPaths({});
    }
    void frame() { eng::Director::getInstance()->mainLoop(1.0f / 60); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }

    eng::Scene* scene = nullptr;
};
