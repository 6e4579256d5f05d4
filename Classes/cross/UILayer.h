#pragma once
// The more-games badge: a round, masked icon near the right edge that shows the studio's other
// games one after another, hops, spins and pulses, and opens the shown game's store page when
// tapped. Its list and rotation are the icon store's.
#include <memory>
#include <string>

#include "eng.h"

class UILayer : public eng::Layer {
public:
    ENG_CREATE_FUNC(UILayer)
    bool init() override;
    void onExitTransitionDidStart() override;

    virtual void touchEnd(eng::ui::Widget* widget);

    void showIcon();
    void createIcon(const std::string& path);
    void hideIcon();
    void nullIcon() { iconHolder.reset(); }
    void returnHome() {}

    static constexpr int holderTag = 12121;
    static constexpr float holderScale = 0.7f;
    static constexpr float tapPause = 3;

protected:
    UILayer() = default;

private:
    void buildBadge();
    void runAttentionLoop();
    void showPicture(eng::Texture2D* picture);
    void tapped();

    eng::RefPtr<eng::Node> iconHolder;
    eng::Sprite* iconSprite = nullptr;  // within the holder
    bool canClick = true;
    std::string storeUrl;
    std::shared_ptr<int> alive = std::make_shared<int>(0);  // downloads that outlive the layer see it expire
};
