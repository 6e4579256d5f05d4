/*
 * Rotates through the promoted games and puts the next one's icon into the badge. crossIcon has to
 * run before showIcon does anything. showIcon takes the next entry, or fetches the list first when
 * it is empty, and createIcon then finds the picture in the cache or downloads it. Whatever the
 * source, the picture reaches the sprite only while the badge is in a running scene.
 */
#include "cross/IconCrossManager.h"

#include "cross/CrossIconBox.h"
#include "cross/CrossPaths.h"
#include "cross/CrossPictureFile.h"
#include "cross/HttpConst.h"
#include "cross/HttpManager.h"

IconCrossManager* IconCrossManager::m_pInstance = nullptr;

namespace {
// The badge and its close callback belong to the scene it was shown on.
const eng::RelaunchReset resetStore("more-games icon store", [] { IconCrossManager::reset(); });
}  // namespace

IconCrossManager* IconCrossManager::getInstance() {
    if (!m_pInstance) m_pInstance = new IconCrossManager();
    return m_pInstance;
}

// Empties the store in place instead of deleting it, so pointers to it that pending callbacks hold
// stay valid. Without a store there is nothing to clear, and none is made.
void IconCrossManager::reset() {
    if (!m_pInstance) return;
    IconCrossManager& store = *m_pInstance;
    store.crossEnabled = false;
    store.iconIndex = 0;
    store.iconList.clear();
    store.closeCallback = nullptr;
    store.iconSprite.reset();
    store.iconHolder.reset();
}

void IconCrossManager::crossIcon(eng::Node*) {
    crossEnabled = true;
    iconIndex = 0;
}

// Advances before it reads: with three entries and a counter of 0, the calls give entries 1, 2, 0.
// The pointer leads into iconList and holds only until the list next grows or is cleared.
const IconData* IconCrossManager::nextEntry() {
    if (iconList.empty()) return nullptr;
    ++iconIndex;
    // The counter only grows; a negative remainder would index before the list.
    const auto count = static_cast<int64_t>(iconList.size());
    int64_t at = static_cast<int64_t>(iconIndex) % count;
    if (at < 0) at += count;
    return &iconList[static_cast<size_t>(at)];
}

void IconCrossManager::requestList(std::function<void()> appended, std::function<void()> failed) {
    HttpManager::getInstance()->sendGetRequest(
        HttpConst::getAllIconUrl(), HttpManager::jsonTag,
        [appended](const std::string& body) {
            eng::log("网络请求 所有icon json%s", HttpConst::forLog(body).c_str());
            // Two requests in flight both append: the list then holds their entries twice.
            for (const IconData& entry : HttpConst::dealListData(body)) {
                HttpConst::logEntry(entry);
                getInstance()->iconList.push_back(entry);
            }
            if (appended) appended();
        },
        failed);
}

// On an empty list the entry is picked once the reply has been appended. A reply without entries
// shows nothing and does not run closeCallback.
void IconCrossManager::showIcon() {
    if (!crossEnabled) return;
    if (const IconData* entry = nextEntry()) {
        createIcon(entry->moregameicon);
        return;
    }
    requestList(
        [] {
            IconCrossManager* store = getInstance();
            if (const IconData* entry = store->nextEntry()) store->createIcon(entry->moregameicon);
        },
        [] {
            // Runs a copy, so the callback may replace or clear closeCallback while it is running.
            if (auto callback = getInstance()->closeCallback) callback();
        });
}

void IconCrossManager::createIcon(const std::string& path) {
    const cross_paths::PictureSource source = cross_paths::pictureSource(HttpConst::fernUrlHead, path);
    if (!source.usable()) return;  // logged; no request and no file
    eng::log("%s", source.file.c_str());
    if (cross_picture::showCached(source.file, [this](eng::Texture2D* cached) { showInBadge(cached); })) return;
    eng::log("%s", source.url.c_str());
    // No failure callback is given: after a failed download the badge keeps the picture it has.
    HttpManager::getInstance()->sendGetImage(
        source.url, HttpManager::imageTag, [](eng::Texture2D* picture) { getInstance()->showInBadge(picture); },
        nullptr, source.file);
}

bool IconCrossManager::badgeShown() const { return iconHolder && iconSprite && iconHolder->isRunning(); }

void IconCrossManager::showInBadge(eng::Texture2D* picture) {
    if (badgeShown()) cross_icon::showInBadge(iconHolder.get(), iconSprite.get(), picture);
}

// iconHolder stays set after the removal, but it no longer counts as running, so badgeShown()
// turns false and later moves are ignored.
void IconCrossManager::hideIcon() {
    if (iconHolder && iconHolder->isRunning()) iconHolder->removeFromParent();
}

// The offset is relative, so repeated calls add up: two calls with (0, 10) raise the badge by 20.
void IconCrossManager::setHeightMove(const eng::Vec2& offset) {
    if (iconHolder && iconHolder->isRunning()) iconHolder->setPosition(iconHolder->getPosition() + offset);
}
