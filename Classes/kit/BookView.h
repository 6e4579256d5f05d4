#pragma once
// A book of pictures from a ViewAdapter, one page open at a time. A finger dragged across the
// book by more than a quarter of its width turns to the next page (leftwards) or back
// (rightwards): the open page folds away about its middle while the new one unfolds, over
// TURN_SECONDS. A tap on the open page runs the adapter's item click.
#include "eng.h"
#include "kit/ViewAdapter.h"

class BookPage : public eng::Sprite {
public:
    static BookPage* create(eng::Node* content, long index);
    long getIndex() const { return index_; }
    eng::Node* getContent() const { return content_; }

    BookPage() = default;

private:
    long index_ = -1;
    eng::Node* content_ = nullptr;  // a child: the adapter's item
};

class BookView : public eng::Node {
public:
    static constexpr float TURN_SECONDS = 0.5f;
    static constexpr float TURN_SHARE = 0.25f;  // of the book's width, to turn a page
    static constexpr float TAP_DISTANCE = 10;

    static BookView* create(const eng::Size& size);
    using eng::Node::init;
    bool init(const eng::Size& size);
    ~BookView() override;

    void setAdapter(ViewAdapter* adapter);  // retained; opens its first page
    ViewAdapter* getAdapter() const { return adapter_.get(); }
    BookPage* getPage(long index) const;  // the open or the turning page of that index, else null
    long getCurrentPage() const { return current_; }
    bool isTurning() const { return turningTo_ >= 0; }

    // The page a drag from its start to the touch leads to: the next one, the one before, or the
    // open one (also at either end of the book).
    long caculateTouchPage(eng::Touch* touch) const;
    void turnTo(long index);
    // One step of the turn; at its end the old page goes back to the adapter.
    void turnUpdate(float dt);
    void clearPage();  // every page back to the adapter; the book is empty

    void onEnter() override;
    void onExit() override;

    BookView() = default;

private:
    BookPage* makePage(long index);
    void dropPage(BookPage*& page);
    bool began(eng::Touch* touch);
    void ended(eng::Touch* touch);

    eng::RefPtr<ViewAdapter> adapter_;
    BookPage* open_ = nullptr;  // children of the book
    BookPage* incoming_ = nullptr;
    long current_ = -1, turningTo_ = -1;
    float turnElapsed_ = 0;
    eng::Vec2 touchStart_;
    eng::EventListenerTouchOneByOne* listener_ = nullptr;  // retained while entered
};
