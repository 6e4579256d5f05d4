/*
 * Lets the base adapter build the item, then adds the frame as its child, centred and at a
 * negative z-order, so it draws behind the item's picture.
 */
#include "kit/DecorationAdapter.h"

DecorationAdapter* DecorationAdapter::create(const std::vector<std::string>& paths) {
    return eng::create<DecorationAdapter>(paths);
}

QTP::EventSprite* DecorationAdapter::getItem(unsigned long index) {
    QTP::EventSprite* item = MyBaseAdapter::getItem(index);
    if (!item) return nullptr;
    if (eng::Sprite* frame = eng::Sprite::create(FRAME)) {
        const eng::Size size = item->getContentSize();
        frame->setPosition(size.width / 2, size.height / 2);
        item->addChild(frame, -2);
    }
    return item;
}
