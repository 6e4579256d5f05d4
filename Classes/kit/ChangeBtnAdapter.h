#pragma once
// Icon-list items that stay selected: a tapped item shows its selected picture and the one
// selected before shows its normal picture again; then the screen's item click runs.
#include "common/list/MyBaseAdapter.h"

namespace QTP {

class ChangeBtnAdapter : public MyBaseAdapter {
public:
    static constexpr long NONE = -1;

    // Normal and selected pictures by index; an item without a selected picture keeps its normal one.
    static ChangeBtnAdapter* create(const std::vector<std::string>& normal, const std::vector<std::string>& selected);

    EventSprite* getItem(unsigned long index) override;
    // The screen's click, run after the switch; the list's own click stays the switch.
    void setItemClick(ItemClick callback) override { upItemClick_ = std::move(callback); }
    ItemClick getItemClick() override;
    void setUpItemClick(ItemClick callback) { upItemClick_ = std::move(callback); }

    // The switch: the item at the index selected, the one before released, then the screen's click.
    void chaneBtnClick(EventSprite* item, unsigned long index, MyScollView* list);
    // Selects the item at the index as a tap would, without the screen's click.
    void click(unsigned long index);
    long getSelectedIndex() const { return selected_; }

    std::vector<std::string> selectedPath;

private:
    void show(unsigned long index, bool selected);
    long selected_ = NONE;
    ItemClick upItemClick_;
};

}  // namespace QTP
