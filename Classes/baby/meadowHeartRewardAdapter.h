#pragma once
// Icon-list items of the baby rooms' decorations. Some pieces cost hearts: such a piece carries a
// heart badge until the child buys it, when the hearts fly one by one from the top-right corner
// to the piece; the bought state is stored, under a key per module, category and item number.
#include <string>
#include <vector>

#include "common/list/MyBaseAdapter.h"
#include "common/list/MyScollView.h"

namespace QTP {

class meadowHeartRewardAdapter : public MyBaseAdapter {
public:
    static constexpr const char* badgeName = "heartBadge";
    static constexpr const char* iconBgName = "icon_bg";
    static constexpr int shakeTag = 10;
    static constexpr float heartInterval = 0.25f;
    static constexpr float starsDelay = 0.4f;

    static meadowHeartRewardAdapter* create(const std::vector<std::string>& paths);
    meadowHeartRewardAdapter() = default;

    virtual std::string getHeartLock() { return heartLock; }
    virtual void setHeartLock(const std::string& picture) { heartLock = picture; }
    virtual int getNeedCount() { return needCount; }
    virtual void setNeedCount(int count) { needCount = count; }

    EventSprite* getItem(unsigned long index) override;
    ItemClick getItemClick() override;

    void configItem(EventSprite* item, unsigned long index);
    bool showreward(int index);
    void heartUnlock();
    bool isHearUnlcok(int number) const;  // whether the piece of that number (index + 1) costs hearts
    void setCurrentcategory(const std::string& category);
    const std::string& getCurrentcategory() const { return category; }

    std::string getIconBg() const { return iconBg; }
    void setIconBg(const std::string& picture) { iconBg = picture; }
    int getlock_postion_type() const { return lockPosition; }
    void setlock_postion_type(int type) { lockPosition = type; }
    void setModuleName(const std::string& name) { moduleName = name; }
    std::string getModuleName() const { return moduleName; }

    // "heartLock_<module or category>_<category>_<number>"; stored true or absent = locked.
    std::string lockKey(int number) const;
    bool isLocked(int number) const;

private:
    void select(EventSprite* item, unsigned long index, MyScollView* list);
    void setListEnabled(MyScollView* list, bool enabled);
    void finishBuying(MyScollView* list, EventSprite* item, unsigned long index);

    std::string heartLock = "png/10.png";
    int needCount = 10;
    std::vector<int> heartLockedItems;
    std::string category;
    std::string moduleName;
    std::string iconBg = "UI/ui_dec/icon.png";
    std::string choosePicture = "UI/ui_dec/icon_.png";
    int lockPosition = 0;
    int selectedIndex = -1;
    std::string selectedKey;
    eng::RefPtr<eng::Node> chooseMarker;  // held: its item may go with a rebuilt list
};

}  // namespace QTP
