#pragma once
// A container of check boxes made a single-choice row: a tap chooses one box and lets the last
// one go, the tapped box plays a jelly squash, and the owner hears about the new choice or about
// a second tap on the chosen one. A horizontally scrolling container can be stepped a box at a time.
#include <functional>
#include <string>
#include <vector>

#include "eng.h"

class CheckBoxListView {
public:
    using Callback = std::function<void(eng::ui::CheckBox* box, unsigned long index)>;
    static constexpr unsigned long NOT_A_CHILD = ~0UL;

    void setContainer(eng::Node* node);
    void touchBtn(eng::Ref* sender, eng::ui::CheckBox::EventType type);
    void chooseIndex(unsigned long index);  // quiet: no callback, no tint
    void resetState();
    void setEnable(bool enabled) { enabled_ = enabled; }
    void setUserGary(bool grey) { greyMode_ = grey; }
    eng::Node* getContainer() const { return container_; }
    eng::ui::ScrollView* getListView() const { return dynamic_cast<eng::ui::ScrollView*>(container_); }
    int getStep() const { return step_; }
    void preScolll();
    void nextScoll();
    void addLis(eng::Node* node);
    static std::vector<eng::Node*> childrenOf(const eng::Node* node);

    Callback selectCallBack;
    Callback secondClickCallBack;

private:
    unsigned long indexOf(eng::Node* box) const;
    bool scrollRange(float& range, int& index) const;  // false when there is nothing to scroll

    eng::Node* container_ = nullptr;  // not retained: the scene owns it
    eng::ui::CheckBox* selected_ = nullptr;
    bool enabled_ = true;
    int step_ = -1;
    bool greyMode_ = false;
};

// The picture paths of a category folder.
class CategoryReader {
public:
    CategoryReader() = delete;
    static std::string getCategoryPath(const std::string& name, int index);
    static std::vector<std::string> getIconPath(const std::string& name);
};
