#pragma once
// The list of promoted games that the more-games badge cycles through, its rotation counter and
// the icon picture cache on disk. Lives for the rest of the process once made.
#include <functional>
#include <string>
#include <vector>

#include "cross/CrossRecords.h"
#include "eng.h"

class IconCrossManager {
public:
    static IconCrossManager* getInstance();
    static IconCrossManager* m_pInstance;
    static void reset();  // a fresh launch: an empty, disabled store

    void crossIcon(eng::Node* unused);  // enables the store, the rotation from the start
    void showIcon();
    void createIcon(const std::string& path);
    void hideIcon();
    void setHeightMove(const eng::Vec2& offset);
    void stopCrossIncon() {}

    // Asks for the whole list and appends every entry to `iconList`; `appended` runs after.
    void requestList(std::function<void()> appended, std::function<void()> failed);
    // The next entry of the rotation, advancing it; null while the list is empty.
    const IconData* nextEntry();

    bool crossEnabled = false;
    int32_t iconIndex = 0;
    std::vector<IconData> iconList;
    std::function<void()> closeCallback;
    // A badge of the store's own; nothing in this game attaches one.
    eng::RefPtr<eng::Sprite> iconSprite;
    eng::RefPtr<eng::Node> iconHolder;

private:
    IconCrossManager() = default;
    bool badgeShown() const;
    void showInBadge(eng::Texture2D* picture);
};
