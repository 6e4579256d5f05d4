/*
 * Keeps one item of a list shown as selected by swapping its picture. A click reaches
 * chaneBtnClick, which moves the selection through click and show and then runs the owner's
 * callback.
 */
#include "kit/ChangeBtnAdapter.h"

#include "common/list/MyScollView.h"

namespace QTP {

ChangeBtnAdapter* ChangeBtnAdapter::create(const std::vector<std::string>& normal,
                                           const std::vector<std::string>& selected) {
    ChangeBtnAdapter* adapter = eng::create<ChangeBtnAdapter>(normal);
    if (adapter) adapter->selectedPath = selected;
    return adapter;
}

EventSprite* ChangeBtnAdapter::getItem(unsigned long index) {
    EventSprite* item = MyBaseAdapter::getItem(index);
    // An item built after the choice was made must start with its selected picture.
    if (item && static_cast<long>(index) == selected_ && index < selectedPath.size())
        item->setTexture(selectedPath[index]);
    return item;
}

MyBaseAdapter::ItemClick ChangeBtnAdapter::getItemClick() {
    return [this](EventSprite* item, unsigned long index, MyScollView* list) { chaneBtnClick(item, index, list); };
}

void ChangeBtnAdapter::show(unsigned long index, bool selected) {
    MyScollView* list = getMyScollView();
    if (!list || index >= list->getItems().size() || index >= filePath.size()) return;
    // The selected list may be shorter than the normal one; an item without a selected picture
    // keeps its normal one.
    const std::string& picture = selected && index < selectedPath.size() ? selectedPath[index] : filePath[index];
    list->getItems()[index]->setTexture(picture);
}

void ChangeBtnAdapter::click(unsigned long index) {
    if (index >= filePath.size()) {
        eng::log("ChangeBtnAdapter: no item %lu in a list of %zu", index, filePath.size());
        return;
    }
    // The old item is restored first, so clicking the selected item again still leaves it
    // selected.
    if (selected_ != NONE) show(static_cast<unsigned long>(selected_), false);
    selected_ = static_cast<long>(index);
    show(index, true);
}

void ChangeBtnAdapter::chaneBtnClick(EventSprite* item, unsigned long index, MyScollView* list) {
    // The callback may release the adapter or replace upItemClick_, so both are held here, the
    // callback as a copy.
    eng::RefPtr<ChangeBtnAdapter> self(this);
    click(index);
    if (auto callback = upItemClick_) callback(item, index, list);
}

}  // namespace QTP
