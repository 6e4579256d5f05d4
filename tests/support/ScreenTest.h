#pragma once
// A game test on a bare screen: one full-screen layer running alone, with nodes and pictures to
// put the piece under test on, for the pieces that no screen of the game shows on its own.
#include <string>

#include "GameTest.h"
#include "TestPictures.h"

class ScreenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        screen = eng::Layer::create();
        eng::harness::runLayer(screen);
    }

    // A node of that size, anchored in its middle, standing at that position in the parent (the
    // screen unless one is given).
    eng::Node* addNode(eng::Size size, eng::Vec2 position, eng::Node* parent = nullptr, const std::string& name = "") {
        eng::Node* node = eng::Node::create();
        node->setContentSize(size);
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(position);
        node->setName(name);
        (parent ? parent : screen)->addChild(node);
        return node;
    }

    // A new object of a registered class, made as the class registry makes it.
    template <class T>
    static T* make() {
        return eng::create<T>();
    }

    // A plain picture of that size in the writable folder; its full path.
    static std::string picture(const std::string& name, int width, int height,
                               eng::Color4B colour = {200, 80, 40, 255}) {
        return test_pictures::writePicture(name, width, height, colour);
    }

    eng::Layer* screen = nullptr;
};
