/*
 * Declares the application object whose overrides set up the graphics and the first screen, with
 * the launch constants as static members, readable without an instance.
 */
#pragma once
// The game's answer to the application callbacks: the launch set-up, background and foreground.
#include <string>
#include <vector>

#include "eng.h"

class AppDelegate : public eng::Application {
public:
    static constexpr const char* viewName = "Fig";
    // Design size in units, 960 by 640, handed to RVVisibleRect before the first layer is built.
    static constexpr float designWidth = 960;
    static constexpr float designHeight = 640;
    static constexpr int curtainZOrder = 9999;
    static const std::vector<std::string> searchPaths;
    static const char* const shareMailTitle;
    static const char* const shareMailBody;

    AppDelegate() = default;
    ~AppDelegate() override = default;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
