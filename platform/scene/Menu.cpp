/*
 * Turns touches on a layer into selection and activation of the items that are its children. The
 * menu registers one touch listener in init and removes it in its destructor. A touch that begins
 * on an item selects it, moves carry the selection to whatever item is under the finger, and the
 * end unselects and then activates it. The held selection is the state these handlers share, and
 * it is empty while the finger is off the items.
 */
#include "scene/Menu.h"

#include "director/Director.h"
#include "input/EventDispatcher.h"
#include "input/EventListenerTouch.h"
#include "input/Touch.h"

namespace eng {

// --- items

MenuItem* MenuItem::create(Callback callback) {
    auto* item = new (std::nothrow) MenuItem();
    if (item && item->initWithCallback(std::move(callback))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItem::initWithCallback(Callback callback) {
    if (!init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    callback_ = std::move(callback);
    return true;
}

// The callback may remove the item from its menu, so a local reference keeps it alive until the
// call returns.
void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<MenuItem> keep(this);
    callback_(this);
}

// Built from position, anchor and content size alone: a 100 by 40 item with anchor (0.5, 0.5) at
// (200, 100) gives origin (150, 80).
Rect MenuItem::rect() const {
    const Size size = getContentSize();
    return {getPosition() - Vec2{size.width * getAnchorPoint().x, size.height * getAnchorPoint().y}, size};
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selectedLook, Callback callback) {
    auto* item = new (std::nothrow) MenuItemSprite();
    if (item && item->initWithLooks(normal, selectedLook, std::move(callback))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemSprite::initWithLooks(Node* normal, Node* selectedLook, Callback callback) {
    if (!normal || !initWithCallback(std::move(callback))) return false;
    normal_ = normal;
    selectedLook_ = selectedLook;
    normal->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    normal->setPosition(Vec2::ZERO);
    addChild(normal);
    if (selectedLook) {
        selectedLook->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        selectedLook->setPosition(Vec2::ZERO);
        addChild(selectedLook);
    }
    // The normal look alone sets the size, so the touch area stays the same when the other look
    // appears.
    setContentSize(normal->getContentSize());
    showLook();
    return true;
}

// Without a selected look the normal one stays visible in both states.
void MenuItemSprite::showLook() {
    const bool withSelectedLook = selected_ && selectedLook_;
    normal_->setVisible(!withSelectedLook);
    if (selectedLook_) selectedLook_->setVisible(withSelectedLook);
}

void MenuItemSprite::selected() {
    // The base call comes first because showLook reads the flag it sets.
    MenuItem::selected();
    showLook();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showLook();
}

// --- menu

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new (std::nothrow) Menu();
    if (!menu || !menu->init()) {
        delete menu;
        return nullptr;
    }
    for (MenuItem* item : items)
        if (item) menu->addChild(item);
    menu->autorelease();
    return menu;
}

bool Menu::init() {
    if (!Layer::init()) return false;
    listener_ = EventListenerTouchOneByOne::create();
    // The handlers below capture this without holding it, so the destructor has to take the
    // listener out of the dispatcher before the menu's memory goes.
    listener_->retain();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
    return true;
}

Menu::~Menu() {
    Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_->release();
}

MenuItem* Menu::itemFor(const Touch* touch) const {
    // Item rectangles are in the menu's own space, so the touch is converted once and then
    // compared with each.
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    // Drawing runs through the children forwards, so walking backwards finds the topmost of
    // overlapping items first.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // A held selection means another touch is in progress, so a second finger is refused.
    if (!enabled_ || !isVisible() || selectedItem_) return false;
    // The visible flag covers one node only, so a menu under a hidden ancestor has to look up the
    // chain.
    for (const Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    selectedItem_.reset(itemFor(touch));
    if (!selectedItem_) return false;
    selectedItem_->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    MenuItem* now = itemFor(touch);
    // Covers both staying on the same item and staying off all items.
    if (now == selectedItem_.get()) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_.reset(now);
    if (selectedItem_) selectedItem_->selected();
}

void Menu::onTouchEnded(Touch*, Event*) {
    RefPtr<MenuItem> item = selectedItem_;
    // Cleared before the callback runs, so the menu is ready for a new touch; the local reference
    // keeps the item alive, and no member is used after activate, which may remove the menu.
    selectedItem_.reset();
    if (!item) return;
    item->unselected();
    item->activate();
}

void Menu::onTouchCancelled(Touch*, Event*) {
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_.reset();
}

}  // namespace eng
