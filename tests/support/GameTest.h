#pragma once
// The base of the game's tests: each test starts from a fresh launch (a new process: every static
// at its start value) at its frame size, with the launch's search paths and design area and the
// stand-in Java part (no ad unless the test scripts one), and leaves a fresh launch behind for
// whatever runs next.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "common/AdLoadingLayerBase.h"
#include "common/RVVisibleRect.h"
#include "eng.h"
#include "harness/Harness.h"

class GameTest : public ::testing::Test {
protected:
    void SetUp() override { launch(frame()); }
    void TearDown() override {
        // A child could not have made a touch off the screen, so a test whose script made one fails.
        for (const std::string& refused : eng::harness::takeRefusedTouches()) ADD_FAILURE() << refused;
        eng::harness::tearDown();
        eng::freshLaunch();
    }
    virtual eng::Size frame() const { return {960, 640}; }

    // A fresh launch at that frame, set up as the game's launch sets it up.
    static void launch(eng::Size frame) {
        eng::harness::setUp(frame);
        eng::FileUtils::getInstance()->setSearchPaths(AppDelegate::searchPaths);
        RVVisibleRect::setupVisibleRect(AppDelegate::designWidth, AppDelegate::designHeight);
    }

    // How many nodes of the running scene (or under the node) are of the class.
    template <class T>
    static int countOf(eng::Node* node = nullptr) {
        if (!node) node = eng::Director::getInstance()->getRunningScene();
        if (!node) return 0;
        int count = dynamic_cast<T*>(node) ? 1 : 0;
        for (eng::Node* child : node->getChildren()) count += countOf<T>(child);
        return count;
    }

    static int count(const std::vector<std::string>& sounds, const std::string& sound) {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }

    // How often the game asked the Java part to show an ad of the kind.
    static int showRequests(int kind) {
        return eng::harness::javaCallCount("AdsManager.showAds(" + std::to_string(kind) + ")");
    }

    // Lets the curtain on screen give up waiting for an ad and run its continuation. It gives up
    // when 3 whole calendar seconds have gone since its wait began: 2 to 3 s later, depending on
    // where in its second the wait began, so this waits frame by frame, 3 s at most.
    static void waitOutTheCurtain() {
        for (int frame = 0; AdLoadingLayerBase::s_currentInstance && frame <= 3 * 60; ++frame)
            eng::harness::frames(1);
    }

    // The full-screen ad that the Java part has put up takes the screen as an activity of its own,
    // and the child closes it: back in the foreground, the game puts the curtain up, which gets
    // no ad and runs what waits in its slot. False when no curtain came.
    static bool returnFromTheFullScreenAd() {
        eng::harness::adOpened(kTypeInterstitialAds);
        eng::harness::adClosed(kTypeInterstitialAds);
        eng::harness::frames(1);
        if (!AdLoadingLayerBase::s_currentInstance) return false;
        waitOutTheCurtain();
        return true;
    }

    // The application object the engine holds on a device: trips to the background and back,
    // a full-screen ad's among them, reach the game through it.
    AppDelegate application;
};
