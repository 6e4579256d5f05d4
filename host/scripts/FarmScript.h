#pragma once
// The vegetable farm, played by a child: choose a tool, drag it onto each of the nine plots, wait
// for the crops, pull them into the basket. The play-through's farm leg and the farm's tests both
// play it from here, so the moves and their timings are written once.
#include <string>

#include "Child.h"

namespace script {

class FarmScript {
public:
    // Seconds from a drop to the end of each care step, the tool's return included.
    static constexpr double digTime = 2.9;
    static constexpr double sowTime = 1.4;
    static constexpr double waterTime = 1.7;
    static constexpr double toolFlyIn = 1.0;           // a chosen tool reaches the field
    static constexpr double ripeAfterWatering = 21.1;  // from the watering's end to a crop that can be pulled
    static constexpr double toBasket = 3.6;            // from a pull to its slot in the basket
    static constexpr double betweenPulls = 2.5;        // each crop gets a basket slot of its own

    static std::string plotName(int index);  // "soil0" .. "soil8"

    explicit FarmScript(Child child = {}) : child_(std::move(child)) {}

    Result choose(const std::string& button) const;          // tap it, wait for the tool
    Result dropOn(const std::string& tool, int plot) const;  // the tool's middle on the plot's middle
    Result careForAll(const std::string& button, const std::string& tool, double stepTime) const;
    Result digAll() const;
    Result sowAll(bool potato) const;
    Result waterAll() const;
    Result pull(int plot) const;  // a finger takes the ripe crop and lifts it
    Result pullAll(double between = betweenPulls) const;

    // The whole field from the tool bar to a full basket, with the moments "farm-dug",
    // "farm-sown", "farm-watered", "farm-growing", "farm-ripe", "farm-pulling", "farm-basket-full".
    Result growAndHarvest(bool potato) const;

private:
    Child child_;
};

}  // namespace script
