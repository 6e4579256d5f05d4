/*
 * Makes the base list settle with one item in the middle of the view. Page changes end in the
 * showPage that takes a duration, which records the page, scrolls to it and rescales the items.
 * After a touch, adjustCurentPage picks the item nearest the middle. setAdapter must widen the
 * content first, as the offsets are worked out from the shifted item positions.
 */
#include "kit/PageControl.h"

#include <algorithm>
#include <cmath>

namespace QTP {

PageControl* PageControl::create(float width, float height) {
    PageControl* view = eng::create<PageControl>(width, height);
    if (view) view->setDirection(Direction::HORIZONTAL);
    return view;
}

void PageControl::setAdapter(MyBaseAdapter* adapter) {
    setDirection(Direction::HORIZONTAL);
    MyScollView::setAdapter(adapter);
    // Room for the first and last pages to reach the middle.
    const float half = viewSize_.width / 2;
    for (const auto& item : items_) item->setPosition(item->getPosition() + eng::Vec2{half, 0});
    for (const auto& item : items_) item->savePosition();
    // Half a view on the left, made by the shift above, and half on the right.
    setContentSize({getContentSize().width + viewSize_.width, getContentSize().height});
    current_ = 0;
    // The UL suffix matters: a plain 0 could also be a null EventSprite pointer, and the call
    // would be ambiguous.
    if (!items_.empty()) showPage(0UL, false);
}

// In a 400-point view an item at x 500 needs offset 200 - 500 = -300 to stand in the middle.
float PageControl::offsetFor(unsigned long index) const { return viewSize_.width / 2 - items_[index]->getPosition().x; }

// Both branches are float, which selects the duration overload; a bool here would call this method
// again.
void PageControl::showPage(unsigned long index, bool animated) { showPage(index, animated ? PAGE_SECONDS : 0.0f); }

void PageControl::showPage(EventSprite* item, bool animated) { showPage(indexOf(item), animated); }

void PageControl::showPage(unsigned long index, float duration) {
    if (index >= items_.size()) return;  // no such page
    current_ = index;
    setContentOffsetInDuration({offsetFor(index), getContentOffset().y}, duration);
    scaleNode();
}

void PageControl::adjustCurentPage(eng::Touch*) {
    if (items_.empty()) return;
    // The view's middle in content coordinates, the space the items' positions are in. On a tie
    // the earlier item wins.
    const float middle = viewSize_.width / 2 - getContentOffset().x;
    unsigned long nearest = 0;
    for (unsigned long i = 1; i < items_.size(); ++i)
        if (std::fabs(items_[i]->getPosition().x - middle) < std::fabs(items_[nearest]->getPosition().x - middle))
            nearest = i;
    showPage(nearest, true);
}

void PageControl::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    MyScollView::onTouchEnded(touch, event);
    // Comes after the base handler, so that callbacks scheduled there are cancelled too.
    unscheduleAllCallbacks();  // no glide: the list settles on a page
    adjustCurentPage(touch);
}

void PageControl::scaleNode() {
    const float half = viewSize_.width / 2;
    if (half <= 0) return;
    const float middle = half - getContentOffset().x;
    for (const auto& item : items_) {
        // Capped at half the view, so the scale never falls below SIDE_SCALE. With half at 200, a
        // distance of 100 gives 1 - 0.2 * 0.5 = 0.9.
        const float distance = std::min(half, std::fabs(item->getPosition().x - middle));
        item->setScale(1 - (1 - SIDE_SCALE) * distance / half);
        item->setPositionY(distance * LIFT + viewSize_.height / 2);
    }
}

void PageControl::visit(eng::RenderContext& context, const eng::AffineTransform& parentTransform) {
    // Repeated on each visit, so the sizes follow the offset during drags and animated scrolls as
    // well.
    scaleNode();
    MyScollView::visit(context, parentTransform);
}

}  // namespace QTP
