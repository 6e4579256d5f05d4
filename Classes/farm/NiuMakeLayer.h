#pragma once
// The ox station: the ox walks in and wishes, in a thought cloud, for forage, water, a brushing or
// grass; the child taps the matching tool in the list on the left and a star trail flies it to its
// place. A right tool starts a care action (the ox eats, drinks or is brushed), a wrong one raises
// the sign and the ox wishes on. Five wishes met fill the bar; two beef pieces jump out of the ox,
// and the next button leaves for the meat pounding step, or the map once the story is done.
#include <string>

#include "common/BaseStepLayer.h"

namespace eng {
class ArmatureDisplay;
namespace ui {
class CheckBox;
}
}  // namespace eng

class NiuMakeLayer : public BaseStepLayer {
    DYN_DECLARE_CLASS(NiuMakeLayer)
public:
    static inline const std::string sceneFile = "NiuMakeLayer.csb";
    static constexpr const char* wishes[] = {"forage", "water", "hairbrush", "grass"};
    static constexpr int wishCount = 4;
    static constexpr int wishesToMeet = 5;
    static constexpr int percentPerWish = 20;
    static constexpr int brushSteps = 5;

    static constexpr float walkInDelay = 0.1f;
    static constexpr float walkSeconds = 5.0f;
    static constexpr float walkDistance = 1000;
    static constexpr float listEntrance = 0.9f;
    static constexpr float idleHalf = 5.0f;  // "eye", then "newAnimation", each this long
    static constexpr float cloudStep = 0.256f;
    static constexpr float trailSeconds = 1.0f;
    static constexpr float signRise = 200;
    static constexpr float beefSeconds = 1.0f;
    static constexpr float beefJumpHeight = 150;
    static constexpr float nextAfterBeef = 2.5f;
    static constexpr float leaveFade = 0.8f;
    static constexpr int trailZOrder = 10;

    ENG_CREATE_FUNC(NiuMakeLayer)
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void touchEnd(eng::ui::Widget* widget) override;

    void niuAction();
    void showNeed();
    void chooseTool(eng::ui::CheckBox* box);
    void hideNeed(const std::string& tool);
    void showGood();
    void eatCompoent();
    void drinkCompoent();
    void hairbrushCompoent();

protected:
    NiuMakeLayer() = default;

    eng::Sprite* makeMangerFill(const std::string& picture);
    void walkIn();
    void bringListIn();
    void openCloud();
    void coverList(bool covered);
    void hideCarePlaces();
    void refillTrough();
    void showFinish();
    void showNextButton();
    void leave();
    void playOx(const std::string& animation);
    void stopSwipe();

    // Brushing, each run only while the brush is held over the ox.
    void brushStep(int step);
    void fallPiece(eng::Node* piece, float sideways);
    void brushTouched();
    void brushMoved(eng::Node* brush);
    void brushLifted();
    void brushEnded(eng::Node* brush, const eng::Vec2& restPosition);

    eng::ArmatureDisplay* oxDisplay = nullptr;
    int needIndex = 0;
    std::string currentNeed;
    eng::Sprite* grassFill = nullptr;
    eng::Sprite* forageFill = nullptr;
    int needsMet = 0;
    int brushSoundId = -1;

private:
    bool choosing = false;  // a tool is on its way or being judged: the list is covered
    bool leaving = false;
    eng::Vec2 waterLevelPosition;  // "water_in" as the scene file has it, to refill the trough
    eng::Vec2 waterLevelScale{1, 1};
};
