#pragma once
// A running scene to put scene files in, with the studio fixtures on the search path.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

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

// Each text is a whole scene file; the fault is part of the one log line it must give.
struct MalformedCase {
    const char* text;
    const char* fault;
};

template <class Load>
void expectEachRefused(const std::vector<MalformedCase>& cases, Load load) {
    std::string path = eng::FileUtils::getInstance()->getWritablePath() + "Malformed.csb";
    for (const MalformedCase& c : cases) {
        std::ofstream(path) << c.text;
        eng::LogCapture::clear();
        EXPECT_EQ(load(path), nullptr) << c.text;
        ASSERT_EQ(eng::LogCapture::lines().size(), 1u) << c.text;
        const std::string& line = eng::LogCapture::lines()[0].text;
        EXPECT_NE(line.find("Malformed.csb"), std::string::npos) << line;
        EXPECT_NE(line.find(c.fault), std::string::npos) << "wanted \"" << c.fault << "\" in: " << line;
    }
}
