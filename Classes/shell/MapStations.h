#pragma once
// The map's touch spots and the station each opens by class name.
#include <span>
#include <string>

struct MapStation {
    const char* spot;          // the button's name in the map's scene file
    const char* stationClass;  // opened through the class registry
    int crop;                  // sets the crop flag: 1 potato, 0 tomato, -1 leaves it
};

class MapStations {
public:
    MapStations() = delete;

    // The station of a spot (the whole name, case-sensitive), or null for a spot that is none.
    static const MapStation* find(const std::string& spot);
    static std::span<const MapStation> all();  // in the map's order
};
