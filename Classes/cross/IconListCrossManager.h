#pragma once
// The full-screen list of the studio's other games: a row per game with its icon, a line of text
// and a badge, each opening the game's store page, and a close button; the loading overlay plays
// behind it while the icons arrive. The list is fetched once and kept for later openings.
#include <functional>
#include <memory>
#include <vector>

#include "cross/CrossRecords.h"
#include "eng.h"

extern int32_t iconNum;  // icons shown in the current panel

class IconListCrossManager {
public:
    static IconListCrossManager* getInstance();
    static IconListCrossManager* m_pInstance;
    static void reset();  // a fresh launch: no panel, no list

    void crossListIcon();
    void createIcon(std::vector<IconData> entries);
    void stopCrossList();
    void showIcon() {}

    static constexpr float waitAfterList = 0.15f;
    static constexpr float closeButtonDelay = 8;

    eng::RefPtr<eng::Sprite> panelSprite;
    eng::RefPtr<eng::Node> panelHolder;
    bool isClosed = false;
    std::vector<IconData> iconList;
    std::function<void()> closeCallback;

private:
    IconListCrossManager() = default;
    eng::ui::Widget* buildRow(const IconData& entry, bool landscape, eng::Sprite*& icon);
    void loadIcon(const IconData& entry, eng::Sprite* icon, size_t entryCount);
    void iconShown(eng::Sprite* icon, eng::Texture2D* picture, size_t entryCount);
    void close(eng::Node* holder, const std::weak_ptr<int>& panel);

    std::shared_ptr<int> openPanel;    // the panel that is up; late downloads of any other do nothing
    eng::Node* closeButton = nullptr;  // within panelSprite
};
