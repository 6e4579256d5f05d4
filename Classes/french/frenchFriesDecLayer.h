#pragma once
// The third fries step: the fries fall into their box, then three category buttons fly in: a
// dip cup beside the box, the box's skin and stickers on it. An item of a category's list flies
// onto the box and applies; the first item of each list takes the decoration off again. The next
// button saves the decorated box alone as "fileImage.png" and pushes the eating step over this one.
#include <string>
#include <vector>

#include "common/BaseStepLayer.h"

namespace eng {
class Sprite;
}

class frenchFriesDecLayer : public BaseStepLayer {
    DYN_DECLARE_CLASS(frenchFriesDecLayer)
public:
    static inline const std::string sceneFile = "french/FriesDecLayer.csb";
    static inline const std::string pictureFile = "fileImage.png";
    static inline const std::string categories[3] = {"sauce", "box", "tages"};
    static inline const std::string spillSound = "sound/Spill corn kernal.mp3";
    static inline const std::string flyInSound = "sound/general/ingredients_fly_in.mp3";
    static inline const std::string categorySound = "sound/other/category_selection_1.mp3";
    static inline const std::string selectSound = "sound/general/select.mp3";
    static inline const std::string landSound = "sound/done.mp3";
    static inline const std::string otherCategorySound = "sound/select.mp3";
    static inline const std::string stickerName = "tages_dec";
    static constexpr int looseFries = 24;
    static constexpr int decorations = 15;
    static constexpr float fallHeight = 700;
    static constexpr float buttonLock = 1.0f;
    static constexpr float itemFlight = 0.5f;
    static constexpr float itemsMargin = 30;
    static constexpr float stickerScale = 0.8f;
    static constexpr float pushFade = 0.8f;
    static inline const eng::Color3B pushColour{47, 150, 180};
    static inline const eng::Vec2 stickerMin{102, 64};
    static inline const eng::Vec2 stickerMax{329, 268};

    ENG_CREATE_FUNC(frenchFriesDecLayer)
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void touchEnd(eng::ui::Widget* widget) override;
    void stopPrompt() override {}  // this step has no prompt to stop

    void showUI();
    void addCompoent();
    void showDecBg(const std::string& category);
    void hideDecBg(const std::string& unused);
    void selectedItemEvent(eng::Ref* sender, eng::ui::ListView::EventType type);
    void clickItemEvent(eng::ui::ListView* list, int index);
    static bool isContain(const std::string& name);
    void showTouchPrompt();

    const std::string& getCurCategory() const { return curCategory; }

protected:
    frenchFriesDecLayer() = default;
    void landFries(int number);
    void fillBox();
    void flyInCategories();
    void tapCategory(const std::string& category);
    eng::Sprite* flyingPicture(const std::string& category, int decoration);
    void applyDecoration(const std::string& category, int decoration);
    void takeOff(const std::string& category);
    void addSticker(eng::Node* box, int decoration);
    void savePicture();
    void askReset();

    bool clickArmed = true;
    bool leftForEating = false;  // the scene file's buttons stay locked, even back on top
    std::string curCategory;
    eng::ui::ListView* itemList = nullptr;  // the scene's
    eng::Sprite* selectedMark = nullptr;    // a child of a list item
    std::vector<eng::Node*> categoryButtons;
};
