#pragma once
// Icon-list items the child drags out to a limit rectangle; let go elsewhere they glide back. A
// shadow picture, when the game has one, lies behind each.
#include "common/list/MyBaseAdapter.h"

class CupAdapter : public QTP::MyBaseAdapter {
public:
    static inline const std::string SHADOW = "PNG/5/red_shadow.png";

    static CupAdapter* create(const std::vector<std::string>& paths);
    QTP::EventSprite* getItem(unsigned long index) override;

    const eng::Rect& getLimit() const { return limit_; }
    void setLimit(const eng::Rect& limit) { limit_ = limit; }
    const std::string& getCurrentcategory() const { return category_; }
    void setCurrentcategory(const std::string& category) { category_ = category; }

private:
    std::string category_;
    eng::Rect limit_;
};
