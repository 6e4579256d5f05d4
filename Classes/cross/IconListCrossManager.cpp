/*
 * Shows the game list as a panel on the running scene. crossListIcon reuses the kept list or
 * fetches it, createIcon builds the panel and its rows, and loadIcon fills each row's icon from
 * the cache or the network. Downloads can finish after their panel has gone, so their callbacks
 * hold a weak pointer to openPanel and do nothing once it has expired. iconNum counts the icons
 * shown; when it reaches the number of rows the close button appears, otherwise a timer brings it
 * up.
 */
#include "cross/IconListCrossManager.h"

#include "common/component/TouchNodeComponent.h"
#include "common/helper/ActionHelper.h"
#include "cross/CrossArt.h"
#include "cross/CrossIconBox.h"
#include "cross/CrossLoadingLayer.h"
#include "cross/CrossPaths.h"
#include "cross/CrossPictureFile.h"
#include "cross/CrossStorePage.h"
#include "cross/HttpConst.h"
#include "cross/HttpManager.h"

int32_t iconNum = 0;
IconListCrossManager* IconListCrossManager::m_pInstance = nullptr;

namespace {

constexpr int kHolderZ = 50;
constexpr int kOverlayZ = 50;
constexpr int kPanelZ = 100;
constexpr int kDecorZ = 100;
constexpr int kBackPlateZ = -100;
constexpr int kIconBoxZ = 10000;
constexpr float kIconFadeSeconds = 0.25f;
constexpr float kRowFontSize = 20;
// The panel and its close callback belong to the scene it was shown on.
const eng::RelaunchReset resetPanel("game list panel", [] { IconListCrossManager::reset(); });

// The font file is looked up for each row, so a missing font costs only the typeface and a log
// line per row; the text still appears.
eng::Label* rowText(const std::string& text, float width) {
    const eng::Size box(width, 0);
    if (eng::FileUtils::getInstance()->isFileExist(cross_art::rowFont))
        return eng::Label::createWithTTF(text, cross_art::rowFont, kRowFontSize, box, eng::TextHAlignment::LEFT,
                                         eng::TextVAlignment::TOP);
    eng::log("IconListCrossManager: no font \"%s\", the rows use the system font", cross_art::rowFont);
    return eng::Label::createWithSystemFont(text, "sans-serif", kRowFontSize, box, eng::TextHAlignment::LEFT,
                                            eng::TextVAlignment::TOP);
}

}  // namespace

IconListCrossManager* IconListCrossManager::getInstance() {
    if (!m_pInstance) m_pInstance = new IconListCrossManager();
    return m_pInstance;
}

// iconNum lives outside the instance, so it is cleared even when no panel was ever made. Dropping
// openPanel expires the tokens of downloads in flight, and the emptied list makes the next opening
// fetch again. The nodes are only released here, not taken out of their scene.
void IconListCrossManager::reset() {
    iconNum = 0;
    if (!m_pInstance) return;
    IconListCrossManager& panel = *m_pInstance;
    panel.panelSprite.reset();
    panel.panelHolder.reset();
    panel.isClosed = false;
    panel.iconList.clear();
    panel.closeCallback = nullptr;
    panel.openPanel.reset();
    panel.closeButton = nullptr;
}

void IconListCrossManager::stopCrossList() { eng::log("IconListCrossManager close"); }

void IconListCrossManager::crossListIcon() {
    eng::log("aaaaaaaa");
    eng::log("000000");
    // Has to come before either path to createIcon, which returns at once while isClosed is true.
    isClosed = false;
    if (!iconList.empty()) {
        eng::log("222222");
        createIcon(iconList);
        return;
    }
    eng::log("111111");
    HttpManager::getInstance()->sendGetRequest(
        HttpConst::getListIconUrl(), HttpManager::jsonTag,
        [](const std::string& body) {
            eng::log("网络请求json%s", HttpConst::forLog(body).c_str());
            // This panel is built from the reply's own entries, which the delayed call carries as
            // a copy; iconList is filled for later openings.
            std::vector<IconData> entries = HttpConst::dealListData(body);
            for (const IconData& entry : entries) {
                HttpConst::logEntry(entry);
                getInstance()->iconList.push_back(entry);
            }
            eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
            // The entries are already kept by now, so without a scene only the panel is skipped
            // and the next call builds it without a request.
            if (!scene) return;
            ActionHelper::delayFunc(waitAfterList, scene, [entries] { getInstance()->createIcon(entries); });
        },
        [] {
            if (auto callback = getInstance()->closeCallback) callback();
        });
}

void IconListCrossManager::createIcon(std::vector<IconData> entries) {
    eng::log("33333");
    // A panel closed during the request or the short wait after it stops the late one from
    // opening.
    if (isClosed) return;
    eng::log("44444");
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return;
    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 centre = director->getVisibleOrigin() + eng::Vec2(visible.width / 2, visible.height / 2);
    const bool landscape = HttpConst::getIsDirect() == 1;

    // openPanel is the only lasting owner of this token, so assigning a new one expires the weak
    // pointers taken for an earlier panel. The 0 it holds is not read; only its identity counts.
    openPanel = std::make_shared<int>(0);  // a panel opened over another makes the first one's downloads late
    std::weak_ptr<int> panel = openPanel;
    eng::Node* holder = eng::Node::create();
    holder->setContentSize(visible);
    holder->setAnchorPoint({0.5f, 0.5f});
    holder->setPosition(centre);
    scene->addChild(holder, kHolderZ);
    panelHolder.reset(holder);
    if (CrossLoadingLayer* overlay = CrossLoadingLayer::create()) holder->addChild(overlay, kOverlayZ);

    eng::Sprite* background = cross_art::sprite(cross_art::pick("cross/h/bth_.png", "cross/bth_.png"));
    background->setName("cross_panel");
    background->setAnchorPoint({0.5f, 0.5f});
    // In landscape the panel sits 40 above the middle: in a holder 640 high its centre is at 360.
    background->setPosition({visible.width / 2, visible.height / 2 + (landscape ? 40.0f : 0.0f)});
    holder->addChild(background, kPanelZ);
    panelSprite.reset(background);
    const eng::Size size = background->getContentSize();
    const float W = size.width, H = size.height;

    eng::Sprite* title = cross_art::sprite(cross_art::titleBadge);
    // An anchor above 1 hangs the title below the point it is placed at: a title 60 high covers H
    // - 90 to H - 30, inside the panel's top edge.
    title->setAnchorPoint({0.5f, 1.5f});
    title->setPosition({W * 0.5f, H});
    background->addChild(title, kDecorZ);

    eng::Sprite* bouncer = cross_art::sprite(cross_art::pick("cross/h/bth_0.png", "cross/bth_0.png"));
    bouncer->setAnchorPoint({0.5f, 0.8f});
    bouncer->setPosition({W * 0.2f, H + 10});
    background->addChild(bouncer, kDecorZ);
    // The jump has no offset, so the sprite lands where it started and the endless repeat does not
    // drift.
    bouncer->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(2), eng::JumpBy::create(1, eng::Vec2::ZERO, 10, 2))));

    eng::Sprite* plate = cross_art::sprite(cross_art::pick("cross/h/bth.png", "cross/bth.png"));
    plate->setAnchorPoint({0.5f, 0.5f});
    plate->setPosition({W / 2, H / 2 + (landscape ? 65.0f : -30.0f)});
    background->addChild(plate, kBackPlateZ);
    const float plateWidth = plate->getContentSize().width;
    // Only enlarges, keeping the proportions: a plate 640 wide in a visible width of 1136 is
    // scaled by 1.775. The zero test keeps an empty picture out of the division.
    if (plateWidth > 0 && plateWidth < visible.width) plate->setScale(visible.width / plateWidth);

    eng::Sprite* closer = cross_art::sprite(cross_art::pick("cross/h/bth_0_.png", "cross/bth_0_.png"));
    closer->setName("cross_close");
    closer->setAnchorPoint({0.8f, 0.8f});
    closer->setPosition({W - 30, H + 10});
    closer->setVisible(false);
    background->addChild(closer, kDecorZ);
    closer->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(1, 1.1f), eng::ScaleTo::create(1, 1.0f))));
    // The button comes up after 8 seconds whatever the downloads do, or sooner when iconShown
    // counts the last row's icon.
    ActionHelper::delayFunc(closeButtonDelay, closer, [closer] { closer->setVisible(true); });
    closeButton = closer;
    if (auto* tap = eng::create<TouchNodeComponent>()) {
        closer->addComponent(tap);
        // `holder` is captured as a plain pointer because the button hangs in its tree, so the
        // node exists when a tap arrives. The token tells close() whether this panel is still the
        // current one.
        tap->addListners(ComponentTouchBegan, [this, holder, panel](ZRComponent* raising, OperateListner*) {
            if (!raising->getOwner() || !raising->getOwner()->isVisible()) return;  // not up yet
            // Switched off first, so that a second touch cannot run close() again.
            raising->setEnabled(false);
            close(holder, panel);
        });
    }

    auto* list = eng::ui::ListView::create();
    list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    list->setBounceEnabled(true);
    list->setContentSize({W - 10, H - 170});
    list->setAnchorPoint({0.5f, 0});
    list->setPosition({W * 0.5f + 5 + (landscape ? 15.0f : 0.0f), 30});
    list->setItemsMargin(5);
    list->setName("cross_list");
    background->addChild(list);
    // The listener outlives this call, so it carries its own copy of the entries. Row i is
    // inserted at place i below, which is what lets the selected index pick the link; the range
    // test also covers the -1 of a failed cast or of no selection.
    list->addEventListener([entries](eng::Ref* sender, eng::ui::ListView::EventType type) {
        if (type != eng::ui::ListView::EventType::ON_SELECTED_ITEM_END) return;
        auto* view = dynamic_cast<eng::ui::ListView*>(sender);
        const ssize_t index = view ? view->getCurSelectedIndex() : -1;
        if (index < 0 || static_cast<size_t>(index) >= entries.size()) return;
        const std::string& link = entries[static_cast<size_t>(index)].storeurl;
        eng::log("%s", link.c_str());
        eng::log("%s", link.c_str());
        cross_store::openPage(link);
    });

    background->runAction(eng::Sequence::create(eng::EaseElasticOut::create(eng::ScaleTo::create(1, 1.1f), 0.3f),
                                                eng::ScaleTo::create(0.15f, 1.0f)));

    // Must be reset before the loop, because a cached icon is counted inside loadIcon at once.
    // With three rows all cached, the third pass brings iconNum to 3 and shows the close button
    // before this method returns.
    iconNum = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        eng::Sprite* icon = nullptr;
        // buildRow sets `icon`, so the row has to be built before loadIcon can be given the
        // sprite.
        list->insertCustomItem(buildRow(entries[i], landscape, icon), static_cast<ssize_t>(i));
        loadIcon(entries[i], icon, entries.size());
    }
}

// Returns the row and, through `icon`, the sprite inside its icon box that loadIcon fills later.
// The text is placed to clear the box: it starts at 100 and may run to 500 of 650 in landscape,
// and from 138 to 388 of 500 in portrait.
eng::ui::Widget* IconListCrossManager::buildRow(const IconData& entry, bool landscape, eng::Sprite*& icon) {
    const eng::Size size = landscape ? eng::Size(650, 84) : eng::Size(500, 135);
    auto* row = eng::ui::Layout::create();
    row->setContentSize(size);
    row->setTouchEnabled(true);
    row->setBackGroundImageScale9Enabled(true);
    row->setBackGroundImage(cross_art::pick("cross/h/bth_1.png", "cross/bth_1.png"));

    eng::Sprite* badge = cross_art::sprite(cross_art::rowBadge);
    badge->setAnchorPoint({1, 0.5f});
    badge->setPosition({size.width - 25, size.height * 0.5f});
    badge->setScale(0.6f);
    row->addChild(badge, kDecorZ);

    eng::log("%s", entry.appinfo.c_str());
    eng::Label* text = rowText(entry.appinfo, landscape ? 400.0f : 250.0f);
    text->setTextColor(eng::Color4B::BLACK);
    text->setAnchorPoint({0, 0.5f});
    text->setPosition({landscape ? 100.0f : 138.0f, size.height * 0.5f});
    row->addChild(text);

    eng::Node* box = cross_icon::createBox(cross_art::listIconMask, icon);
    box->setAnchorPoint({0, 0.5f});
    box->setPosition({0, size.height * 0.5f});
    box->setScale(landscape ? 0.5f : 1.0f);
    row->addChild(box, kIconBoxZ);
    return row;
}

void IconListCrossManager::loadIcon(const IconData& entry, eng::Sprite* icon, size_t entryCount) {
    const cross_paths::PictureSource source = cross_paths::pictureSource(HttpConst::fernUrlHead, entry.moregameicon);
    if (!source.usable()) return;  // logged; the row stays without an icon and the close button waits
    eng::log("%s", source.file.c_str());
    // Capturing by reference works only because showCached runs the callback before it returns.
    // The download callbacks below run later and therefore copy what they need.
    if (cross_picture::showCached(source.file, [&](eng::Texture2D* cached) { iconShown(icon, cached, entryCount); }))
        return;
    std::weak_ptr<int> panel = openPanel;  // the row's sprite is only touched while its panel is up
    HttpManager::getInstance()->sendGetImage(
        source.url, HttpManager::imageTag,
        [this, panel, icon, entryCount](eng::Texture2D* picture) {
            if (panel.expired() || isClosed) return;
            iconShown(icon, picture, entryCount);
        },
        [this, panel, entryCount] {
            if (panel.expired() || isClosed) return;
            if (static_cast<size_t>(iconNum) == entryCount && closeButton) closeButton->setVisible(true);
        },
        source.file);
}

// Counts icons that were shown, not requests that ended. If one of three downloads fails, iconNum
// stops at 2 and the close button waits for its timer.
void IconListCrossManager::iconShown(eng::Sprite* icon, eng::Texture2D* picture, size_t entryCount) {
    cross_icon::showPicture(icon, picture, kIconFadeSeconds);
    ++iconNum;
    if (static_cast<size_t>(iconNum) == entryCount && closeButton) closeButton->setVisible(true);
}

void IconListCrossManager::close(eng::Node* holder, const std::weak_ptr<int>& panel) {
    // An expired token locks to null and so differs from a live openPanel; the newer panel's
    // members, callback and flag are then left alone. After reset() both sides are null and equal,
    // and the full path runs with its empty members skipped.
    if (panel.lock() != openPanel) {  // a panel that another opened over: it only goes away
        holder->removeFromParent();
        return;
    }
    // Holds the tree until the method ends; without it, removing the holder could destroy the
    // button whose handler is still running.
    eng::RefPtr<eng::Node> keep(holder);  // the tap came from inside it
    // Walks a copy, because removing a child changes the list that is being walked.
    for (eng::Node* child : std::vector<eng::Node*>(holder->getChildren()))
        if (dynamic_cast<CrossLoadingLayer*>(child)) child->removeFromParent();
    if (panelSprite) panelSprite->removeFromParent();
    holder->removeFromParent();
    panelSprite.reset();
    panelHolder.reset();
    // Expires the token, so icons still on their way no longer touch the removed sprites.
    // closeButton is a plain pointer into that tree and has to be cleared with it.
    openPanel.reset();
    closeButton = nullptr;
    if (closeCallback) closeCallback();
    // Raises the flag again, which opening a store page from a row had lowered.
    HttpConst::setIsCanShowAd(true);
    isClosed = true;
}
