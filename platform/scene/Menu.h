#pragma once
// Menu items: nodes with an activate callback and a selected and an unselected state; the sprite
// item shows its normal or its selected look by state. A menu routes a touch to the item under it:
// the item is selected while the finger is on it and activated when the finger lifts there.
#include <functional>
#include <vector>

#include "scene/Scene.h"

namespace eng {

class Event;
class EventListenerTouchOneByOne;
class Touch;

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(Callback callback = nullptr);
    bool initWithCallback(Callback callback);

    virtual void activate();  // runs the callback while enabled
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    Rect rect() const;  // in the parent's space

protected:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selectedLook, Callback callback = nullptr);
    bool initWithLooks(Node* normal, Node* selectedLook, Callback callback);

    void selected() override;
    void unselected() override;
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedLook_; }

private:
    void showLook();

    Node* normal_ = nullptr;  // children of the item
    Node* selectedLook_ = nullptr;
};

class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool init() override;
    ~Menu() override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch* touch, Event* event);

private:
    MenuItem* itemFor(const Touch* touch) const;

    bool enabled_ = true;
    RefPtr<MenuItem> selectedItem_;                   // held: the item may leave the menu mid-touch
    EventListenerTouchOneByOne* listener_ = nullptr;  // retained
};

}  // namespace eng
