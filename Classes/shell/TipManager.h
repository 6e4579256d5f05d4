#pragma once
// Praise for the child: a random praise sound (or, one time in six, none), and two pop-ups no
// screen of this game asks for: a burst of stars or hearts and a jumping praise word.
#include "common/SingleInstance.h"
#include "eng.h"

class TipManager : public SingleInstance<TipManager> {
public:
    static constexpr int praiseChoices = 6;  // five sounds and the silent choice
    static constexpr int burstSize = 50;
    static constexpr int nearBurst = 30;  // the first sprites of a burst stay close

    // The sound of a choice 0..5; null for the silent one and out of range.
    static const char* praiseSound(int choice);

    void playEffect();
    // Types 0 star, 1 heart, 2 second heart; others show nothing. Position (0, 0): the scene's middle.
    void startAction(int type, eng::Vec2 position);
    void jumpTips(int type, eng::Vec2 position);
};
