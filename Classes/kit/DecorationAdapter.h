#pragma once
// Icon-list items with an icon frame behind each picture.
#include "common/list/MyBaseAdapter.h"

class DecorationAdapter : public QTP::MyBaseAdapter {
public:
    static inline const std::string FRAME = "UI/ui_dec/icon.png";

    static DecorationAdapter* create(const std::vector<std::string>& paths);
    QTP::EventSprite* getItem(unsigned long index) override;
};
