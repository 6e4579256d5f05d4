/*
 * Builds one table of routes and walks the game along a chosen entry until its screen stands.
 * bringUp turns down an unbuilt route before it boots anything, boots in the frame that the
 * route's place in the table gives, then chains short steps that tap or wait. The steps that tap
 * only start a scene change, so a waitFor has to follow them, and the last one in bringUp decides
 * the result.
 */
#include "Routes.h"

#include <cstring>

#include "Boot.h"
#include "DrinkScript.h"
#include "common/DynObject.h"
#include "common/MainScene.h"
#include "common/meadowFoodData.h"
#include "eng.h"
#include "harness/Harness.h"
#include "shell/MapStations.h"

namespace h = eng::harness;

namespace host::monkey {

namespace {

bool hasRoute(const std::vector<Route>& table, const std::string& layerClass) {
    for (const Route& route : table)
        if (layerClass == route.layerClass) return true;
    return false;
}

}  // namespace

// Built on the first call and constant from then on, so pointers from findRoute stay good. Order
// matters twice: an entry already there keeps the loops from adding its class again, and an
// entry's position picks its frame.
const std::vector<Route>& routes() {
    static const std::vector<Route> table = [] {
        std::vector<Route> all = {
            {"loading", Route::Launch, "LoadingLayer"},
            {"home", Route::Home, "HomeLayer"},
            {"farm", Route::Play, "meadowCarrotLayer"},
            {"map", Route::Map, "MapLayer"},
        };
        for (const MapStation& station : MapStations::all())
            if (!hasRoute(all, station.stationClass))
                all.push_back({station.stationClass, Route::MapSpot, station.stationClass});
        // Comes before the scene list is read, so that DrinkDecLayer counts as taken there and
        // gets no Listed route as well.
        all.push_back({"drink-decoration", Route::Poured, "DrinkDecLayer"});
        // Every other screen of the scene list is a step that only its predecessor opens (the
        // list, and so the names the routes point at, lives as long as the program).
        for (const auto& [layerClass, create] : MainScene::getSceneCreates())
            if (!hasRoute(all, layerClass)) all.push_back({layerClass.c_str(), Route::Listed, layerClass.c_str()});
        all.push_back({"developer-menu", Route::DevMenu, "MainScene"});
        return all;
    }();
    return table;
}

const Route* findRoute(const std::string& name) {
    for (const Route& route : routes())
        if (name == route.name) return &route;
    return nullptr;
}

eng::Size frameOf(const Route& route) {
    const std::vector<Route>& table = routes();
    size_t position = 0;
    while (position < table.size() && std::strcmp(table[position].name, route.name)) ++position;
    // loading at 0 and farm at 2 play on the phone, home at 1 and map at 3 on the tablet.
    return position % 2 ? TABLET_FRAME : PHONE_FRAME;
}

namespace {

// Looks before it advances, so a screen already up costs no game time. The class alone is not
// enough: while a transition runs the wait goes on, up to about `within` game seconds.
bool waitFor(const char* layerClass, double within) {
    for (double waited = 0; waited <= within; waited += 0.1) {
        if (h::layerClass() == layerClass && !h::transition()) return true;
        h::advance(0.1);
    }
    return false;
}

bool home() { return waitFor("HomeLayer", 12.0); }

bool play() {
    h::advance(7.0);  // the intro has brought the play button in
    return h::tap("btn_play");
}

bool mapSpot(const char* layerClass) {
    for (const MapStation& station : MapStations::all()) {
        if (std::strcmp(station.stationClass, layerClass)) continue;
        h::advance(3.0);  // the map's buttons have come in
        return h::tap(station.spot);
    }
    return false;
}

// As the step before it leaves: a new scene, a 0.8 s white fade.
bool listed(const char* layerClass) {
    eng::Layer* layer = MainScene::createListedLayer(layerClass);
    if (!layer) return false;
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(0.8f, scene, eng::Color3B::WHITE));
    return true;
}

}  // namespace

bool isBuilt(const Route& route) {
    if (route.way == Route::Listed) return MainScene::getSceneCreates().count(route.layerClass) > 0;
    return route.way == Route::Launch || route.way == Route::Home || route.way == Route::DevMenu ||
           DynObject::isRegistered(route.layerClass);
}

bool bringUp(const Route& route) {
    if (!isBuilt(route)) return false;
    bootLibrary(frameOf(route));
    switch (route.way) {
        case Route::Launch:
            break;
        case Route::Home:
            if (!home()) return false;
            break;
        case Route::Play:
            if (!home() || !play()) return false;
            break;
        case Route::Map:
        case Route::MapSpot:
        case Route::Poured:
            // Has to be set before play is tapped: the same tap takes the Play route to the farm
            // and, with the flag, these three to the map.
            meadowFoodData::setIsDone(true);  // as the play-through's script does
            if (!home() || !play() || !waitFor("MapLayer", 8.0)) return false;
            if (route.way == Route::MapSpot && !mapSpot(route.layerClass)) return false;
            if (route.way == Route::Poured &&
                (!mapSpot("DrinkLayer") || !waitFor("DrinkLayer", 8.0) || !script::DrinkScript().pourDrink("lemon")))
                return false;
            break;
        case Route::Listed:
            if (!home() || !listed(route.layerClass)) return false;
            break;
        case Route::DevMenu:
            if (!home()) return false;
            MainScene::goToMainScene();
            break;
    }
    // The only wait a Launch route gets; for Map the screen is already up and the first look
    // passes.
    return waitFor(route.layerClass, 8.0);
}

}  // namespace host::monkey
