#pragma once
// The base of the make steps: ingredients dragged to the bowl (or pan) and poured, counted, and
// after the last pour optionally stirred with the spoon through a series of pictures with a
// ripple on the mixture. A subclass loads its scene, brings its ingredients in and decides what
// follows; the pour visuals are its own.
#include <string>
#include <vector>

#include "common/BaseStepLayer.h"
#include "common/helper/ActionHelper.h"

class DragFall;
class MoveHideShade;
class OperateListner;
class TimerChangeComponent;
class ZRComponent;

namespace eng {
class NodeGrid;
}

class BaseMakeLayer : public BaseStepLayer {
public:
    static constexpr int gravityHintTag = 987;
    static constexpr int rippleTag = 2100;
    static constexpr int mixActionTag = 2222;
    static constexpr float mixSecondsPerPicture = 2.4f;
    static constexpr float spoonAfterLastPour = 0.4f;
    static constexpr int rimStirZOrder = 501;       // "bowlUp" while stirring
    static constexpr int spoonOutsideZOrder = 502;  // the spoon lifted over the rim

    ~BaseMakeLayer() override;

    virtual eng::ActionInterval* getMixAction() { return mixAction.get(); }
    virtual void setMixAction(eng::ActionInterval* action) { mixAction.reset(action); }
    virtual void mixEnd(ZRComponent* component, OperateListner* listener);
    virtual void startFall(ZRComponent* component, OperateListner* listener);
    virtual void fallEnd(ZRComponent* component, OperateListner* listener);
    virtual void moveToTarget(ZRComponent* component, OperateListner* listener);
    virtual void showSpoon();

    void touchEnd(eng::ui::Widget* widget) override;
    void stopPrompt() override;
    void onEnter() override;

    void showBowl();
    DragFall* createDraOperate(eng::Node* item);
    void showAddPrompt();
    void showNode(const std::string& name, ActionHelper::ShowDirection dir, float delay);
    void hideThing(eng::Node* item, float delay);
    void changeNodeToClipping(const std::vector<std::string>& names);
    void layerScale();
    void layerScaleBack();
    void scaleBowl() {}
    void scaleBackBowl() {}

protected:
    BaseMakeLayer() = default;

    // The start of a make step's init: the base set up, the stir pictures and the spoon's check
    // point taken, and the scene loaded (the step adds it once it has dressed it).
    bool initMakeStep(const std::string& sceneFile, const std::vector<std::string>& stirPictures, eng::Vec2 checkPoint);
    // The start of a make step's entrance: tilting on, the bowl in, with the fly-in sound.
    void enterMakeStep();
    // An ingredient made draggable, held still until it has flown in; null when it cannot pour.
    DragFall* prepareThing(eng::Node* item, bool needGravity);

    // Plays the named timeline animation on "bowl" and "bowlUp", where they have it.
    void playOnBowls(const std::string& animation, float seconds);
    static void setEventsOn(bool on);

    eng::RefPtr<eng::ActionInterval> mixAction;
    MoveHideShade* spoonOperate = nullptr;
    TimerChangeComponent* mixTimer = nullptr;
    eng::Vec2 spoonCheckPoint{0.2f, 0.2f};
    std::vector<std::string> mixPaths;
    bool isPouring = false;
    int fallCount = 0;
    int operateCount = 0;
    eng::Node* gravityPrompt = nullptr;
    eng::NodeGrid* mixGrid = nullptr;

private:
    void showGravityHint(DragFall* fall);
    void wrapMixLayerInGrid(eng::Node* mixLayer);
    void spoonFirstTouch(OperateListner* listener);
    void setUpStirring();
    void stirStep();
    void stirPause();
    void spoonIntoBowl(eng::Node* spoon);
    void spoonOutOfBowl(eng::Node* spoon);
    eng::Node* sceneMixing() const;  // the scene's "mixing", not the spoon's own child of that name

    OperateListner* firstTouchListener = nullptr;
    bool stirringEnded = false;
};
