#pragma once
// A running scene with one full-screen layer, nodes to put components on, pictures to load, and a
// record of the events a component raised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComponentEvents.h"
#include "TestPictures.h"
#include "common/component/ZRComponent.h"
#include "eng.h"
#include "harness/Harness.h"
#include "render/Image.h"

namespace components_test {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::harness::setUp({960, 640});
        layer = eng::Layer::create();
        eng::harness::runLayer(layer);
    }
    void TearDown() override {
        eng::harness::tearDown();
        eng::AutoreleasePool::drain();
    }

    // A node of that size, anchored in its middle, standing at that position in the parent.
    eng::Node* addNode(eng::Size size, eng::Vec2 position, eng::Node* parent = nullptr, const std::string& name = "") {
        eng::Node* node = eng::Node::create();
        node->setContentSize(size);
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(position);
        node->setName(name);
        (parent ? parent : layer)->addChild(node);
        return node;
    }

    template <class T>
    static T* make() {
        return dynamic_cast<T*>(T::createObject());
    }

    // A plain picture of that size written into the writable folder, found there by its name.
    static std::string writePicture(const std::string& name, int width, int height,
                                    eng::Color4B colour = {200, 80, 40, 255}) {
        return test_pictures::writePicture(name, width, height, colour);
    }

    eng::Layer* layer = nullptr;
};

}  // namespace components_test
