#pragma once
// A plain step layer registered under a station's class name, for the stations not built yet; a
// station that exists keeps its own registration (the first one wins). The next fresh launch
// drops the stand-ins again, so a test without them sees only the stations that are built.
#include <array>
#include <memory>
#include <string>

#include "common/BaseStepLayer.h"
#include "director/Transition.h"

class StationStandIn : public BaseStepLayer {
public:
    static constexpr std::array<const char*, 5> stations = {"meadowCarrotLayer", "frenchFriesStep1Layer",
                                                            "NiuMakeLayer", "TouchMeatLayer", "DrinkLayer"};
    std::string stationName;

    static void ensureAll() { ensure(std::make_index_sequence<stations.size()>{}); }

    // The registered name of the scene's station layer: a stand-in's station, or the class's own.
    static std::string nameOf(eng::Scene* scene) {
        if (auto* transition = dynamic_cast<eng::TransitionScene*>(scene)) scene = transition->getInScene();
        if (!scene) return "";
        for (eng::Node* child : scene->getChildren()) {
            if (auto* standIn = dynamic_cast<StationStandIn*>(child)) return standIn->stationName;
            if (auto* object = dynamic_cast<DynObject*>(child)) return object->getClassInfo()->getClassName();
        }
        return "";
    }

private:
    template <size_t N>
    static DynObject* createFor() {
        DynObject* object = eng::create<StationStandIn>();
        if (auto* standIn = dynamic_cast<StationStandIn*>(object)) standIn->stationName = stations[N];
        return object;
    }
    template <size_t... N>
    static void ensure(std::index_sequence<N...>) {
        static std::array<std::unique_ptr<DynClassInfo>, stations.size()> records;
        static const eng::FreshLaunchReset dropStandIns("station stand-ins", [] {
            for (auto& record : records) record.reset();
        });
        ((DynObject::isRegistered(stations[N])
              ? void()
              : void(records[N] = std::make_unique<DynClassInfo>(stations[N], &createFor<N>))),
         ...);
    }
};
