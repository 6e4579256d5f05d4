#pragma once
// A small fixture screen for the kit's pieces: one layer, nodes and pictures to put them on, the
// kit's fixture folder first on the search paths, and a record of the events a component raised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComponentEvents.h"
#include "GameTest.h"
#include "TestPictures.h"

namespace kit_test {

namespace h = eng::harness;

using components_test::EventRecord;
using components_test::Heard;

class KitTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        std::vector<std::string> paths = eng::FileUtils::getInstance()->getSearchPaths();
        paths.insert(paths.begin(), TEST_FIXTURE_DIR "/kit/");
        eng::FileUtils::getInstance()->setSearchPaths(paths);
        record = EventRecord();
        screen = eng::Layer::create();
        h::runLayer(screen);
    }

    eng::Node* addNode(eng::Size size, eng::Vec2 position, const std::string& name = "") {
        eng::Node* node = eng::Node::create();
        node->setContentSize(size);
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(position);
        node->setName(name);
        screen->addChild(node);
        return node;
    }

    template <class T>
    static T* make() {
        return dynamic_cast<T*>(T::createObject());
    }

    // A plain picture of that size in the writable folder; its full path.
    static std::string picture(const std::string& name, int width, int height,
                               eng::Color4B colour = {200, 80, 40, 255}) {
        return test_pictures::writePicture(name, width, height, colour);
    }

    eng::Layer* screen = nullptr;
    EventRecord record;
};

}  // namespace kit_test
