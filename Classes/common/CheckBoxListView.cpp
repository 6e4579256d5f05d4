/*
 * Turns the check boxes under a container into a single choice and builds the picture paths of
 * categories. setContainer must come first: it attaches touchBtn to the boxes and measures the
 * step used for scrolling. Taps then move selected_ from box to box and tell the owner, while
 * chooseIndex and resetState change it silently. An index counts the container's direct children,
 * whether or not they are check boxes.
 */
#include "common/CheckBoxListView.h"

#include <algorithm>

#include "common/FilePathUtil.h"

namespace {

constexpr float scrollSeconds = 0.2f;
const eng::Color3B greyTint{166, 166, 166};

eng::Action* jellySquash() {
    return eng::Sequence::create(eng::ScaleTo::create(0.13f, 1, 0.8f), eng::ScaleTo::create(0.11f, 0.82f, 1),
                                 eng::ScaleTo::create(0.10f, 1, 0.86f), eng::ScaleTo::create(0.09f, 0.88f, 1),
                                 eng::ScaleTo::create(0.08f, 1, 0.89f), eng::ScaleTo::create(0.07f, 1, 1));
}

}  // namespace

// A scroll view's boxes are its inner container's children.
std::vector<eng::Node*> CheckBoxListView::childrenOf(const eng::Node* node) {
    if (!node) return {};
    if (auto* view = dynamic_cast<const eng::ui::ScrollView*>(node)) return view->getChildren();
    return node->getChildren();
}

void CheckBoxListView::setContainer(eng::Node* node) {
    container_ = node;
    if (!node) return;
    addLis(node);
    const std::vector<eng::Node*> children = childrenOf(node);
    // The distance between the first two children is taken as the width of one step: 60 and 180
    // give 120. It is measured only while the step is still -1, so even spacing is assumed.
    if (step_ == -1 && children.size() >= 2)
        step_ = static_cast<int>(children[1]->getPositionX() - children[0]->getPositionX());
}

// Goes down through all levels, so nested boxes react too, though indexOf reports NOT_A_CHILD for
// those below the first level.
void CheckBoxListView::addLis(eng::Node* node) {
    if (!node) return;
    if (auto* box = dynamic_cast<eng::ui::CheckBox*>(node))
        box->addEventListener([this](eng::Ref* sender, eng::ui::CheckBox::EventType type) { touchBtn(sender, type); });
    for (eng::Node* child : childrenOf(node)) addLis(child);
}

unsigned long CheckBoxListView::indexOf(eng::Node* box) const {
    if (!container_) return NOT_A_CHILD;
    const std::vector<eng::Node*> children = childrenOf(container_);
    auto found = std::find(children.begin(), children.end(), box);
    return found == children.end() ? NOT_A_CHILD : static_cast<unsigned long>(found - children.begin());
}

void CheckBoxListView::touchBtn(eng::Ref* sender, eng::ui::CheckBox::EventType) {
    auto* box = dynamic_cast<eng::ui::CheckBox*>(sender);
    if (!box) return;
    if (!enabled_) {
        // The box has already flipped itself when the event arrives, so flipping it again restores
        // the look it had before the tap.
        box->setSelected(!box->isSelected());
        return;
    }
    box->setColor(eng::Color3B::WHITE);
    box->runAction(jellySquash());
    const unsigned long index = indexOf(box);
    if (box == selected_) {
        // With nobody listening for a second tap, the chosen box is flipped back and stays chosen.
        if (!secondClickCallBack) {
            box->setSelected(!box->isSelected());
            if (greyMode_) box->setColor(greyTint);
            return;
        }
        // The choice is dropped before the callback runs, so the owner is called with the row
        // already cleared.
        selected_ = nullptr;
        box->setSelected(false);
        secondClickCallBack(box, index);
        box->setColor(eng::Color3B::WHITE);
        return;
    }
    if (selected_) {
        selected_->setSelected(false);
        selected_->setColor(eng::Color3B::WHITE);
    }
    // Stored before the callback, so an owner that calls chooseIndex or resetState from there
    // works on the new choice.
    selected_ = box;
    if (greyMode_) box->setColor(greyTint);
    if (selectCallBack) selectCallBack(box, index);
}

void CheckBoxListView::chooseIndex(unsigned long index) {
    if (!container_) return;
    const std::vector<eng::Node*> children = childrenOf(container_);
    if (index >= children.size() || children[index] == selected_) return;
    if (selected_) selected_->setSelected(false);
    // A child that is not a check box gives null here, which leaves the row without a choice.
    selected_ = dynamic_cast<eng::ui::CheckBox*>(children[index]);
    if (selected_) selected_->setSelected(true);
}

void CheckBoxListView::resetState() {
    if (selected_) selected_->setSelected(false);
    selected_ = nullptr;
}

bool CheckBoxListView::scrollRange(float& range, int& index) const {
    eng::ui::ScrollView* view = getListView();
    if (!enabled_ || !view || step_ <= 0) return false;
    range = view->getInnerContainerSize().width - view->getContentSize().width;
    if (range <= 0) return false;
    const int x = static_cast<int>(-view->getInnerContainerPosition().x);
    // Adding half a step rounds to the nearest box: with a step of 120 and 170 scrolled, (170 +
    // 60) / 120 gives 1.
    index = (x + step_ / 2) / step_;
    return true;
}

void CheckBoxListView::preScolll() {
    float range = 0;
    int index = 0;
    if (!scrollRange(range, index)) return;
    // With a step of 120, index 2 and a range of 600, the target is 120 / 600, or 20 percent. At
    // index 0 the result would be negative and is held at 0.
    const float percent = std::max(0.0f, static_cast<float>(step_ * (index - 1)) / range * 100);
    getListView()->scrollToPercentHorizontal(percent, scrollSeconds, true);
}

void CheckBoxListView::nextScoll() {
    float range = 0;
    int index = 0;
    if (!scrollRange(range, index)) return;
    // The same numbers give 360 / 600, or 60 percent; the limit of 100 stops the last step at the
    // end.
    const float percent = std::min(100.0f, static_cast<float>(step_ + index * step_) / range * 100);
    getListView()->scrollToPercentHorizontal(percent, scrollSeconds, true);
}

std::string CategoryReader::getCategoryPath(const std::string& name, int index) {
    const std::string stem = "category/" + name + "/" + name + std::to_string(index);
    if (eng::FileUtils::getInstance()->isFileExist(stem + ".png")) return stem + ".png";
    // The .jpg path is returned without a check, so a result does not prove that the file exists.
    return stem + ".jpg";
}

std::vector<std::string> CategoryReader::getIconPath(const std::string& name) {
    std::vector<std::string> paths;
    const int count = FilePathUtil::getFileNum("icon_category/" + name);
    // Names are built from the file count alone, so the icons must be numbered from 0 without
    // gaps: three files give 0, 1 and 2.
    for (int i = 0; i < count; ++i) paths.push_back("icon_category/" + name + "/" + name + std::to_string(i) + ".png");
    return paths;
}
