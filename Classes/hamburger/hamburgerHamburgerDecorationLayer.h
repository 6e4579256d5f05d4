#pragma once
// The burger decoration: the panel slides in, the child picks a category and then items, each of
// which flies onto the burger and can be nudged inside a small box. "btn_next" brings the top bun,
// which the child presses down onto the stack; the burger is saved as "Hamburger.png" and the
// eating step follows.
#include <string>

#include "common/BaseDecorationLayer.h"
#include "common/CheckBoxListView.h"

// The icons of a category: the list's item on a round background, at 0.7.
class hamburgerDecorationAdapter : public QTP::MyBaseAdapter {
public:
    static hamburgerDecorationAdapter* create(const std::vector<std::string>& paths);
    QTP::EventSprite* getItem(unsigned long index) override;
};

class hamburgerHamburgerDecorationLayer : public BaseDecorationLayer {
public:
    static inline const std::string sceneFile = "Hamburger/DecorationLayer.csb";
    static inline const std::string pictureName = "Hamburger.png";
    static constexpr float flightSeconds = 0.7f;
    static constexpr float lowestTop = 163;
    static constexpr float toEatingDelay = 1.8f;
    static constexpr float fadeSeconds = 0.8f;

    ENG_CREATE_FUNC(hamburgerHamburgerDecorationLayer)
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    QTP::MyBaseAdapter* createAdapter(const std::string& category) override;
    std::vector<std::string> getIconPath(const std::string& category) override;
    void reset() override;
    void freeClick(QTP::EventSprite* item, unsigned long index, QTP::MyScollView* view) override;
    void touchEnd(eng::ui::Widget* widget) override;
    void stopPrompt() override;

    void select(eng::ui::CheckBox* box, unsigned long index);
    void unSelect(eng::ui::CheckBox* box, unsigned long index);
    void showbreadUp();
    void addParicle(const eng::Vec2& point);
    void playVoice();
    void showTouchPrompt();

    CheckBoxListView& getCategoryRow() { return categoryRow; }

protected:
    hamburgerHamburgerDecorationLayer();

private:
    void removeCategory();
    void addDecoration(QTP::EventSprite* item, unsigned long index);
    void landed(eng::Sprite* decoration);
    void popCategories();
    void pressTopBun(float top);
    void finish();
    static void setInput(bool on);

    CheckBoxListView categoryRow;
    eng::Node* container = nullptr;  // "eatContainer"
    size_t burgerParts = 0;          // the container's children before anything is placed
    int voiceCounter = 0;
    bool finishing = false;
};
