#pragma once
// A paging icon list that settles on one item at a time; the pages beside the middle one are
// smaller and lower, the more so the further out they stand.
#include "common/list/MyScollView.h"

namespace QTP {

class PageControl : public MyScollView {
public:
    static constexpr float SIDE_SCALE = 0.8f;  // at half the view's width from the middle and beyond
    static constexpr float LIFT = 0.2f;        // of the distance from the middle
    static constexpr float PAGE_SECONDS = 0.25f;

    static PageControl* create(float width, float height);

    void showPage(unsigned long index, bool animated);
    void showPage(EventSprite* item, bool animated);
    void showPage(unsigned long index, float duration);
    void adjustCurentPage(eng::Touch* touch);
    void scaleNode();
    unsigned long getCurrentPage() const { return current_; }

    void setAdapter(MyBaseAdapter* adapter) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void visit(eng::RenderContext& context, const eng::AffineTransform& parentTransform) override;

private:
    float offsetFor(unsigned long index) const;

    unsigned long current_ = 0;
};

}  // namespace QTP
