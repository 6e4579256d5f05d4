#pragma once
// Keeps a position clear of the screen's notch on the phone models that have one. The list names
// only phones this game never runs on, so on its devices every position passes unchanged.
#include <string>

#include "eng.h"

class meadowIphoneXAdapter {
public:
    meadowIphoneXAdapter() = delete;

    static constexpr float margin = 80;

    static bool isIphoneX();
    // The machine name must equal a listed model exactly.
    static bool isNotchModel(const std::string& machine);
    static eng::Vec2 marginPosInIphoneX(const eng::Vec2& position, bool towardRight);
    // The move on a notch device with that visible size; a square counts as landscape.
    static eng::Vec2 notchMargin(const eng::Vec2& position, bool towardRight, const eng::Size& visible);
};
