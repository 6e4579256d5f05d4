#pragma once
// The base of every screen: click routing through the global click table, the back key, the
// prompt finger, the corner buttons' slide-in, the next button's pulse and the background's cover.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/DynObject.h"
#include "common/StudioLayer.h"
#include "common/systemfunction/GXSystemFunction.h"
#include "eng.h"

class BaseStepLayer : public eng::Layer, public DynObject {
public:
    using ClickHandler = std::function<void(eng::ui::Widget*)>;
    static constexpr float cornerSlideDuration = 1.1f;
    static constexpr float cornerSlideStagger = 0.15f;
    static constexpr int fingerZOrder = 300;

    ~BaseStepLayer() override;
    bool init() override;

    // The scene file's corner buttons stay as it shows them: none is hidden on enter or slid in.
    void leaveCornerButtonsAsPlaced() { cornerBtns.clear(); }

    // A click that no global handler took; screens tell their buttons apart by name.
    virtual void touchEnd(eng::ui::Widget* widget) {}
    // The back key: the global handler's answer, or false (not taken) without one.
    virtual bool onBack();
    virtual void stopPrompt();

    // An empty handler is ignored; a name given again replaces its handler.
    static void insertBtnClick(const std::string& name, ClickHandler handler);
    // On a display whose longer side is 2048 pixels or more, covers the named sprite with its
    // high-resolution picture (the suffix before the file's ending), at half scale.
    void changeHDPic(const std::string& name, const std::string& suffix);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // The global click table (made by the first insertBtnClick, never freed) and back-key handler.
    static std::unordered_map<std::string, ClickHandler>* clickBtns;
    static std::function<bool()> keyBack;

protected:
    BaseStepLayer();
    // A node of the screen's scene file, by name; null while the screen has no scene file.
    eng::Node* node(const std::string& name) const;
    // Moves a scene-file node far out of sight (10000 points left, 1000 up), where no tap reaches it.
    void parkOffScreen(const std::string& name);
    void dispatchClick(eng::ui::Widget* widget);
    void coverBackground();
    void slideInCornerButtons();
    void animateNextButton();

public:
    StudioLayer* studioLayer = nullptr;  // a child, added by the derived screen
    eng::Node* finger = nullptr;
    GXSystemFunction systemFunction;
    int loopEffectId = -1;
    std::vector<std::string> cornerBtns{"btn_home", "btn_more"};

private:
    bool backKeyRegistered = false;
};
