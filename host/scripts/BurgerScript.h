#pragma once
// The hamburger line, played by a child: pound the three beef pieces, pour the oil and fry the
// three patties; and the steps only the class registry names: pick a meat, pour the ingredients,
// stir, roll the balls. The play-through's burger leg and the hamburger tests play it from here,
// so the moves and their timings are written once.
#include <string>

#include "Child.h"
#include "core/Math.h"

namespace script {

class BurgerScript {
public:
    // Meat pounding.
    static constexpr double meatEntrance = 2.8;                    // board, then piece and hammer, then the bar
    static constexpr double hitLanding = 0.25;                     // from a tap to its hit
    static constexpr double betweenHits = 0.85;                    // a swing, the hit and the wait before the next tap
    static constexpr double pieceToPlate = 3.9;                    // plate in, piece on it, the pause, plate out
    static constexpr double nextPieceIn = 1.0;                     // the next piece lands on the board
    static constexpr double meatToFrying = 1.0 + 2.5 + 0.8 + 0.1;  // the plate's jump, the wait, the fade
    // Patty frying.
    static constexpr double fryingEntrance = 2.0;       // the pan rolls in, the bottle swings in and rocks
    static constexpr double toPourPose = 0.5;           // the bottle over the pan, ready to tilt
    static constexpr double oilPour = 0.6 + 3.9 + 0.7;  // into the pour, the oil spreads, the bottle goes
    static constexpr double plateIn = 1.0;
    static constexpr double firstSide = 0.5 + 4.1;   // into the pan, then fried until the finger shows
    static constexpr double secondSide = 1.0 + 4.0;  // the turn, then fried
    static constexpr double toNextPatty =
        0.8 + 1.2 + 0.8 + 0.5 + 0.3;  // onto the slot, the pause, the plate out and back
    static constexpr double servedToCurtain = 0.8 + 1.2 + 1.0 + 1.8 + 0.2;  // the last patty to the curtain
    static constexpr double curtainGivesUp = 3.5;                           // no ad answers
    // The registry-only chain.
    static constexpr double chooseEntrance = 3.1;                // the three meats have jumped in, input is back
    static constexpr double pickToNext = 0.9 + 1.8 + 1.8 + 0.1;  // the pick's jump, the overlay, the page turn
    static constexpr double ingredientsEntrance = 2.5;
    static constexpr double nextWave = 2.5;  // after a wave's last pour, the next wave has landed
    static constexpr double secondsPerMixPicture = 2.4;
    static constexpr double mixEndToRolling = 0.4 + 1.0 + 1.8 + 1.8 + 0.2;
    static constexpr double rollingEntrance = 1.8;
    static constexpr double rollingTime = 7.2 + 0.2;                       // four pictures of 1.8 s, the last fade
    static constexpr double nextBall = 1.6 + 1.0;                          // the patty to its pose, the next ball in
    static constexpr double rolledToFrying = 1.6 + 1.8 + 1.8 + 1.8 + 0.2;  // pose, jumps, overlay, page turn

    // Bun cutting.
    static constexpr double cutEntrance = 0.7 + 1.0 + 0.2;      // the pieces fly in, the knife slides in
    static constexpr double cutToDecoration = 1.0 + 1.1 + 0.2;  // the patty waits, drops in, the cut to the next screen

    // The burger decoration.
    static constexpr double decorationEntrance = 1.1 + 3 * 0.15 + 0.3 + 0.15;  // panel, buttons pop in
    static constexpr double iconsIn = 1.5;  // the panel's animation, the icons slide in
    static constexpr double decorationFlight = 0.7 + 0.1;
    static constexpr double scrollSettles = 1.0;  // the icon list's glide after a drag
    static constexpr float iconMargin = 40;       // an icon this far inside the list's window is tapped
    static constexpr double cornerButtonsIn = 1.1;  // next and reset slide in with the first decoration
    static constexpr double topBunIn = 1.25 + 0.1;
    static constexpr double pressedToEating = 1.8 + 0.8 + 0.2;  // the overlay, the white fade

    // The burger eating.
    static constexpr double eatingEntrance = 1.1 + 0.3;  // the container flies in (1.25 s), input is back
    static constexpr double roomMade = 1.0 + 0.1;        // the burger slides over for the mouth
    static constexpr float biteStep = 45;                // between the bites of a grid: the stamps overlap
    static constexpr double checkReport = 0.5 + 0.1;     // the eaten-share check's next report
    static constexpr double albumIn = 0.4;               // the pop-up's entrance, then input is back
    static constexpr double albumOut = 0.4;

    static std::string pieceName(int index);  // "beef0" .. "beef2"

    explicit BurgerScript(Child child = {}) : child_(std::move(child)) {}

    // --- meat pounding
    // One tap on the current piece at an offset from its middle, and the time until the next tap.
    Result hit(int piece, eng::Vec2 offset = {}) const;
    Result poundPiece(int piece) const;  // five hits spread over the piece, then it goes to the plate
    // From the step's entrance to the frying step, with the moments "meat-in", "meat-marks",
    // "meat-plate" and "meat-finish".
    Result poundAll() const;

    // --- patty frying
    Result pourOil() const;            // the bottle over the pan, tilted until it pours, and the pour
    Result pressStove() const;         // the stove button, and the raw patty's plate comes in
    Result fryPatty(int patty) const;  // into the pan, turned, onto the serving plate
    // From the step's entrance to the curtain, with the moments "fry-oil", "fry-patty", "fry-turned",
    // "fry-served" and "fry-overlay".
    Result fryAll() const;

    // --- the registry-only chain
    Result chooseMeat(const std::string& meat) const;
    // Drags the ingredient to the bowl and pours it: tilting the way the hint shows, or by a tap
    // for the egg. Returns once it has poured and gone.
    Result pourIngredient(const std::string& name) const;
    Result pourAllIngredients() const;  // the four waves, in order
    // The spoon into the bowl, then stirring inside the stirring area for that long.
    Result stir(double seconds) const;
    Result rollBall(int ball, double seconds = rollingTime) const;  // a finger rubbing on the ball
    Result rollAll() const;

    // --- bun cutting
    // The knife from its place onto the bun (it snaps to the cut's start), held there a moment.
    // The finger stays down.
    Result knifeOntoBun() const;
    // Pushes the held knife `distance` points along the cut (to the right) and lifts the finger.
    Result pushKnife(float distance) const;
    // From the step's entrance to the decoration, with the moments "cut-knife", "cut-done" and
    // "cut-patty".
    Result cutBun() const;

    // --- the burger decoration
    Result pickCategory(const std::string& category) const;  // its button, and the icons slide in
    Result pickItem(int icon) const;                         // icon 0 clears the category
    // "btn_next" once it has come in, the top bun flies in, and the child presses it down onto the stack.
    Result pressTopBun() const;
    // From the step's entrance to the eating step, with the moments "dec-row", "dec-icons",
    // "dec-several", "dec-topbun" and "dec-pressed".
    Result decorateBurger() const;

    // --- the burger eating
    Result biteAt(eng::Vec2 world) const;  // a tap on the food
    // Bites over the food's box (every picture in "eatContainer"), row after row from the bottom,
    // the picture `halfMoment` (if any) half-way, until the end buttons come.
    Result biteAll(const std::string& halfMoment = "") const;
    // From the step's entrance to the end buttons, with the moments "eat-landed", "eat-mouth",
    // "eat-half" and "eat-end".
    Result eatBurger() const;
    Result takePhoto() const;  // the camera, the album pop-up (moment "eat-album"), closed again

private:
    Result tiltTheWayShown() const;
    Child child_;
};

}  // namespace script
