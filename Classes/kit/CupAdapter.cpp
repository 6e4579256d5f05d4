/*
 * Builds draggable list items: getItem gives each the limit rectangle held at that moment and its
 * picture path as its name, so setLimit belongs before the items are built.
 */
#include "kit/CupAdapter.h"

#include "common/ZOrder.h"
#include "common/component/ZRRect.h"
#include "common/list/MoveSprite.h"

CupAdapter* CupAdapter::create(const std::vector<std::string>& paths) { return eng::create<CupAdapter>(paths); }

QTP::EventSprite* CupAdapter::getItem(unsigned long index) {
    if (index >= filePath.size()) {
        eng::log("CupAdapter: no item %lu in a list of %zu", index, filePath.size());
        return nullptr;
    }
    QTP::MoveSprite* item = QTP::MoveSprite::create(filePath[index]);
    if (!item) return nullptr;
    item->setMoveType(QTP::kMoveBackOutside);
    item->setRect(ZRRect::create(limit_));
    item->setName(filePath[index]);
    // Without this check a game that has no shadow picture would try to load one for each item.
    if (eng::FileUtils::getInstance()->isFileExist(SHADOW)) {
        if (eng::Sprite* shadow = eng::Sprite::create(SHADOW)) {
            const eng::Size size = item->getContentSize();
            shadow->setPosition(size.width / 2, size.height / 2);
            item->addChild(shadow, ZOrder::behind);
        }
    }
    return item;
}
