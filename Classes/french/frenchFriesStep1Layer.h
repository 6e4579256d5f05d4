#pragma once
// The first fries step: four potatoes fly into a bowl; the child drags one onto the board, cuts
// it into slices with the first knife and the slices into chips with the second, and tilts the
// board so the chips slide onto the plate. Three batches, then the plate takes the centre with a
// burst and the frying step follows. It runs in a scene with a physics world (the bowl's body
// and gravity); without one it says so and goes on without them.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/BaseStepLayer.h"

class OperateListner;
class TouchMoveComponent;
class ZRComponent;

class frenchFriesStep1Layer : public BaseStepLayer {
    DYN_DECLARE_CLASS(frenchFriesStep1Layer)
public:
    static inline const std::string sceneFile = "french/FriesStep1Layer.csb";
    static inline const std::string potatoPicture = "french/PNG/fries/1/poteto.png";
    static inline const std::string flyInSound = "sound/general/ingredients_fly_in.mp3";
    static inline const std::string cutFoodSound = "sound/Cut food.mp3";
    static inline const std::string slideSound = "sound/scrape_ice.mp3";
    static inline const std::string doneSound = "sound/done.mp3";
    static inline const std::string finishBurst = "particles/finish.plist";
    static constexpr int potatoCount = 4;
    static constexpr int batchCount = 3;
    static constexpr int chipCount = 8;
    static constexpr int guideCount = 4;
    static constexpr float gravityY = -1000;
    static constexpr float tiltEndRotation = 40;
    static constexpr float leaveDelay = 2.5f;
    static constexpr float fadeSeconds = 0.8f;

    ENG_CREATE_FUNC(frenchFriesStep1Layer)
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void touchEnd(eng::ui::Widget* widget) override {}  // no button of its own

    void showUI();
    void showPoteto();
    void showBoard();
    void addKnifeCompoentOne();
    void addKnifeCompoentTwo();
    void boardAction();
    void addCompoent() {}

    int getBatchCount() const { return batchCounter; }

protected:
    frenchFriesStep1Layer() = default;

    void setUpPhysics();
    void flyInPotato(int index);
    void dropPotato(int index);
    void enablePotatoDrags(bool enabled);

    std::vector<eng::Vec2> cutPointsOf(const std::string& knifeName);
    // The knife becomes a cutting tool on its cut points, into the zone's rectangle.
    void attachCutter(eng::Node* knife, eng::Node* zone, const std::function<void(int)>& onCut,
                      const std::function<void(ZRComponent*)>& onEnd);
    void blinkGuide(std::vector<eng::Node*>& guides, int index);
    void stopGuide(std::vector<eng::Node*>& guides, int index);
    void sliceCut(int count);
    void sliceEnd(ZRComponent* knife);
    void chipCut(int count);
    void chipEnd(ZRComponent* knife);
    void parkKnife(eng::Node* knife, const eng::Vec2& home, const eng::Vec2& bladeHome);

    void tiltPhase();
    void tilted(ZRComponent* tilt);
    void slideChip(int index);
    void batchEnd();
    void finish();
    void goToFrying();

    std::array<TouchMoveComponent*, potatoCount> potatoDrags{};  // held by their potatoes
    std::array<bool, potatoCount> potatoUsed{};                  // dropped on the board in an earlier batch
    std::vector<eng::Node*> knifeOneGuides;
    std::vector<eng::Node*> knifeTwoGuides;
    std::vector<eng::Node*> boardChips;  // the chip pictures of the current batch, on the board
    int batchCounter = 0;
    eng::Vec2 boardHome;
    eng::Vec2 knifeOneHome;
    eng::Vec2 knifeTwoHome;
    // The blades' places in their knives, as the scene file has them.
    eng::Vec2 knifeOneBladeHome;
    eng::Vec2 knifeTwoBladeHome;
};
