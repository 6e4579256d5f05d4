#pragma once
// Icon-list items the child drags out, each to the limit shape of its own index; let go outside
// it, an item glides back. An item without a shape of its own may stay anywhere.
#include "common/component/ZRPolygon.h"
#include "common/list/MyBaseAdapter.h"

namespace QTP {

class DragBtnAdapter : public MyBaseAdapter {
public:
    static DragBtnAdapter* create(const std::vector<std::string>& paths);

    void setRects(const std::vector<ZRPolygon*>& shapes);  // each retained
    ZRPolygon* getRect(unsigned long index) const;         // null past the list
    EventSprite* getItem(unsigned long index) override;

private:
    std::vector<eng::RefPtr<ZRPolygon>> shapes_;
};

}  // namespace QTP
