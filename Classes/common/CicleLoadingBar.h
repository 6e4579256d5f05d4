#pragma once
// A circular progress bar: a picture shown through a mask that turns from a start angle to an end
// angle. A percent turns the mask by that share of the range; resumAction turns it on to the end
// angle at the shade's speed (degrees a second), then runs the shade's end handler.
#include <string>

#include "common/ShadeSprite.h"

class CicleLoadingBar : public QTP::ShadeSprite {
public:
    // The mask is the picture itself when its name is empty; null when a picture cannot be loaded.
    static CicleLoadingBar* create(const std::string& picture, const std::string& mask);

    void setStartRote(float degrees);
    void setEndRote(float degrees) { endRote_ = degrees; }
    float getStartRote() const { return startRote_; }
    float getEndRote() const { return endRote_; }
    void setPercent(float percent);  // clamped to 0..100
    float getRote() const { return mask_->getRotation(); }

    void resumAction() override;

    CicleLoadingBar() = default;

private:
    float startRote_ = 0, endRote_ = 0;
};
