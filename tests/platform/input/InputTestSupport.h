#pragma once
// A running scene to hang listeners on, and listeners that write what they hear into a log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng.h"

namespace input_test {

class RunningSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::getInstance()->reset();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        eng::Director::getInstance()->mainLoop(1 / 60.f);
    }
    void TearDown() override {
        eng::TouchInput::cancelAll();
        eng::Director::getInstance()->getEventDispatcher()->setEnabled(true);
        eng::Director::getInstance()->reset();
    }
    eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

    // A node covering the whole design area, so every touch lands on it.
    eng::Node* addNode(eng::Node* parent, int z, const std::string& name) {
        eng::Node* node = eng::Node::create();
        node->setContentSize({960, 640});
        parent->addChild(node, z, name);
        return node;
    }

    // A one-by-one listener on the node that logs "<name>:<phase>" and claims when asked to.
    eng::EventListenerTouchOneByOne* listenOn(eng::Node* node, bool claims, bool swallows) {
        auto* listener = eng::EventListenerTouchOneByOne::create();
        const std::string name = node->getName();
        listener->setSwallowTouches(swallows);
        listener->onTouchBegan = [this, name, claims](eng::Touch*, eng::Event*) {
            heard.push_back(name + ":began");
            return claims;
        };
        listener->onTouchMoved = [this, name](eng::Touch*, eng::Event*) { heard.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](eng::Touch*, eng::Event*) { heard.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](eng::Touch*, eng::Event*) { heard.push_back(name + ":cancelled"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    void tap(eng::Vec2 at = {100, 100}) {
        eng::TouchInput::began(0, at);
        eng::TouchInput::ended(0, at);
    }

    eng::Scene* scene = nullptr;
    std::vector<std::string> heard;
};

}  // namespace input_test
