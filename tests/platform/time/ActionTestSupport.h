#pragma once
// A running scene to put nodes in, frames of chosen lengths, and a probe action that records its time.
#include <gtest/gtest.h>

#include <vector>

#include "eng.h"

namespace eng::testing {

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        Director::getInstance()->runWithScene(Scene::create());
        frame(0);
        scene = Director::getInstance()->getRunningScene();
    }
    void TearDown() override { Director::getInstance()->reset(); }

    static void frame(float dt) { Director::getInstance()->mainLoop(dt); }
    static void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) frame(dt);
    }
    Node* addNode(const Vec2& position = Vec2::ZERO) {
        Node* node = Node::create();
        node->setPosition(position);
        scene->addChild(node);
        return node;
    }
    // Runs the action and takes the frame that starts its clock, so later frames map to its time.
    static void start(Node* node, Action* action) {
        node->runAction(action);
        frame(0);
    }

    Scene* scene = nullptr;
};

// Game code subclasses interval actions like this one; it records every time it is given.
class ProbeAction : public ActionInterval {
public:
    static ProbeAction* create(float duration) { return eng::create<ProbeAction>(duration); }
    bool init(float duration) { return initWithDuration(duration); }
    const char* kind() const override { return "Probe"; }
    void update(float t) override { times.push_back(t); }
    void stop() override {
        ++stops;
        ActionInterval::stop();
    }
    ProbeAction* clone() const override { return create(duration_); }
    std::vector<float> times;
    int stops = 0;
};

}  // namespace eng::testing
