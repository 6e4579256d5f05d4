/*
 * Matches a map spot to its station by scanning a fixed table, which all() exposes whole as a
 * view.
 */
#include "shell/MapStations.h"

namespace {
const MapStation stations[] = {
    {"till_touch", "meadowCarrotLayer", -1},        {"patato_touch", "meadowCarrotLayer", 1},
    {"tomato_touch", "meadowCarrotLayer", 0},       {"chips_touch", "frenchFriesStep1Layer", -1},
    {"friench_touch", "frenchFriesStep1Layer", -1}, {"ox_touch", "NiuMakeLayer", -1},
    {"hamburger_touch", "TouchMeatLayer", -1},      {"drink_touch", "DrinkLayer", -1},
};
}  // namespace

const MapStation* MapStations::find(const std::string& spot) {
    // The result points into the static table, so callers never free it.
    for (const MapStation& station : stations)
        if (spot == station.spot) return &station;
    return nullptr;
}

std::span<const MapStation> MapStations::all() { return stations; }
