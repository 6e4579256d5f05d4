#pragma once
// The meat station: three beef pieces pounded on the board, five hammer hits each, while the bar
// fills; each pounded piece is carried to the plate, and after the third the patty frying step
// opens. The step has no buttons of its own and puts up no curtain.
#include <string>

#include "common/BaseStepLayer.h"

class OperateListner;
class ZRComponent;

class TouchMeatLayer : public BaseStepLayer {
    DYN_DECLARE_CLASS(TouchMeatLayer)
public:
    static inline const std::string sceneFile = "TouchMeatLayer.csb";
    static inline const std::string markPicture = "hamburger/Hamburger/make0/hammer0.png";
    static constexpr int pieceCount = 3;
    static constexpr int hitsPerPiece = 5;
    static constexpr float percentPerHit = 7;
    static constexpr float flyInSeconds = 0.9f;
    static constexpr float swingDownSeconds = 0.25f;  // from the tap to the hit
    static constexpr float afterHitPause = 0.55f;     // taps wait this long after the hit
    static constexpr float leaveDelay = 2.5f;         // from the final landing to the frying step
    static constexpr float fadeSeconds = 0.8f;
    static constexpr int markZOrder = 5;
    static constexpr int clipZOrder = 10;

    ENG_CREATE_FUNC(TouchMeatLayer)
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void touchEnd(eng::ui::Widget* widget) override;

    void dealMeat();
    void plateMeat();

protected:
    TouchMeatLayer() = default;

private:
    eng::Node* currentPiece() const;
    void flyIn(eng::Node* target, int side, std::function<void()> landed = nullptr);
    void swing(ZRComponent* component);
    void hit(eng::Node* piece, const eng::Vec2& world);
    void onPlate(eng::Node* piece, eng::Node* plate);
    void plateGone(eng::Node* plate);
    void finish(eng::Node* plate);

    int meatIndex = 0;
    bool isHitting = false;
    int hitCount = 0;
    eng::Vec2 hammerRest;
    eng::Vec2 plateHome;
    eng::Node* progressIn = nullptr;
};
