#pragma once
// The icon list: a scroll view whose items come from an adapter, laid out in one column
// (vertical) or one row, with a spacing and four margins. It tells a tap on an item from a scroll
// of the list, and lifts an item that asks to move (a MoveSprite) into an unclipped drag layer so
// it can leave the list.
#include <vector>

#include "common/list/EventSprite.h"
#include "common/list/MyBaseAdapter.h"
#include "eng.h"

namespace QTP {

class MyScollView : public eng::extension::ScrollView {
public:
    static constexpr float MOVED_DISTANCE = 10;  // along the list's axis: the touch is a scroll
    static constexpr float TURN_DISTANCE = 8;    // from the start: the gesture's direction counts
    static constexpr int DRAG_LAYER_Z = 20;
    static constexpr unsigned long NOT_IN_LIST = ~0UL;

    static MyScollView* create(float width, float height);
    using eng::extension::ScrollView::init;
    bool init(float width, float height);
    ~MyScollView() override;

    void setSpace(float space) { space_ = space; }
    void setMarginLeft(float margin) { marginLeft_ = margin; }
    void setMarginRight(float margin) { marginRight_ = margin; }
    void setMarginTop(float margin) { marginTop_ = margin; }
    void setMarginBottom(float margin) { marginBottom_ = margin; }

    virtual void setAdapter(MyBaseAdapter* adapter);
    void changeAdapter(MyBaseAdapter* adapter);
    void updateButton() { changeAdapter(adapter_.get()); }
    MyBaseAdapter* getAdapter() const { return adapter_.get(); }
    const std::vector<eng::RefPtr<EventSprite>>& getItems() const { return items_; }
    eng::Layer* getDragLayer() const { return dragLayer_; }
    unsigned long indexOf(const EventSprite* item) const;
    bool isMoved() const { return moved_; }

    virtual void touchEnd(EventSprite* item, int tag, eng::Touch* touch);
    virtual bool touchDown(EventSprite* item, int tag, eng::Touch* touch);

    void addChild(eng::Node* child, int localZOrder, int tag) override;
    void addChild(eng::Node* child, int localZOrder, const std::string& name) override;
    using eng::extension::ScrollView::addChild;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    void visit(eng::RenderContext& context, const eng::AffineTransform& parentTransform) override;

    MyScollView() = default;

protected:
    // The adapter's items, made afresh and held, with the widest and tallest sizes among them;
    // false (and the adapter dropped) for no adapter.
    bool takeItems(MyBaseAdapter* adapter, float& widest, float& tallest);
    void layoutColumn(float widest, float tallest);
    void layoutRow(float widest, float tallest);
    void place(EventSprite* item, eng::Vec2 position);
    void forgetTouchedItem();
    void liftTouchedItem();

    std::vector<eng::RefPtr<EventSprite>> items_;
    bool moved_ = false;
    float space_ = 0;
    float marginLeft_ = 0, marginRight_ = 0, marginTop_ = 0, marginBottom_ = 0;
    eng::RefPtr<MyBaseAdapter> adapter_;
    eng::RefPtr<EventSprite> touchedItem_;
    eng::Layer* dragLayer_ = nullptr;  // a child of the view
};

}  // namespace QTP
