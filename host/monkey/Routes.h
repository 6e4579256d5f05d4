#pragma once
// How the monkey brings each built screen up: a fresh launch, then the child's way there. The map's
// stations and the scene list's steps come from the map's spots and the class registry; only a
// screen with a way of its own is an entry in the table of Routes.cpp.
#include <string>
#include <vector>

#include "core/Math.h"

namespace host::monkey {

struct Route {
    enum Way {
        Launch,   // the first scene of a launch
        Home,     // through the loading's page turn
        Play,     // home's play button and the curtain (the first-play story's next step)
        Map,      // the story flag set by the script, then home's play button
        MapSpot,  // the map's touch spot that opens the layer
        Poured,   // the map's drink spot, then a drink poured at the machine
        Listed,   // a step only its predecessor opens: from the developer scene list, over home
        DevMenu,  // the developer scene menu, opened over home
    };
    const char* name;  // a station or a step is named by its class
    Way way;
    const char* layerClass;  // the screen the route ends on
};

const std::vector<Route>& routes();
const Route* findRoute(const std::string& name);
// The device a route plays on: the phone and the 4:3 tablet by turns down the table, so both
// shapes get played without doubling the monkey's time, and a route always gets the same one.
eng::Size frameOf(const Route& route);

// A fresh launch, then the route. False when the screen is not built or the way there fails.
bool bringUp(const Route& route);
bool isBuilt(const Route& route);

}  // namespace host::monkey
