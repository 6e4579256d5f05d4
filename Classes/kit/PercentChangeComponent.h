#pragma once
// Changes its node's picture through a list of stage pictures as the caller's progress goes from
// 0 to 1: each stage fades in over the one before.
#include <string>
#include <vector>

#include "common/component/ZRComponent.h"

class PercentChangeComponent : public ZRComponent {
    DYN_DECLARE_CLASS(PercentChangeComponent)
public:
    static inline const std::string CHANGING = "changing";

    void setFrameFile(const std::vector<std::string>& files);
    void invoking(float percent);
    float getCurrentPercent() const { return percent_; }
    void stop() {}
    void onAdd() override;

    const std::vector<eng::RefPtr<eng::Sprite>>& getFrameSprites() const { return sprites_; }

private:
    void makeSprites();
    void addSprite(eng::Sprite* sprite);

    std::vector<eng::RefPtr<eng::Sprite>> sprites_;
    std::vector<std::string> files_;
    int index_ = -1;
    float percent_ = 0;
};
