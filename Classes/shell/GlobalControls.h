#pragma once
// The controls every step layer shares from the loading scene's page turn on: "btn_more" opens
// the more-games page; "btn_home" and the back key ask whether to start over and, on yes, go back
// to a new home scene behind the ad curtain.
#include <string>

class GlobalControls {
public:
    GlobalControls() = delete;

    static const std::string startOverQuestion;
    static constexpr float homePageTurn = 1.2f;

    // The loading scene installs them once a run; installing again puts the same handlers back.
    static void install();
    static void askStartOver();  // nothing while a question is already open
    // Once the child has said yes, the step being left has no way on of its own: its pending
    // delayed calls and scheduled changes go, so none of them replaces the scene under the
    // curtain or the go-home in the curtain's slot, and the child lands on the home scene.
    static void dropStepsWayOn();
    // Pops every pushed scene, resets the design rect and turns the page to a new home scene.
    static void goHome();
};
