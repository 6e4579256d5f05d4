#pragma once
// The base of a decoration screen: a row of category buttons picks a category, an icon list shows
// its items, and a click on an item goes to the subclass, which places the decoration. The base
// refills and slides in the list, marks the clicked icon, asks before a reset, and can render a
// node into a picture file.
#include <string>
#include <vector>

#include "common/BaseStepLayer.h"
#include "common/list/MyBaseAdapter.h"
#include "common/list/MyScollView.h"

class BaseDecorationLayer : public BaseStepLayer {
public:
    static constexpr float iconSlide = 400;
    static constexpr float iconSlideSeconds = 0.5f;
    static inline const std::string selectionSound = "sound/other/category_selection_1.mp3";

    virtual QTP::MyBaseAdapter* createAdapter(const std::string& category);
    virtual void creatIcon(unsigned long index);
    virtual std::vector<std::string> getIconPath(const std::string& category);
    virtual void showEnd() {}
    virtual void hideEnd() {}
    virtual void reset() {}
    virtual void catagoreClick(QTP::EventSprite* item, unsigned long index, QTP::MyScollView* view);
    virtual void freeClick(QTP::EventSprite* item, unsigned long index, QTP::MyScollView* view) = 0;

    void touchEnd(eng::ui::Widget* widget) override;
    void stopPrompt() override;
    void onEnterTransitionDidFinish() override;

    void showCatagore();
    void hideCatagore();
    static void hideUi(eng::Node* node);
    // Renders the node at (0, 0) into a picture of that size in the writable folder; the old file
    // and its cached texture go first, so a failed save leaves no stale picture behind.
    static void saveImage(eng::Node* node, const eng::Size& size, const std::string& fileName);
    // The render itself, without removing the old file.
    static bool renderToFile(eng::Node* node, const eng::Size& size, const std::string& fileName);

    const std::string& getCurrentCategory() const { return currentCategory; }
    const std::vector<std::string>& getCategories() const { return categories; }
    QTP::MyScollView* getIconList() const { return iconList; }

protected:
    BaseDecorationLayer() = default;

    std::string showAnimation = "showIcon";
    std::string hideAnimation = "hideIcon";
    std::string resetName = "btn_reset";
    std::string resetQuestion = "Are you sure you want to reset?";
    std::vector<std::string> categories;
    QTP::MyScollView* iconList = nullptr;  // a child of the scene
    std::string currentCategory;
    eng::RefPtr<eng::Node> selectionMark;
    bool bounceIcons = true;
};
