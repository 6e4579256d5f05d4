#pragma once
// The last fries step: the decorated box (the picture the decoration step saved) flies in with
// its fries and, when one was chosen, the sauce cup; after a tap on the sign the child eats fries
// and sauce by bites, each measured on its own. When both are eaten enough the next and eat-again
// buttons come; the camera opens the album pop-up. The next button leaves behind the ad curtain,
// to the ox on a first play, to the map afterwards.
#include <string>

#include "common/BaseEatLayer.h"

class EatSprite;

class frenchFriesEatLayer : public BaseEatLayer {
public:
    static inline const std::string sceneFile = "french/FriesEatLayer.csb";
    static inline const std::string biteImage = "png/eat.png";
    static inline const std::string biteSound = "sound/eat 2.mp3";
    static inline const std::string flyInSound = "sound/general/ingredients_fly_in.mp3";
    static constexpr float friesEnough = 0.25f;
    static constexpr double sauceEnough = 0.65;
    static constexpr float buttonFlight = 1.1f;
    static constexpr float foodFlight = 0.9f;
    static constexpr float signDrop = 1.0f;
    static constexpr float oxPageTurn = 1.2f;
    static constexpr float mapFade = 0.8f;

    ENG_CREATE_FUNC(frenchFriesEatLayer)
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void touchEnd(eng::ui::Widget* widget) override;

    void initFood();
    void checkEnd();

    EatSprite* getFriesEater() const { return friesEater; }
    EatSprite* getSauceEater() const { return sauceEater; }

protected:
    frenchFriesEatLayer() = default;
    void flyInFries();
    void setUpSauce(int sauce);
    void dropSign();
    void startEating();
    void friesCheck(float eaten);
    void sauceCheck(float eaten);
    static void leave();

    bool friesDone = false;
    bool sauceDone = false;
    EatSprite* friesEater = nullptr;  // a child of "layout"
    EatSprite* sauceEater = nullptr;  // a child of "layout", or none without a sauce
};
