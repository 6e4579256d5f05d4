#pragma once
// A fresh launch for the hamburger steps, the child's script for them, and eyes for what the
// child sees: a node shown, a pixel of the screen, the sounds since a mark.
#include <memory>
#include <string>

#include "BurgerScript.h"
#include "GameTest.h"
#include "common/AdLoadingLayerBase.h"
#include "eng.h"
#include "harness/Harness.h"

namespace burger_test {

namespace h = eng::harness;

class BurgerTest : public GameTest {
protected:
    // The step as its opener leaves it: alone in a new scene, on screen.
    template <class T>
    T* open() {
        T* layer = T::create();
        EXPECT_NE(layer, nullptr);
        if (layer) h::runLayer(layer);
        return layer;
    }

    static bool shown(const std::string& name) {
        eng::Node* node = h::find(name);
        return node && node->isVisible();
    }

    // The colour the screen shows at a world point (the frame is the design area).
    static eng::Color4B pixelAt(eng::Vec2 world) {
        const std::string file = h::writablePath() + "screen.png";
        EXPECT_TRUE(h::screenshot(file));
        eng::RefPtr<eng::Image> screen(eng::Image::createWithImageFile(file));
        if (!screen) return {};
        return screen->getPixel(static_cast<int>(world.x), screen->getHeight() - 1 - static_cast<int>(world.y));
    }

    static bool sameColour(eng::Color4B seen, eng::Color3B expected, int tolerance = 8) {
        return std::abs(seen.r - expected.r) <= tolerance && std::abs(seen.g - expected.g) <= tolerance &&
               std::abs(seen.b - expected.b) <= tolerance;
    }

    static int countSince(size_t mark, const std::string& sound) { return count(h::soundsSince(mark), sound); }

    static eng::Scene* running() { return eng::Director::getInstance()->getRunningScene(); }

    script::BurgerScript child;
};

}  // namespace burger_test
