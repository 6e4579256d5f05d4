// The decoration step's categories, item lists and the decorations they apply.
#include <cstdlib>

#include "common/SoundPlayer.h"
#include "common/ZOrder.h"
#include "common/component/ComponentEventKeys.h"
#include "common/component/TouchMoveComponent.h"
#include "common/component/TouchNodeComponent.h"
#include "common/helper/NodalHelper.h"
#include "common/list/ButtonListItem.h"
#include "eng.h"
#include "french/frenchFoodData.h"
#include "french/frenchFriesDecLayer.h"
#include "french/frenchHelp.h"

namespace {

// Category "box" and 3 give "french/PNG/dec/box/box3.png".
std::string decorationPicture(const std::string& category, int i) {
    return "french/PNG/dec/" + category + "/" + category + std::to_string(i) + ".png";
}

// Category "box" and 3 give "french/PNG/dec/box_ui/box_ui3.png".
std::string iconPicture(const std::string& category, int i) {
    return "french/PNG/dec/" + category + "_ui/" + category + "_ui" + std::to_string(i) + ".png";
}

// The digit is a state here, not an item number: "box1.png" is the chosen button, "box0.png" the
// resting one.
std::string buttonPicture(const std::string& category, bool chosen) {
    return "french/PNG/dec/" + category + (chosen ? "1.png" : "0.png");
}

eng::Vec2 middleOf(eng::Node* node) { return {node->getContentSize().width / 2, node->getContentSize().height / 2}; }

}  // namespace

// Looks up each category's button by the category name plus "_ui" and passes over those the scene
// lacks. Components already on a button are removed first, so that one press reaches one handler.
void frenchFriesDecLayer::addCompoent() {
    for (const std::string& category : categories) {
        eng::Node* button = node(category + "_ui");
        if (!button) continue;
        button->removeAllComponents();
        auto* tap = eng::create<TouchNodeComponent>();
        if (!tap) continue;
        button->addComponent(tap);
        categoryButtons.push_back(button);
        // The category is captured by value, so the handler does not depend on the loop's
        // reference. It answers the press, not the release.
        tap->addListners(ComponentTouchBegan,
                         [this, category](ZRComponent*, OperateListner*) { tapCategory(category); });
    }
}

// Opens the item list of a category, or closes it when the open category is tapped again. All
// buttons are reset before that test, so the closing tap leaves none of them marked or enlarged.
void frenchFriesDecLayer::tapCategory(const std::string& category) {
    stopPrompt();
    for (const std::string& each : categories) french::showPicture(node(each + "_ui"), buttonPicture(each, false));
    for (eng::Node* button : categoryButtons) button->setScale(1);
    if (category == curCategory) {
        hideDecBg("");
        return;
    }
    curCategory = category;
    eng::Node* button = node(category + "_ui");
    if (!button) return;
    french::showPicture(button, buttonPicture(category, true));
    // The list is filled when the button has finished its bounce, 0.3 s after the tap.
    button->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.15f), eng::ScaleTo::create(0.1f, 1.1f),
                                            eng::CallFunc::create([this, category] { showDecBg(category); })));
}

// Rebuilds the list for one category. The order is a rule that clickItemEvent relies on: the "no"
// item comes first, then the decorations from 0 up, so decoration i sits at position i + 1.
void frenchFriesDecLayer::showDecBg(const std::string& category) {
    if (eng::Node* background = node("icon_bg")) background->setVisible(true);
    if (!itemList) return;
    itemList->removeAllItems();
    selectedMark = nullptr;  // it went with its item
    if (eng::ui::Layout* none = buttonListItem("png/no.png", "no", 30, 0.6f)) itemList->pushBackCustomItem(none);
    for (int i = 0; i < decorations; ++i)
        if (eng::ui::Layout* item = buttonListItem(iconPicture(category, i), category + std::to_string(i), 0, 1.0f))
            itemList->pushBackCustomItem(item);
    itemList->setItemsMargin(itemsMargin);
    itemList->setScrollBarOpacity(0);
    itemList->jumpToLeft();
}

void frenchFriesDecLayer::hideDecBg(const std::string&) {
    if (eng::Node* background = node("icon_bg")) background->setVisible(false);
    if (itemList) itemList->removeAllItems();
    // The mark was a child of a removed item; a kept pointer would be used by the next
    // clickItemEvent.
    selectedMark = nullptr;
    // An empty category makes the next tap on the same button open the list again, and makes
    // clickItemEvent stop after the mark.
    curCategory.clear();
}

void frenchFriesDecLayer::selectedItemEvent(eng::Ref*, eng::ui::ListView::EventType type) {
    // The list also reports the start of a touch; acting on the end alone applies an item once per
    // tap.
    if (type != eng::ui::ListView::EventType::ON_SELECTED_ITEM_END || !itemList) return;
    SingleInstance<SoundPlayer>::getInstance()->playEffect(categorySound);
    clickItemEvent(itemList, static_cast<int>(itemList->getCurSelectedIndex()));
}

// Marks the tapped item, then either takes the decoration off or sends a picture of it flying to
// its place, where applyDecoration puts on the real one.
void frenchFriesDecLayer::clickItemEvent(eng::ui::ListView* list, int k) {
    eng::ui::Widget* item = list ? list->getItem(k) : nullptr;
    if (!item) return;
    if (selectedMark) selectedMark->removeFromParent();
    SingleInstance<SoundPlayer>::getInstance()->playEffect(selectSound);
    selectedMark = eng::Sprite::create("png/dec/bg_up.png");
    if (selectedMark) {
        selectedMark->setPosition(middleOf(item));
        selectedMark->setScale(0.5f);
        item->addChild(selectedMark, ZOrder::behind);
    }
    if (curCategory.empty()) return;
    // Sauce goes to its own holder; box pictures and stickers both go to the box.
    eng::Node* target = node(curCategory == "sauce" ? "sauce_temp" : "box_up");
    if (!target) return;
    if (k == 0) {
        takeOff(curCategory);
        return;
    }
    // Position 0 is the "no" item, so position 3 is decoration 2.
    const int decoration = k - 1;
    // Stored at the tap, before the flight ends. Of the categories handled here only "sauce" has
    // an index there; for "box" and "tages" the call changes nothing.
    frenchFoodData::setDecIndex(curCategory, decoration);
    eng::Sprite* flying = flyingPicture(curCategory, decoration);
    if (!flying) return;
    studioLayer->addChild(flying);
    flying->setPosition(NodalHelper::getLocationPosByOtherNode(flying, item));
    // The child can switch or close the category during the flight, so the landing uses this copy
    // and not curCategory.
    const std::string category = curCategory;
    flying->runAction(eng::Sequence::create(
        eng::MoveTo::create(itemFlight, NodalHelper::getLocationPosByOtherNode(flying, target)),
        eng::CallFunc::create([this, flying, target, category, decoration] {
            flying->setVisible(false);
            if (eng::ParticleSystem* burst = eng::ParticleSystem::create("particles/decorateParticle.plist")) {
                burst->setAutoRemoveOnFinish(true);
                studioLayer->addChild(burst);
                // The target may sit under another parent, so its middle goes through world space
                // into studioLayer's.
                burst->setPosition(studioLayer->convertToNodeSpace(target->convertToWorldSpace(middleOf(target))));
            }
            SingleInstance<SoundPlayer>::getInstance()->playEffect(landSound);
            applyDecoration(category, decoration);
        })));
}

// For sauce, the picture gets one child behind it and one in front, both on its middle, so that
// the three move as one. It is null when the decoration's own picture cannot be made.
eng::Sprite* frenchFriesDecLayer::flyingPicture(const std::string& category, int decoration) {
    eng::Sprite* picture = eng::Sprite::create(decorationPicture(category, decoration));
    if (!picture || category != "sauce") return picture;
    // A whole cup flies, not only the sauce.
    if (eng::Sprite* back = eng::Sprite::create("french/PNG/fries/5/sauce/sauce_0016_down.png")) {
        back->setPosition(middleOf(picture));
        picture->addChild(back, ZOrder::behind);
    }
    if (eng::Sprite* front = eng::Sprite::create("french/PNG/fries/5/sauce/sauce_up.png")) {
        front->setPosition(middleOf(picture));
        picture->addChild(front);
    }
    return picture;
}

void frenchFriesDecLayer::applyDecoration(const std::string& category, int decoration) {
    if (category == "sauce") {
        eng::Node* holder = node("sauce_temp");
        if (!holder) return;
        // A new sauce replaces the old one, cup included.
        holder->removeAllChildren();
        holder->setScale(0.8f);
        // Children of equal order are drawn as they were added, so the sauce lies between the
        // cup's two halves.
        for (const std::string& part :
             {std::string("png/dec/sauce/down.png"), "png/dec/sauce/" + std::to_string(decoration) + ".png",
              std::string("png/dec/sauce/up.png")})
            if (eng::Sprite* piece = eng::Sprite::create(part)) {
                piece->setPosition(middleOf(holder));
                holder->addChild(piece);
            }
        holder->runAction(eng::ScaleTo::create(0.5f, 1.0f));
    } else if (category == "box") {
        // Only the texture changes, so stickers already on the box stay.
        french::showPicture(node("box_up"), decorationPicture("box", decoration));
    } else if (category == "tages") {
        // Stickers add up: each landing puts one more on the box.
        if (eng::Node* box = node("box_up")) addSticker(box, decoration);
    }
}

// Undoes a category in its own way: sauce empties its holder and stores -1, and the box goes back
// to picture 0, the same one that the first decoration shows.
void frenchFriesDecLayer::takeOff(const std::string& category) {
    if (category == "sauce") {
        if (eng::Node* holder = node("sauce_temp")) holder->removeAllChildren();
        frenchFoodData::setDecIndex("sauce", -1);
    } else if (category == "box") {
        french::showPicture(node("box_up"), decorationPicture("box", 0));
    } else if (category == "tages") {
        // Stickers are children of the box, so all of them go at once.
        if (eng::Node* box = node("box_up")) box->removeAllChildren();
    }
}

void frenchFriesDecLayer::addSticker(eng::Node* box, int decoration) {
    eng::Sprite* sticker = eng::Sprite::create(decorationPicture("tages", decoration));
    if (!sticker) return;
    sticker->setScale(stickerScale);
    sticker->setName(stickerName);
    // Two separate draws fix which value becomes x; as arguments of one call their order would be
    // unspecified.
    const int r1 = std::rand(), r2 = std::rand();
    // In the box's own space, x falls from 100 to 299 and y from 64 to 263. For r1 = 437 and r2 =
    // 350 the sticker lands at (137, 214).
    sticker->setPosition(static_cast<float>(r1 % 200 + 100), static_cast<float>(r2 % 200 + 64));
    box->addChild(sticker);
    auto* drag = eng::create<TouchMoveComponent>();
    // Without the drag the sticker still stays on the box, but it cannot be moved.
    if (!drag) return;
    drag->setMoveType(3);
    sticker->addComponent(drag);
    drag->addListners(ComponentTouchMove, [this, sticker](ZRComponent*, OperateListner*) {
        stopPrompt();
        // Applied after each move, so the limit also holds in the middle of a drag.
        NodalHelper::nodeMoveLimit(sticker, stickerMin, stickerMax);
    });
}
