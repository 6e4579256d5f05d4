#pragma once
// A running scene for widgets, pictures written on the fly, and fingers that tap and drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestPictures.h"
#include "eng.h"
#include "scene/Label.h"
#include "scene/RenderTexture.h"

namespace ui_test {

class WidgetSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::getInstance()->reset();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        frame();
    }
    void TearDown() override {
        eng::TouchInput::cancelAll();
        eng::Director::getInstance()->reset();
    }

    static void frame(float seconds = 1 / 60.f) { eng::Director::getInstance()->mainLoop(seconds); }

    // A plain picture file of the given size; the absolute path serves as its name.
    static std::string writePicture(const std::string& name, int width, int height) {
        return test_pictures::writePicture(name, width, height, {200, 200, 200, 200});
    }

    static void tap(eng::Vec2 at) {
        eng::TouchInput::began(0, at);
        eng::TouchInput::ended(0, at);
    }

    // One frame per step, as a finger moves across the screen.
    static void drag(eng::Vec2 from, eng::Vec2 to, int steps) {
        eng::TouchInput::began(0, from);
        for (int i = 1; i <= steps; ++i) {
            frame();
            eng::TouchInput::moved(0, from + (to - from) * (float(i) / float(steps)));
        }
        eng::TouchInput::ended(0, to);
    }

    // Records a widget's touch phases as "<name>:<phase>".
    void record(eng::ui::Widget* widget) {
        const std::string name = widget->getName();
        widget->addTouchEventListener([this, name](eng::Ref*, eng::ui::Widget::TouchEventType type) {
            static const char* phases[] = {"began", "moved", "ended", "canceled"};
            heard.push_back(name + ":" + phases[static_cast<int>(type)]);
        });
        widget->addClickEventListener([this, name](eng::Ref*) { heard.push_back(name + ":click"); });
    }

    eng::Scene* scene = nullptr;
    std::vector<std::string> heard;
};

// A widget of the given size with its bottom-left corner at the point.
template <class W>
W* placed(W* widget, eng::Node* parent, eng::Vec2 corner, eng::Size size, const std::string& name) {
    widget->ignoreContentAdaptWithSize(false);
    widget->setContentSize(size);
    widget->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
    widget->setPosition(corner);
    widget->setName(name);
    parent->addChild(widget);
    return widget;
}

}  // namespace ui_test
