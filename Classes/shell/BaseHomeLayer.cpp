/*
 * Routes the title buttons by widget name and carries play through two stages: playClick stores
 * homeContinuation as the curtain's callback and calls the subclass's showAdsCallBack, and the
 * continuation later opens the scene in nextLayerName. The stored callback holds a bare this, so
 * the layer must still exist when it runs.
 */
#include "shell/BaseHomeLayer.h"

#include "common/AdLoadingLayerBase.h"
#include "common/OpenLayer.h"
#include "common/SoundPlayer.h"
#include "common/ads/AdsManager.h"
#include "eng.h"
#include "shell/QuestionDialog.h"

const std::string BaseHomeLayer::exitQuestion = "Are you sure you want to exit this game?";

namespace {
constexpr float whiteFade = 0.8f;
}

BaseHomeLayer::BaseHomeLayer() { leaveCornerButtonsAsPlaced(); }

void BaseHomeLayer::touchEnd(eng::ui::Widget* widget) {
    if (!widget) return;
    const std::string& name = widget->getName();
    if (name == "btn_play")
        playClick();
    else if (name == "btn_more")
        systemFunction.showMoreGame();
    else if (name == "btn_privacy")
        systemFunction.openUrl(privacyUrl);
}

void BaseHomeLayer::playClick() {
    // Stored first, so it is in place even if the curtain finishes during the call.
    AdLoadingLayerBase::loadingDoneCallback = [this] { homeContinuation(); };
    showAdsCallBack();
}

void BaseHomeLayer::homeContinuation() {
    // Null for a name that can't be built and for an object that isn't a Layer; the sound and the
    // banner follow either way.
    auto* layer = dynamic_cast<eng::Layer*>(DynObject::createDynObject(nextLayerName));
    SingleInstance<SoundPlayer>::getInstance()->playEffect(playSound);
    if (layer)
        openLayer("BaseHomeLayer", layer, {SceneEntrance::Fade, whiteFade, eng::Color3B::WHITE});
    else
        eng::log("BaseHomeLayer: \"%s\" is not built, nothing opens", nextLayerName.c_str());
    AdsManager::getInstance()->showAds(kTypeBannerAds);
}

bool BaseHomeLayer::onBack() {
    askToLeave();
    return true;
}

void BaseHomeLayer::askToLeave() {
    eng::Node* scene = getScene();
    QuestionDialog::ask(exitQuestion, scene, [this](int answer) {
        if (answer != 0) return;
        // With events off, no tap can land in the 0.5 s before the game ends.
        eng::Director::getInstance()->getEventDispatcher()->setEnabled(false);
        AdsManager::getInstance()->destroy();
        runAction(eng::Sequence::create(eng::DelayTime::create(exitDelay),
                                        eng::CallFunc::create([] { eng::Director::getInstance()->end(); })));
    });
}
