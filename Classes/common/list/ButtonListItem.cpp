/*
 * Wraps a stretchable picture button in a smaller layout panel for use as a list item.
 */
#include "common/list/ButtonListItem.h"

eng::ui::Layout* buttonListItem(const std::string& picture, const std::string& name, float shrink, float scale) {
    eng::ui::Button* button = eng::ui::Button::create(picture, picture, picture);
    if (!button) return nullptr;
    button->setName(name);
    button->setScale9Enabled(true);
    eng::ui::Layout* item = eng::ui::Layout::create();
    const eng::Size size = button->getContentSize();
    // A 120 by 100 button with shrink 20 gives a 100 by 80 panel, so the centred button overhangs
    // by 10 on each side.
    item->setContentSize({size.width - shrink, size.height - shrink});
    button->setPosition({item->getContentSize().width / 2, item->getContentSize().height / 2});
    item->addChild(button);
    item->setScale(scale);
    return item;
}
