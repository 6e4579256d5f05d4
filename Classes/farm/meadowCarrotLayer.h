#pragma once
// The vegetable farm: nine plots that the child digs with the shovel, sows from the seed bag and
// waters with the can; each watered plot grows a potato or a tomato for 20 s, and the child pulls
// the ripe crops into the basket. The next button ends the station: the tomato-seed award on the
// first-play story with potatoes, then the curtain and the first fries step, or the map.
#include <string>
#include <vector>

#include "common/BaseStepLayer.h"

namespace eng::ui {
class CheckBox;
}
class meadowToothTool;
class OperateListner;
class ZRComponent;

class meadowCarrotLayer : public BaseStepLayer {
    DYN_DECLARE_CLASS(meadowCarrotLayer)
public:
    static inline const std::string sceneFile = "meadow/CarrotLayer.csb";
    static constexpr int plotCount = 9;
    static constexpr int plotStateTag = 100;
    static constexpr int pulseTag = 11;
    static constexpr int busyTag = 999;
    static constexpr float growSeconds = 20.0f;
    static constexpr float growFrameSeconds = 20.0f / 3;
    static constexpr int nextAfterHarvest = 5;
    static constexpr float leaveDelay = 2.5f;
    static constexpr float fadeSeconds = 0.8f;

    ENG_CREATE_FUNC(meadowCarrotLayer)
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void touchEnd(eng::ui::Widget* widget) override;
    bool onBack() override { return true; }  // the back key is taken and ignored here

    void chooseTool(eng::ui::CheckBox* box, unsigned long);
    void enableBtn(const std::string& name);
    void setTools(const std::string& toolName);
    void setTargets(meadowToothTool* tool);
    void operating(meadowToothTool* tool, int target);
    void judgeEnd(meadowToothTool* tool);
    void endBtn(const std::string& name);
    void addParticle(const eng::Vec2& world);
    void normalAnimation();
    void touchbeagin(ZRComponent* component, OperateListner* listener);
    void touchMoveEnd(ZRComponent* component, OperateListner* listener);
    // Not registered with any component: a move of a tool over a plot starts its care step, any
    // other move puts the tool's parts back and pauses what runs on its plots.
    void touchMove(ZRComponent* component, OperateListner* listener);
    void stopOperate(meadowToothTool* tool);
    void checkFive() {}

    void progressFood(eng::Node* plot);
    void showNext();
    void backFood(eng::Node*);
    void showtomato();
    void gotonext();

    // The growth pictures of a crop; the last is the ripe crop.
    static std::vector<std::string> growthFrames(bool potato);

protected:
    meadowCarrotLayer() = default;

    eng::Node* plotState(int index);
    void pointFingerFrom(eng::Node* from, const eng::Vec2& to);
    void hintToolButton(const std::string& button);
    void hintFirstPlotFor(const std::string& toolName, eng::Node* tool);
    void sendOffWhenDone(const std::string& toolName, int count);
    void returnTool(ZRComponent* component);
    void cowTapped(ZRComponent* component);
    void startBird();

    void digDone(meadowToothTool* tool, eng::Node* state, eng::Node* movingPart);
    void pour(meadowToothTool* tool, eng::Node* state);
    void sowDone(meadowToothTool* tool, eng::Node* state);
    void water(meadowToothTool* tool, eng::Node* state);
    void waterDone(meadowToothTool* tool, eng::Node* state);

    void ripen(eng::Node* plot, eng::Node* crop);
    void ripe(eng::Node* plot, eng::Node* crop);
    void pull(eng::Node* plot, eng::Node* crop, ZRComponent* grip);
    void flight(eng::Node* plot, eng::Node* crop);
    void arrival(eng::Node* slot);
    void packetLanded(int index);
    void finishBurst();
    void leave();

    int _digCount = 0;
    int _waterCount = 0;
    int _sowCount = 0;
    bool _nextShown = false;
    bool _isPotato = true;
    int _harvestCount = 0;
    bool _leaving = false;  // the farm has left once: for the fries step, or for the map
};
