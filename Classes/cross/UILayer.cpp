/*
 * Keeps a masked icon badge on the layer and changes its picture and store address from a
 * repeating chain of actions. showIcon takes the next entry from IconCrossManager, asking for the
 * list first when there is none, and createIcon gets the picture from the cache or by download.
 * The sprite that createBox fills in both shows the picture and takes the taps, so buildBadge must
 * run before the tap component is added. Late answers check alive for a destroyed layer, and
 * showPicture checks iconHolder for one that is leaving.
 */
#include "cross/UILayer.h"

#include "common/component/TouchNodeComponent.h"
#include "common/helper/ActionHelper.h"
#include "cross/CrossArt.h"
#include "cross/CrossIconBox.h"
#include "cross/CrossPaths.h"
#include "cross/CrossPictureFile.h"
#include "cross/CrossStorePage.h"
#include "cross/HttpConst.h"
#include "cross/HttpManager.h"
#include "cross/IconCrossManager.h"

namespace {

constexpr int kHolderZ = 10000;
constexpr int kFrameZ = 10000;
constexpr float kRightMargin = 10;
constexpr float kBottomMargin = 140;
constexpr float kHop = 50;

eng::FiniteTimeAction* hops() { return eng::JumpBy::create(2, eng::Vec2::ZERO, kHop, 2); }
eng::FiniteTimeAction* turn(float degrees) { return eng::RotateBy::create(1, degrees); }
// ScaleTo sets an absolute scale, so the last step has to end on the badge's resting holderScale,
// 0.7; another value would leave the badge at that size until the next pulse.
eng::FiniteTimeAction* pulses() {
    return eng::Sequence::create(eng::ScaleTo::create(0.25f, 0.8f), eng::ScaleTo::create(0.25f, 0.7f),
                                 eng::ScaleTo::create(0.25f, 0.8f), eng::ScaleTo::create(0.25f, 0.7f),
                                 eng::ScaleTo::create(0.25f, 0.8f), eng::ScaleTo::create(0.25f, 0.7f));
}

}  // namespace

bool UILayer::init() {
    if (!eng::Layer::init()) return false;
    storeUrl.clear();
    buildBadge();
    runAttentionLoop();
    canClick = true;
    if (auto* tap = eng::create<TouchNodeComponent>()) {
        iconSprite->addComponent(tap);
        tap->addListners(ComponentTouchBegan, [this](ZRComponent*, OperateListner*) { tapped(); });
    }
    return true;
}

void UILayer::buildBadge() {
    const float side = cross_icon::BOX_SIDE;
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    eng::Node* holder = cross_icon::createBox(cross_art::badgeMask, iconSprite);
    holder->setTag(holderTag);
    holder->setName("cross_badge");
    iconSprite->setName("cross_badge_icon");
    holder->setScale(holderScale);
    holder->setAnchorPoint({0.5f, 0.5f});
    holder->setVisible(false);
    // The anchor is the centre, so half the scaled side is added to each margin. With a side of
    // 100 the centre lies 35 + 10 = 45 from the right edge and 35 + 140 = 175 from the bottom.
    holder->setPosition(
        {visible.width - side * 0.5f * holderScale - kRightMargin, side * holderScale * 0.5f + kBottomMargin});
    if (eng::Sprite* frame = eng::Sprite::create(cross_art::badgeFrame)) {
        frame->setPosition({side / 2, side / 2});
        holder->addChild(frame, kFrameZ);
    }
    addChild(holder, kHolderZ);
    iconHolder.reset(holder);
}

void UILayer::runAttentionLoop() {
    // The badge changes to the next game at 0 s and 10 s of every 18 s.
    auto* next = eng::CallFunc::create([this] { showIcon(); });
    auto* nextAgain = eng::CallFunc::create([this] { showIcon(); });
    // The steps before nextAgain last 2 + 1 + 1.5 + 1 + 2 + 1.5 + 1 = 10 s and those after it 8 s,
    // so changing a duration also moves the change of game. The opposite turns cancel out, leaving
    // no rotation over between rounds.
    iconHolder->runAction(eng::RepeatForever::create(eng::Sequence::create(
        next, hops(), turn(360), eng::DelayTime::create(1.5f), turn(-360), hops(), pulses(), eng::DelayTime::create(1),
        nextAgain, pulses(), eng::Spawn::create(hops(), turn(360)), eng::DelayTime::create(1.5f),
        eng::Spawn::create(hops(), turn(-360)), eng::DelayTime::create(1))));
}

void UILayer::showIcon() {
    IconCrossManager* store = IconCrossManager::getInstance();
    if (const IconData* entry = store->nextEntry()) {
        storeUrl = entry->storeurl;
        createIcon(entry->moregameicon);
        return;
    }
    std::weak_ptr<int> layer = alive;
    // A failed request needs no handler: the loop calls showIcon again 8 or 10 s later, and a list
    // that is still empty is asked for afresh.
    store->requestList(
        [this, layer] {
            if (layer.expired()) return;  // the entries are kept; only the choice needs the layer
            if (const IconData* entry = IconCrossManager::getInstance()->nextEntry()) {
                storeUrl = entry->storeurl;
                createIcon(entry->moregameicon);
            }
        },
        nullptr);
}

void UILayer::createIcon(const std::string& path) {
    const cross_paths::PictureSource source = cross_paths::pictureSource(HttpConst::fernUrlHead, path);
    if (!source.usable()) return;  // logged; the badge stays as it was
    eng::log("%s", source.file.c_str());
    if (cross_picture::showCached(source.file, [this](eng::Texture2D* cached) { showPicture(cached); })) return;
    eng::log("%s", source.url.c_str());
    std::weak_ptr<int> layer = alive;
    HttpManager::getInstance()->sendGetImage(
        source.url, HttpManager::imageTag,
        [this, layer](eng::Texture2D* picture) {
            if (!layer.expired()) showPicture(picture);
        },
        nullptr, source.file);
}

void UILayer::showPicture(eng::Texture2D* picture) {
    if (iconHolder && iconHolder->isRunning()) cross_icon::showInBadge(iconHolder.get(), iconSprite, picture);
}

void UILayer::tapped() {
    if (!canClick) return;
    canClick = false;
    ActionHelper::delayFunc(tapPause, this, [this] { canClick = true; });
    cross_store::openPage(storeUrl);
}

void UILayer::hideIcon() {
    if (!iconHolder) return;
    iconHolder->setVisible(false);
    iconHolder->stopAllActions();
}

void UILayer::touchEnd(eng::ui::Widget* widget) {
    if (!widget) return;
    const std::string& name = widget->getName();
    if (name == "btn_home_ui") return;
    if (name == "btn_more_ui") return;
}

void UILayer::onExitTransitionDidStart() {
    eng::Layer::onExitTransitionDidStart();
    // Only the reference held here is dropped; the badge stays a child of the layer during the
    // transition. From now on showPicture and hideIcon find iconHolder empty and do nothing.
    nullIcon();
}
