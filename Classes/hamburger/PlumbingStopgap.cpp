// STOPGAP until the shared plumbing lands (see PlumbingStopgap.h).
#include "hamburger/PlumbingStopgap.h"

#include <vector>

namespace {
// Built on first call, so resets registered by static objects in other source files find the list
// ready whatever order those files start up in.
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}

eng::Scene* entered(eng::Scene* scene, const SceneEntrance& entrance) {
    switch (entrance.kind) {
        case SceneEntrance::Fade:
            return eng::TransitionFade::create(entrance.duration, scene, entrance.color);
        case SceneEntrance::PageTurn:
            return eng::TransitionPageTurn::create(entrance.duration, scene, false);
        case SceneEntrance::Cut:
            break;
    }
    return scene;
}
}  // namespace

bool openLayer(const char* caller, const std::string& className, const SceneEntrance& entrance) {
    // The cast gives null both for a class that could not be built and for one that is not a
    // layer; either way the running scene stays.
    auto* layer = dynamic_cast<eng::Layer*>(DynObject::createDynObject(className));
    if (!layer) {
        eng::log("%s: \"%s\" is not built, nothing opens", caller, className.c_str());
        return false;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    auto* director = eng::Director::getInstance();
    if (entrance.push)
        director->pushScene(entered(scene, entrance));
    else
        director->replaceScene(entered(scene, entrance));
    return true;
}

eng::FreshLaunchReset::FreshLaunchReset(const char*, std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void eng::freshLaunch() {
    // Runs in registration order; a reset must not register another, since growing the list would
    // break this loop.
    for (const auto& reset : resets()) reset();
}
