/*
 * Dresses the icons of a decoration list, puts a heart badge on the pieces that still have to be
 * bought, and turns a tap into a purchase or a selection. A tap goes first to showreward, which
 * keeps it when the piece is priced and locked, and either shakes the heart counter or starts
 * heartUnlock. That stores the purchase, sends the hearts flying and leaves the last landing to
 * finishBuying, which selects the piece. setCurrentcategory has to come before the items are
 * built, since it fills the priced numbers and is part of the storage key.
 */
#include "baby/meadowHeartRewardAdapter.h"

#include <algorithm>

#include "baby/meadowBabyCareLogic.h"
#include "common/SoundPlayer.h"
#include "common/ZOrder.h"
#include "common/helper/ActionHelper.h"
#include "common/helper/NodalHelper.h"

namespace QTP {

namespace {

// Item numbers, counted from 1: the icon at index 0 is number 1 and free, the one at index 1 is
// number 2 and costs hearts.
const std::vector<int> kHeartPricedNumbers = {2, 3, 4, 5, 6, 7, 21, 23, 25, 27, 29, 31, 33};
constexpr const char* kFlyingHeart = "stageart/PNG/sleep/heart1.png";
constexpr const char* kStars = "particles/fallStarParticle.plist";
constexpr float kCornerInsetX = 120;
constexpr float kCornerInsetY = 70;

eng::Vec2 middleOf(eng::Node* node) {
    const eng::Size size = node->getContentSize();
    return {size.width / 2, size.height / 2};
}

// Takes 0.2 s, less than the 0.25 s between two hearts, so one pulse is normally over before the
// next heart lands. It ends at scale 1.0 whatever the scale was before.
void pulse(eng::Node* node) {
    node->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.02f), eng::ScaleTo::create(0.1f, 1.0f)));
}

}  // namespace

meadowHeartRewardAdapter* meadowHeartRewardAdapter::create(const std::vector<std::string>& paths) {
    return eng::create<meadowHeartRewardAdapter>(paths);
}

// Each category gets the same priced numbers. Until the first call the list is empty and no piece
// counts as priced.
void meadowHeartRewardAdapter::setCurrentcategory(const std::string& name) {
    category = name;
    heartLockedItems = kHeartPricedNumbers;
}

bool meadowHeartRewardAdapter::isHearUnlcok(int number) const {
    return std::find(heartLockedItems.begin(), heartLockedItems.end(), number) != heartLockedItems.end();
}

// With no module name the category stands in for it: category "hat", number 2 gives
// "heartLock_hat_hat_2". Changing the format, or the module name after a purchase, makes bought
// pieces look locked again.
std::string meadowHeartRewardAdapter::lockKey(int number) const {
    return "heartLock_" + (moduleName.empty() ? category : moduleName) + "_" + category + "_" + std::to_string(number);
}

bool meadowHeartRewardAdapter::isLocked(int number) const {
    return eng::UserDefault::getInstance()->getBoolForKey(lockKey(number).c_str(), true);
}

EventSprite* meadowHeartRewardAdapter::getItem(unsigned long index) {
    EventSprite* item = MyBaseAdapter::getItem(index);
    configItem(item, index);
    return item;
}

void meadowHeartRewardAdapter::configItem(EventSprite* item, unsigned long index) {
    if (!item) return;
    if (eng::Sprite* background = eng::Sprite::create(iconBg)) {
        background->setPosition(middleOf(item));
        // select finds the background again by this name to show or hide it.
        background->setName(iconBgName);
        item->addChild(background, -2);
    }
    const int number = static_cast<int>(index) + 1;
    if (!isHearUnlcok(number) || !isLocked(number)) return;
    eng::Sprite* badge = eng::Sprite::create(heartLock);
    if (!badge) return;
    badge->setName(badgeName);
    if (lockPosition == 1) {
        badge->setPosition(middleOf(item));
    } else {
        badge->setAnchorPoint({1, 0});
        badge->setPosition(item->getContentSize().width, 0);
    }
    item->addChild(badge);
}

MyBaseAdapter::ItemClick meadowHeartRewardAdapter::getItemClick() {
    return [this](EventSprite* item, unsigned long index, MyScollView* list) {
        if (!item || index == MyScollView::NOT_IN_LIST) return;
        if (!showreward(static_cast<int>(index))) select(item, index, list);
    };
}

// Returns true for a priced, locked piece even when the hearts do not suffice, so the caller does
// not select it. With a price of 10, 9 hearts shake the counter and 10 start the purchase.
bool meadowHeartRewardAdapter::showreward(int index) {
    const int number = index + 1;
    if (!isHearUnlcok(number) || !isLocked(number)) return false;
    selectedIndex = index;
    selectedKey = lockKey(number);
    if (meadowBabyCareLogic::getInstance()->getCoin() < needCount) {
        eng::Node* heart = NodalHelper::findNode_if(eng::Director::getInstance()->getRunningScene(),
                                                    [](eng::Node* node) { return node->getName() == "heart"; });
        // The tag check lets a running shake finish, so quick taps neither stack shakes nor repeat
        // the sound.
        if (heart && !heart->getActionByTag(shakeTag)) {
            eng::ActionInterval* shake = ActionHelper::createShakeAction(5, 0.05f);
            shake->setTag(shakeTag);
            heart->runAction(shake);
            SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/mini game_miss.mp3");
        }
    } else {
        heartUnlock();
    }
    return true;
}

void meadowHeartRewardAdapter::heartUnlock() {
    eng::log("heartUnlock");
    MyScollView* list = getMyScollView();
    const unsigned long index = static_cast<unsigned long>(selectedIndex);
    EventSprite* item =
        list && selectedIndex >= 0 && index < list->getItems().size() ? list->getItems()[index].get() : nullptr;
    // An item outside a scene would not run the delayed flights below, so the purchase is given up
    // before anything is stored or paid.
    if (!item || !item->getScene()) {
        eng::log("meadowHeartRewardAdapter: piece %d is not on screen; nothing is bought", selectedIndex);
        selectedIndex = -1;
        selectedKey.clear();
        return;
    }
    // Stored before the first heart flies: leaving mid-flight keeps the piece bought.
    eng::UserDefault::getInstance()->setBoolForKey(selectedKey.c_str(), false);
    eng::UserDefault::getInstance()->flush();
    if (needCount <= 0) {  // free: no flight, and the list never goes deaf
        finishBuying(list, item, index);
        return;
    }
    // No tap may reach the list during the flight, as a second purchase would overwrite
    // selectedIndex and selectedKey. The last landing turns it on again.
    setListEnabled(list, false);

    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Vec2 start{visible.width - kCornerInsetX, visible.height - kCornerInsetY};
    const eng::Vec2 target = item->convertToWorldSpace(middleOf(item));
    const int last = needCount - 1;
    eng::RefPtr<meadowHeartRewardAdapter> self(this);
    // At the default price of 10 the hearts start at 0, 0.25 and so on up to 2.25 s, and the last
    // lands at about 2.75 s. Each start takes one heart from the balance and announces the change.
    for (int i = 0; i < needCount; ++i) {
        // Runs on the item, so it is lost when the item leaves; while it runs, the list holds the item.
        ActionHelper::delayFunc(i * heartInterval, item, [self, list, item, start, target, i, last, index] {
            SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/ingredients_fly_in.mp3");
            meadowBabyCareLogic::getInstance()->addCoin(-1);
            eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
                meadowBabyCareLogic::heartChangeEvent);
            // The flight lives in the scene, beyond the list: it holds what it lands on.
            eng::RefPtr<MyScollView> heldList(list);
            eng::RefPtr<EventSprite> heldItem(item);
            auto land = [self, heldList, heldItem, i, last, index] {
                pulse(heldItem.get());
                if (i != last) return;
                self->setListEnabled(heldList.get(), true);
                self->finishBuying(heldList.get(), heldItem.get(), index);
            };
            eng::Scene* scene = item->getScene();
            eng::Sprite* heart = scene ? eng::Sprite::create(kFlyingHeart) : nullptr;
            if (!heart) {
                // Without a picture the heart counts as landed at once; otherwise the last one
                // would never turn the list on again.
                land();
                return;
            }
            heart->setPosition(scene->convertToNodeSpace(start));
            heart->setScale(0.8f);
            scene->addChild(heart);
            heart->runAction(eng::Sequence::create(eng::JumpTo::create(0.5f, scene->convertToNodeSpace(target), 200, 1),
                                                   eng::CallFunc::create([heart, land] {
                                                       heart->removeFromParent();
                                                       land();
                                                   })));
        });
    }
}

void meadowHeartRewardAdapter::finishBuying(MyScollView* list, EventSprite* item, unsigned long index) {
    if (!isLocked(static_cast<int>(index) + 1)) {
        if (eng::Node* badge = item->getChildByName(badgeName))
            badge->runAction(eng::Sequence::create(eng::FadeOut::create(0.5f), eng::RemoveSelf::create()));
        // A list rebuilt during the flight no longer shows this item: nothing to select.
        if (list && list->indexOf(item) == index) select(item, index, list);
        ActionHelper::delayFunc(starsDelay, item, [item] {
            if (eng::ParticleSystem* stars = eng::ParticleSystemQuad::create(kStars)) {
                stars->setPosition(middleOf(item));
                item->addChild(stars);
            }
        });
    }
    selectedIndex = -1;
    selectedKey.clear();
}

void meadowHeartRewardAdapter::setListEnabled(MyScollView* list, bool enabled) {
    if (!list) return;
    for (const eng::RefPtr<EventSprite>& item : list->getItems()) item->setEnable(enabled);
    list->setTouchEnabled(enabled);
}

// First the backgrounds all come back, then the chosen one is hidden, so the earlier choice needs
// no record. The single marker is taken off its old item and made anew, and itemClick_ runs last,
// when the icons already show the new choice.
void meadowHeartRewardAdapter::select(EventSprite* item, unsigned long index, MyScollView* list) {
    if (list)
        for (const eng::RefPtr<EventSprite>& each : list->getItems())
            if (eng::Node* background = each->getChildByName(iconBgName)) background->setVisible(true);
    if (eng::Node* background = item->getChildByName(iconBgName)) background->setVisible(false);
    if (chooseMarker) chooseMarker->removeFromParent();
    chooseMarker.reset();
    if (eng::Sprite* marker = eng::Sprite::create(choosePicture)) {
        marker->setPosition(middleOf(item));
        item->addChild(marker, ZOrder::behind);
        chooseMarker.reset(marker);
    }
    if (itemClick_) itemClick_(item, index, list);
}

}  // namespace QTP
