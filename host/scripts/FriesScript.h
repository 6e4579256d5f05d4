#pragma once
// The french fries, played by a child: a potato onto the board, the two knives along their cuts,
// the board tilted so the chips slide onto the plate, three times over; then the plate of sticks
// onto the fryer, tipped, and the colander pulled down before the fries burn; then the box
// decorated (a sauce, a skin, stickers) and the fries and sauce eaten by bites. The play-through's
// fries leg and the fries tests both play it from here, so the moves and their timings are
// written once.
#include <string>
#include <vector>

#include "Child.h"
#include "core/Math.h"

namespace script {

class FriesScript {
public:
    // --- cutting: seconds from one moment of the step to the next
    static constexpr double cuttingIntro = 9.0;    // entrance done to potatoes that can be picked up
    static constexpr double potatoToKnife = 1.7;   // a dropped potato on the board, knife one arrived
    static constexpr double snap = 0.15;           // a knife in the zone stands on its first cut
    static constexpr double glide = 0.3;           // a finished cut to the next one's start
    static constexpr double knifeOneToTwo = 0.7;   // knife one parked, knife two ready
    static constexpr double knifeTwoToTilt = 1.7;  // knife two gone, the board waiting to tilt
    static constexpr double tiltToNextBatch = 4.0;
    static constexpr double tiltToPlateCentre = 3.0;  // the last batch: chips on the plate, plate in the middle
    static constexpr double burstToFrying = 2.5 + 0.8 + 0.2;

    // --- frying
    static constexpr double heatingDone = 3.6;     // entrance done to the thermometer at 375
    static constexpr double heatingToPlate = 4.4;  // the thermometer gone, the plate landed
    static constexpr double plateToOil = 1.1;
    static constexpr double tipToFrying = 2.2;     // the last stick landed, the oil bubbling
    static constexpr double cooked = 2.3;          // from the start of frying
    static constexpr double colanderPrompt = 7.3;  // from the start of frying
    static constexpr double burnt = 16.6;          // from the start of frying, when nobody pulls
    static constexpr double burntToFreshStep = 2.3 + 0.8 + 0.1;
    static constexpr double pullToBurst = 1.6;

    // --- box decoration
    static constexpr double decorationOpening = 3.7 + 0.3;  // creation to the category buttons landed
    static constexpr double listOpens = 0.3 + 0.1;          // a category tap to its list filled
    static constexpr double itemFlight = 0.5 + 0.1;         // an item tap to its decoration applied
    static constexpr double buttonLock = 1.0 + 0.05;        // between two button taps
    static constexpr double pushToEating = 0.8;             // the fade into the eating step

    // --- eating (from the end of the entering transition)
    static constexpr double eatingButtonsIn = 1.1;
    static constexpr double eatingFoodIn = 1.1 + 1.0 + 0.1;  // buttons, then the sign dropped
    static constexpr double measurePeriod = 2.0;
    static constexpr double firstCountAfterTap = 2.0 + 0.1;  // bites before it are the whole food

    explicit FriesScript(Child child = {}) : child_(std::move(child)) {}

    // --- cutting, one move at a time
    Result potatoOntoBoard() const;  // the first potato still in the bowl
    Result knifeIntoZone(const std::string& knife) const;
    Result cutDown(const std::string& knife) const;  // one stroke, from the start of a cut past its end
    Result cutAll(const std::string& knife) const;   // into the zone, then four cuts
    Result tiltBoard(bool byTilt) const;             // tilt readings, or a tap on the board
    // A whole batch from the potato to the chips sliding; moments "fries-potato-on-board",
    // "fries-slices", "fries-chips" and "fries-tilted" on the first.
    Result batch(bool byTilt, bool withMoments) const;
    // The three batches from the entrance to the plate's burst ("fries-bowl", "fries-plate-burst").
    Result cutThreeBatches() const;

    // --- frying
    Result waitForHeat() const;          // "fries-thermometer-375"
    Result plateOntoFryer() const;       // the landed plate onto the fryer, settled over the oil
    Result tipPlate(bool byTilt) const;  // tilt readings, or a tap on the plate
    Result pullColander(float by = 60) const;
    // The frying once left to burn, then the fresh step played in time, with the moments
    // "fries-thermometer-375", "fries-sticks-falling", "fries-bubbling", "fries-burnt-smoke" and
    // "fries-colander-up".
    Result fryBurnThenSave() const;

    // --- box decoration, one move at a time
    Result chooseCategory(const std::string& category) const;          // its list open (or closed again)
    Result chooseItem(int item) const;                                 // list item `item`, scrolled into view
    Result decorateWith(const std::string& category, int item) const;  // both, and the flight
    Result dragSticker(int index, eng::Vec2 by) const;                 // the index-th sticker on the box
    // From the opening to the tap on "btn_next": the fries falling, a sauce, a skin and two
    // stickers, one dragged ("fries-box-filled", "fries-sauce-list", "fries-sauce",
    // "fries-skin-and-stickers").
    Result decorateBox() const;

    // --- eating, one move at a time
    Result tapSign() const;                      // the sign goes and eating starts
    Result bite(eng::Vec2 at) const;             // one bite where the finger lifts
    static std::vector<eng::Vec2> friesBites();  // spread over the fries picture
    static std::vector<eng::Vec2> sauceBites();  // across the sauce
    // Bites, one measurement apart, until both foods are done and "btn_next" has come in
    // ("fries-first-bite", "fries-half-eaten", "fries-eaten").
    Result eatUntilDone(bool withSauce) const;

private:
    Child child_;
};

}  // namespace script
