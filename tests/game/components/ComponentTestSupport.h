#pragma once
// A running scene with one full-screen layer, nodes to put components on, pictures to load, and a
// record of the events a component raised: what a screen's listeners would have heard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/component/ZRComponent.h"
#include "eng.h"
#include "harness/Harness.h"
#include "render/Image.h"

namespace components_test {

struct Heard {
    std::string key;
    DynAny data;
    double time;  // the platform clock when it was raised
};

// Listens on the component for each key and keeps what it hears, in order.
class EventRecord {
public:
    void listen(ZRComponent* component, const std::vector<std::string>& keys) {
        for (const std::string& key : keys)
            component->addListners(key, [this](ZRComponent*, OperateListner* listener) {
                heard.push_back({listener->getKey(), listener->getData(), eng::harness::now()});
                listener->setData(DynAny());  // so an event without data reads as empty
            });
    }
    std::vector<std::string> keys() const {
        std::vector<std::string> all;
        for (const Heard& h : heard) all.push_back(h.key);
        return all;
    }
    size_t count(const std::string& key) const {
        size_t n = 0;
        for (const Heard& h : heard) n += h.key == key;
        return n;
    }
    const Heard* last(const std::string& key) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->key == key) return &*it;
        return nullptr;
    }
    void clear() { heard.clear(); }

    std::vector<Heard> heard;
};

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
        std::vector<unsigned char> rgba(static_cast<size_t>(width * height) * 4);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = colour.r;
            rgba[i + 1] = colour.g;
            rgba[i + 2] = colour.b;
            rgba[i + 3] = colour.a;
        }
        eng::Image* image = eng::Image::createWithRawData(rgba.data(), width, height);
        std::string path = eng::FileUtils::getInstance()->getWritablePath() + name;
        image->savePNG(path, true);
        return path;
    }

    eng::Layer* layer = nullptr;
};

}  // namespace components_test
