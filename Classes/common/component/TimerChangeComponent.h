#pragma once
// Turns its node, one picture per period, into a series of pictures with a 0.2 s cross-fade,
// raising "FrameChange" with each new index and "FrameChangeeEnd" when the last has faded in.
// stop and start pause and resume the timer with its fades and sound, and all of the owner's actions.
#include <string>
#include <vector>

#include "common/component/ZRComponent.h"
#include "eng.h"

class TimerChangeComponent : public ZRComponent {
    DYN_DECLARE_CLASS(TimerChangeComponent)
public:
    static inline const std::string FRAME_NAME = "changing";
    static constexpr float FADE_TIME = 0.2f;

    ~TimerChangeComponent() override;

    virtual float getDelayPerUnit() const { return delayPerUnit_; }
    virtual void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }

    void onAdd() override;
    void onResume() override;

    void setFrameFile(const std::vector<std::string>& files);  // a picture that cannot load is skipped
    void start();
    void stop();
    int getCurrentIndex() const { return currentIndex_; }
    size_t getFrameCount() const { return frames_.size(); }
    bool isStopped() const { return stopped_; }

private:
    void tick(float elapsed);
    void endCheck();
    void placeFrame(eng::Sprite* frame);
    void runOwn(eng::Node* node, eng::ActionInterval* action);
    void setOwnSpeed(float speed);

    static inline const std::string kTick = "timerChangeTick";

    float delayPerUnit_ = 2.3f;
    std::vector<eng::RefPtr<eng::Sprite>> frames_;
    int currentIndex_ = -1;
    bool stopped_ = false;
    std::vector<eng::RefPtr<eng::Speed>> ownActions_;  // the fades, each behind its own speed control
};
