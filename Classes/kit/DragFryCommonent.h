#pragma once
// Food dragged into a pan fries through its stage pictures while a bar fills; taken out in time
// to the serving area it is served, left too long it burns. The drag is its TouchMoveComponent.
#include <string>
#include <vector>

#include "common/component/TouchMoveComponent.h"
#include "common/component/ZRComponent.h"

class DragFryCommonent : public ZRComponent {
    DYN_DECLARE_CLASS(DragFryCommonent)
public:
    static constexpr float DEFAULT_FRY_TIME = 7.0f;
    static constexpr float DONE_SHARE = 0.75f;  // of the fry time: every stage but the burnt one
    static constexpr float FADE_SECONDS = 0.4f;
    static constexpr int BAR_Z_ORDER = 30;

    bool init() override;
    void onAdd() override;
    void onRemove() override;

    void setFryLimit(ZRPolygon* limit);
    void setEndlimit(ZRPolygon* limit) { endLimit_.reset(limit); }
    void setFryPath(const std::vector<std::string>& files);
    void setBubblePath(const std::vector<std::string>& files) { bubbleFiles_ = files; }
    void setFryTime(float seconds) { fryTime_ = seconds; }
    void setLoadingBar(eng::ui::LoadingBar* bar);
    void startFry();
    void stopFry();
    void touchOperate(ZRComponent* component, OperateListner* listener);
    void fryUpdate(float elapsed);

    bool isDone() const { return done_; }
    int getStage() const { return stage_; }
    TouchMoveComponent* getDrag() const { return drag_.get(); }
    const std::vector<eng::RefPtr<eng::Sprite>>& getFrySprites() const { return frySprites_; }

private:
    bool frying() const { return isSchedule(kFryKey); }
    void fadePrevious(int stage, eng::FiniteTimeAction* then);

    static inline const std::string kFryKey = "fryUpdate";
    eng::RefPtr<ZRPolygon> fryLimit_, endLimit_;
    std::vector<eng::RefPtr<eng::Sprite>> frySprites_;
    std::vector<std::string> bubbleFiles_;
    float fryTime_ = DEFAULT_FRY_TIME;
    float elapsed_ = 0;
    int stage_ = -1;
    bool done_ = false;
    bool burnt_ = false;
    eng::Sprite* bubble_ = nullptr;  // a child of the owner
    eng::RefPtr<eng::ui::LoadingBar> bar_;
    eng::RefPtr<TouchMoveComponent> drag_;
};
