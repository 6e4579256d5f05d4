#pragma once
// A lucky-draw wheel of check-box items on a circle. A fling turns it and it slows by 0.935 a
// frame; a random draw turns it ten times round and stops with the drawn item at the top.
#include <functional>
#include <vector>

#include "kit/QTPCheckBox.h"

namespace QTP {

class WheelView : public eng::Node {
public:
    static constexpr float FRICTION = 0.935f;
    static constexpr float STOP_SPEED = 1;  // degrees a frame
    static constexpr float DRAW_SECONDS = 2;
    static constexpr float DRAW_TURNS = 3600;
    static inline const char* RUN_SOUND = "sound/luckydraw_run.mp3";
    static inline const char* STOP_SOUND = "sound/luckydraw_stop.mp3";

    using StopCallback = std::function<void(WheelView*)>;

    static WheelView* create();
    bool init() override;
    ~WheelView() override;

    void addItems(const std::vector<CheckBox*>& boxes);
    void addItems(const std::vector<std::string>& normal, const std::vector<std::string>& selected);
    void setItemSpace(float degrees) { itemSpace_ = degrees; }
    void setPositionR(float radius) { radius_ = radius; }
    void setClickRote(bool on) { clickRote_ = on; }
    void setMaxRote(float degrees) { maxRote_ = degrees; }
    void setminRote(float degrees) { minRote_ = degrees; }
    void setStopCallback(StopCallback callback) { stopCallback_ = std::move(callback); }

    void randRote();
    int randIndex();  // -1 with no items
    void click(CheckBox* box, int type);
    void changeTex();
    void stopRoteAnimal();
    void deaccelerateRoteing(float dt);

    float itemAngle(size_t index) const { return itemSpace_ * static_cast<float>(index); }
    const std::vector<CheckBox*>& getItems() const { return items_; }
    eng::Node* getWheel() const { return wheel_; }
    float getSpeed() const { return speed_; }
    void setSpeed(float degreesPerFrame) { speed_ = degreesPerFrame; }
    void startDeaccelerate();

    WheelView() = default;

private:
    void layout();
    bool touchBegan(eng::Touch* touch);
    void touchMoved(eng::Touch* touch);
    void touchEnded(eng::Touch* touch);
    void stop();

    eng::Node* wheel_ = nullptr;    // a child, turned
    std::vector<CheckBox*> items_;  // children of the wheel
    float itemSpace_ = 0;           // 0: the circle shared out evenly
    float radius_ = 150;
    bool clickRote_ = false;
    float maxRote_ = 1e9f, minRote_ = -1e9f;
    float speed_ = 0;
    StopCallback stopCallback_;
    eng::EventListenerTouchOneByOne* listener_ = nullptr;  // retained
};

}  // namespace QTP
