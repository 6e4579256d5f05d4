#pragma once
// The drink station played by a child: a tap on the machine, a straw from the list, the cup held
// until it is empty, and the buttons after the drink. The play-through's drink leg and the
// station's tests both play it from here, so the moves and their timings are written once.
#include <string>

#include "Child.h"

namespace script {

class DrinkScript {
public:
    // The drink machine, from the end of its entering transition.
    static constexpr double machineIn = 0.1 + 0.9 + 0.1;  // slid in, its taps listening
    static constexpr double cupFlight = 1.25;             // from the tap
    static constexpr double pour = 2.0;                   // from the cup's landing to the full cup
    static constexpr double toDecoration = 2.5 + 0.8;     // from the full cup, the white fade included
    // The decoration step, from its start (its delays run during the fade into it).
    static constexpr double lidOn = 0.2 + 1.0 + 1.0 + 1.25;  // the cup jumped, the lid landed
    static constexpr double panelIn = 0.9;                   // the straw panel slid in
    static constexpr double strawFlight = 1.0;               // from the choice to the straw on the cup
    static constexpr double nextIn = 0.9;
    static constexpr double hintIn = 0.9;  // from the first next button to drinking set up
    static constexpr double drinkAll = 6.0;
    static constexpr double buttonsIn = 2.5 + 0.9 + 0.9;  // from the empty cup: drink again, then next
    static constexpr double clickGuard = 1.0;             // a second click sooner is dropped
    static constexpr double settle = 0.1;                 // a few frames past a timing

    explicit DrinkScript(Child child = {}) : child_(std::move(child)) {}

    // A finger comes down on the drink's tap spot ("machine_touch_<drink>") and lifts.
    Result tapDrink(const std::string& drinkName) const;
    // The straw list's item: 0 is "no", k is straw k - 1. The child swipes the list until the
    // item is in view, then taps it.
    Result chooseStraw(int item) const;
    // A finger on the cup for that long, lifted over it.
    Result holdCup(const std::string& drinkName, double seconds) const;
    // A finger on the cup for `onCup` seconds, slid off it, kept there `offCup` seconds and lifted.
    Result slideOffCup(const std::string& drinkName, double onCup, double offCup) const;

    // The machine from its entrance to the decoration step on screen, with the moments
    // "machine-in", "cup-flying", "pour-half-done", "full-cup".
    Result pourDrink(const std::string& drinkName) const;
    // The decoration from its start to the buttons after the drink, with the moments "lid-on",
    // "straw-panel", "straw-landed", "hold-hint", "drink-half-gone", "empty-cup-burst",
    // "drink-again-and-next". A straw item of 1 or more: "no" calls no next button in.
    Result decorateAndDrink(const std::string& drinkName, int strawItem) const;

private:
    Child child_;
};

}  // namespace script
