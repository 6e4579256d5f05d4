#pragma once
// The fries steps on a 960 x 640 screen, opened as the map opens them, and what a child sees of
// them: which pictures show, which sounds played, which scene came next.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FriesScript.h"
#include "GameTest.h"
#include "common/OpenLayer.h"
#include "french/frenchFriesDecLayer.h"
#include "french/frenchFriesEatLayer.h"
#include "french/frenchFriesStep1Layer.h"
#include "french/frenchFriesStep2Layer.h"

namespace french_test {

namespace h = eng::harness;

class FriesTest : public GameTest {
protected:
    // The cutting step as the map opens it: by name, in a scene with a physics world, no
    // transition. Without physics, alone in a plain scene, as the developer scene list would.
    frenchFriesStep1Layer* openCutting(bool physics = true) {
        if (physics) {
            EXPECT_TRUE(openLayer("FriesTest", "frenchFriesStep1Layer"));
            h::frames(1);
            return dynamic_cast<frenchFriesStep1Layer*>(
                eng::Director::getInstance()->getRunningScene()->getChildren().front());
        }
        frenchFriesStep1Layer* layer = frenchFriesStep1Layer::create();
        EXPECT_NE(layer, nullptr);
        h::runLayer(layer);
        return layer;
    }
    frenchFriesStep2Layer* openFrying() {
        frenchFriesStep2Layer* layer = frenchFriesStep2Layer::create();
        EXPECT_NE(layer, nullptr);
        h::runLayer(layer);
        return layer;
    }

    // The box decoration alone in a plain scene, as the developer scene list opens it; the clock
    // counts from its creation.
    frenchFriesDecLayer* openDecoration() {
        frenchFriesDecLayer* layer = frenchFriesDecLayer::create();
        EXPECT_NE(layer, nullptr);
        h::runLayer(layer);
        return layer;
    }
    // The decoration with its buttons landed and taking taps.
    frenchFriesDecLayer* decorationReady() {
        frenchFriesDecLayer* layer = openDecoration();
        h::advance(script::FriesScript::decorationOpening);
        return layer;
    }
    // The eating step as the decoration pushes it, after a decoration with that sauce item (0 for
    // none) and a skin; the clock stands at the end of its entering fade.
    frenchFriesEatLayer* eatingAfterDecoration(int sauceItem) {
        decorationReady();
        if (sauceItem > 0) {
            EXPECT_TRUE(child.decorateWith("sauce", sauceItem));
        }
        EXPECT_TRUE(child.decorateWith("box", 4));
        h::advance(script::FriesScript::buttonLock);
        EXPECT_TRUE(h::tap("btn_next"));
        h::advance(script::FriesScript::pushToEating + 0.05);
        return eatingLayer();
    }
    static frenchFriesEatLayer* eatingLayer() {
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        for (eng::Node* child : scene ? scene->getChildren() : std::vector<eng::Node*>{})
            if (auto* layer = dynamic_cast<frenchFriesEatLayer*>(child)) return layer;
        return nullptr;
    }

    static eng::Node* node(const std::string& name) { return h::find(name); }
    static bool shown(const std::string& name) {
        eng::Node* found = h::find(name);
        return found && found->isVisible();
    }
    // The picture file a sprite shows, "" for anything else.
    static std::string pictureOf(const std::string& name) {
        auto* sprite = dynamic_cast<eng::Sprite*>(h::find(name));
        if (!sprite || !sprite->getTexture()) return "";
        return eng::TextureCache::getInstance()->getTextureFilePath(sprite->getTexture());
    }
    static bool showsPicture(const std::string& name, const std::string& picture) {
        const std::string path = pictureOf(name);
        return path.size() >= picture.size() &&
               path.compare(path.size() - picture.size(), picture.size(), picture) == 0;
    }
    static std::string numbered(const char* format, int index) {
        char text[64];
        std::snprintf(text, sizeof text, format, index);
        return text;
    }

    script::FriesScript child;
};

}  // namespace french_test
