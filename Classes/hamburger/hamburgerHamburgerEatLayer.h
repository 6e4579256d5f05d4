#pragma once
// The burger eaten by bites: the decorated burger ("Hamburger.png") stands on a bun base in an eat
// sprite while its container flies in; every bite throws a crumb into a mouth that slid in at the
// first bite. An eaten-share check ends the step above 0.86 eaten; the camera opens the album
// pop-up, "btn_next" leaves behind the curtain for the drink machine, or the map once the story
// has been played.
#include <string>
#include <vector>

#include "common/BaseEatLayer.h"

class CheckEatPercent;
class EatSprite;

class hamburgerHamburgerEatLayer : public BaseEatLayer {
public:
    static inline const std::string sceneFile = "Hamburger/EatLayer.csb";
    static inline const std::string pictureName = "Hamburger.png";
    static inline const std::string maskPath = "UI/photo_mask.png";
    static constexpr float checkPeriod = 0.5f;
    static constexpr float measuredExtraHeight = 200;
    static constexpr double doneShare = 0.86;
    static constexpr float flightSeconds = 1.25f;
    static constexpr float roomForMouth = 100;
    static constexpr float crumbSeconds = 1.0f;
    static constexpr float chewSeconds = 0.25f;
    static constexpr float toDrinksPageTurn = 1.2f;
    static constexpr float toMapFade = 0.8f;

    ENG_CREATE_FUNC(hamburgerHamburgerEatLayer)
    bool init() override;
    ~hamburgerHamburgerEatLayer() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void touchEnd(eng::ui::Widget* widget) override;

    void initFood();
    void checkEnd();

    bool isBurgerDone() const { return burgerDone; }
    CheckEatPercent* getEatCheck() const { return eatCheck; }

protected:
    hamburgerHamburgerEatLayer() = default;

private:
    void bite(const eng::Vec2& world);
    void throwCrumb(const eng::Vec2& world);
    void chew();
    static void setInput(bool on);
    static void leave();

    bool burgerDone = false;
    CheckEatPercent* eatCheck = nullptr;  // a component of this layer
    std::vector<EatSprite*> eaters;       // retained
};
