/*
 * Builds the curtain from a studio scene, sets the base layer's time limits, starts three food
 * nodes bobbing one after another and enlarges a background that is smaller than the visible area.
 * The scene must be loaded before the background is fitted, since nodes are looked up by name in
 * it. The back key handler is added later, when the entering transition ends.
 */
#include "common/ZR_adLoadingLayer.h"

#include <cstdio>

#include "common/KeyBackEvent.h"
#include "common/StudioLayer.h"
#include "common/helper/ActionHelper.h"
#include "eng.h"

namespace {

const char* const bobbingFoods[] = {"donut", "BBQ", "cupcake"};
constexpr float bobStagger = 0.4f;
constexpr float bobHeight = 10;
constexpr float bobHalfPeriod = 0.9f;

// Up 10 and back down 10, 0.9 s each way: a cycle takes 1.8 s and ends where it began, so the node
// does not drift.
eng::ActionInterval* bobForever() {
    return eng::RepeatForever::create(eng::Sequence::create(eng::MoveBy::create(bobHalfPeriod, {0, bobHeight}),
                                                            eng::MoveBy::create(bobHalfPeriod, {0, -bobHeight})));
}

}  // namespace

bool ZR_adLoadingLayer::init() {
    if (!AdLoadingLayerBase::init()) return false;
    fallbackToInterstitial = true;
    loadingMaxTime = maxWait;
    loadingMinTime = minWait;
    studioLayer = StudioLayer::create(sceneFile);
    if (studioLayer) addChild(studioLayer);
    for (int i = 0; i < 3; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%s%d", bobbingFoods[i], 2);
        std::string food = name;
        // Starts donut2 at 0 s, BBQ2 at 0.4 s and cupcake2 at 0.8 s. The lambda holds its own
        // string because the name buffer ends with each loop pass.
        ActionHelper::delayFunc(i * bobStagger, this, [this, food] {
            if (!studioLayer) return;
            if (eng::Node* node = studioLayer->getNodeByName(food)) node->runAction(bobForever());
        });
    }
    fitBackground();
    return true;
}

void ZR_adLoadingLayer::fitBackground() {
    eng::Node* bg = studioLayer ? studioLayer->getNodeByName("bg") : nullptr;
    if (!bg) return;
    const eng::Size content = bg->getContentSize();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // The test for a positive size also keeps the division from hitting zero.
    if (content.height > 0 && content.height < visible.height) bg->setScale(visible.height / content.height);
    if (content.width > 0 && content.width < visible.width) bg->setScale(visible.width / content.width);
}

void ZR_adLoadingLayer::onEnterTransitionDidFinish() {
    AdLoadingLayerBase::onEnterTransitionDidFinish();
    // The flag keeps a repeated transition from adding a second handler for this layer.
    if (backKeyRegistered) return;
    backKeyRegistered = true;
    KeyBackEvent::getInstance()->addBackEvent([] { return true; }, this);
}
