/*
 * Shows one adapter item at a time and animates the change between two. A touch is judged when it
 * ends: short travel becomes an item click, longer travel goes through caculateTouchPage to
 * turnTo, which schedules turnUpdate until the pages have changed places. Items are borrowed from
 * the adapter and go back through dropPage. While turningTo_ holds an index, new touches and turns
 * are refused.
 */
#include "kit/BookView.h"

#include <cmath>

namespace {
const char* const kTurnKey = "BookView.turn";
}

BookPage* BookPage::create(eng::Node* content, long index) {
    BookPage* page = eng::create<BookPage>();
    if (!page) return nullptr;
    page->index_ = index;
    page->content_ = content;
    // Null content still gives a page with its index, but with no size set and no child.
    if (content) {
        const eng::Size size = content->getContentSize();
        page->setContentSize(size);
        content->setPosition(size.width / 2, size.height / 2);
        page->addChild(content);
    }
    return page;
}

BookView* BookView::create(const eng::Size& size) { return eng::create<BookView>(size); }

bool BookView::init(const eng::Size& size) {
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

BookView::~BookView() {
    if (listener_) listener_->release();
}

void BookView::onEnter() {
    eng::Node::onEnter();
    // onExit clears the listener, so a book that is entered again registers a new one, and never
    // two at once.
    if (listener_) return;
    listener_ = eng::EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->onTouchBegan = [this](eng::Touch* touch, eng::Event*) { return began(touch); };
    listener_->onTouchEnded = [this](eng::Touch* touch, eng::Event*) { ended(touch); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
}

void BookView::onExit() {
    if (listener_) {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
        listener_->release();
        listener_ = nullptr;
    }
    eng::Node::onExit();
}

void BookView::setAdapter(ViewAdapter* adapter) {
    // Holds the new adapter while the pages go back to the old one; clearPage must run before
    // adapter_ changes. Null or an empty adapter leaves the book empty with current_ at -1.
    eng::RefPtr<ViewAdapter> next(adapter);
    clearPage();
    adapter_ = next;
    if (!adapter_ || adapter_->getCount() <= 0) return;
    current_ = 0;
    open_ = makePage(0);
}

BookPage* BookView::makePage(long index) {
    eng::Node* item = adapter_ ? adapter_->getItem(index) : nullptr;
    BookPage* page = BookPage::create(item, index);
    if (!page) return nullptr;
    page->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(page);
    return page;
}

void BookView::dropPage(BookPage*& page) {
    if (!page) return;
    eng::RefPtr<BookPage> held(page);
    if (eng::Node* content = page->getContent()) {
        // Keeps the item alive once it has left its page, so that recycle receives a live node
        // without a parent.
        eng::RefPtr<eng::Node> item(content);
        content->removeFromParent();
        if (adapter_) adapter_->recycle(content, page->getIndex());
    }
    page->removeFromParent();
    page = nullptr;
}

BookPage* BookView::getPage(long index) const {
    if (open_ && open_->getIndex() == index) return open_;
    if (incoming_ && incoming_->getIndex() == index) return incoming_;
    return nullptr;
}

long BookView::caculateTouchPage(eng::Touch* touch) const {
    const float dx = touch->getLocation().x - touchStart_.x;
    // With a width of 400 at scale 1 the drag must pass 100 points: -120 leads to the next page,
    // exactly -100 stays. Past either end the current page is returned, which turnTo ignores.
    const float needed = getContentSize().width * getScaleX() * TURN_SHARE;
    const long count = adapter_ ? adapter_->getCount() : 0;
    long page = current_;
    if (dx < -needed) ++page;
    if (dx > needed) --page;
    return page >= 0 && page < count ? page : current_;
}

void BookView::turnTo(long index) {
    if (isTurning() || !adapter_ || index == current_ || index < 0 || index >= adapter_->getCount()) return;
    turningTo_ = index;
    turnElapsed_ = 0;
    incoming_ = makePage(index);
    if (incoming_) incoming_->setScaleX(0);
    schedule([this](float dt) { turnUpdate(dt); }, kTurnKey);
}

void BookView::turnUpdate(float dt) {
    if (!isTurning()) return;
    turnElapsed_ += dt;
    // Capped at 1 so that the last step ends on exact scales. At 0.125 s t is 0.25 and the old
    // page is half folded; at 0.375 s the new one is half open.
    const float t = std::fmin(1.0f, turnElapsed_ / TURN_SECONDS);
    // The open page folds away over the first half, the new one unfolds over the second.
    if (open_) open_->setScaleX(t < 0.5f ? 1 - 2 * t : 0);
    if (incoming_) incoming_->setScaleX(t < 0.5f ? 0 : 2 * t - 1);
    if (t < 1) return;
    unschedule(kTurnKey);
    // The turn still counts as running during this recycle, so a turnTo called from the adapter is
    // refused.
    dropPage(open_);
    open_ = incoming_;
    incoming_ = nullptr;
    current_ = turningTo_;
    turningTo_ = -1;
}

void BookView::clearPage() {
    unschedule(kTurnKey);
    dropPage(open_);
    dropPage(incoming_);
    current_ = turningTo_ = -1;
}

bool BookView::began(eng::Touch* touch) {
    if (!isVisible() || isTurning() || !hitTest(touch->getLocation())) return false;
    touchStart_ = touch->getLocation();
    return true;
}

void BookView::ended(eng::Touch* touch) {
    // The item click may remove the book from its parent, so it holds itself until the call is
    // over.
    eng::RefPtr<BookView> self(this);
    if ((touch->getLocation() - touchStart_).length() <= TAP_DISTANCE) {
        if (open_ && adapter_) adapter_->itemClick(open_->getContent(), open_->getIndex());
        return;
    }
    turnTo(caculateTouchPage(touch));
}
