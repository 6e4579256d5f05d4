#pragma once
// Measures how much of some food is gone: at its own period it draws its check nodes offscreen,
// counts the visible pixels, keeps the first count as the full amount and from then on reports
// the eaten share, 1 - current / initial. Its counts start at 1, so nothing eaten is 0 and all
// eaten is just below 1.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "eng.h"

class CheckEatPercent : public eng::Component {
public:
    static constexpr float defaultPeriod = 2.0f;
    static inline const std::string checkKey = "CheckEatPercent::checkSchedle";

    ENG_CREATE_FUNC(CheckEatPercent)
    bool init() override { return true; }
    ~CheckEatPercent() override;

    virtual float getCheckPercent() const { return period; }
    virtual void setCheckPercent(float seconds) { period = seconds; }
    virtual eng::Size getRenderSize() const { return renderSize; }
    virtual void setRenderSize(const eng::Size& size) { renderSize = size; }
    virtual void checkSchedle(float dt);

    // Off unschedules; on schedules, but only while the owner is on stage (else at its entrance).
    void setEnabled(bool enabled) override;
    void onEnter() override;
    void onExit() override;
    void onRemove() override;

    void addCheckNode(eng::Node* node);  // retained while listed; null is ignored
    void deletNode(int index);
    void clearNodes();
    const std::vector<eng::Node*>& getCheckNodes() const { return checkNodes; }
    void reset();  // the next check measures the full amount again

    // 1 plus the pixels of straight RGBA bytes that show: alpha above 10 and not pure black.
    static uint64_t calcute(const eng::Image* image);

    std::function<void(float)> percentCallback;

    CheckEatPercent();

private:
    void scheduleCheck();
    void unscheduleCheck();
    bool isScheduled() const;

    float period = defaultPeriod;
    eng::Size renderSize;
    std::vector<eng::Node*> checkNodes;  // retained
    // Kept from check to check (a new one only for a new size): making one costs as much as the
    // drawing.
    eng::RefPtr<eng::RenderTexture> texture;
    int textureWidth = 0, textureHeight = 0;
    eng::Scheduler* scheduler = nullptr;
    uint64_t initCount = 0;
    uint64_t currentCount = 0;
};
