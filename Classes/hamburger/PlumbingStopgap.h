#pragma once
// STOPGAP until the shared plumbing lands: the registration line, opening a layer by name and the
// fresh-launch reset, under the shared names. Deleted on the rebase that brings the real ones.
#include <functional>
#include <string>

#include "common/DynObject.h"
#include "common/MainScene.h"
#include "eng.h"

struct SceneEntrance {
    enum Kind { Cut, Fade, PageTurn } kind = Cut;
    float duration = 0;
    eng::Color3B color = eng::Color3B::WHITE;
    bool push = false;
};

bool openLayer(const char* caller, const std::string& className, const SceneEntrance& entrance = {});

#define REGISTER_CLASS(Type) DYN_IMPLEMENT_CLASS(Type)
#define REGISTER_SCREEN(Type)   \
    DYN_IMPLEMENT_CLASS(Type);  \
    static const RegistHelp Type##SceneListEntry(#Type, [] { return static_cast<eng::Layer*>(Type::create()); })

namespace eng {
class FreshLaunchReset {
public:
    FreshLaunchReset(const char* name, std::function<void()> reset);
};
void freshLaunch();
}  // namespace eng
