/*
 * Builds the title screen and plays its entrance as chains of callbacks. init hides the pieces and
 * picks the next scene; the entrance starts only when the transition has finished, with the light
 * and logo on timers of their own that don't wait for the foods. The table leads to the foods and
 * the last food to the oxen, while the logo leads to the play button. A missing node is passed
 * over without breaking its chain.
 */
#include "shell/HomeLayer.h"

#include "common/AdLoadingLayerBase.h"
#include "common/Registration.h"
#include "common/SoundPlayer.h"
#include "common/ads/AdsManager.h"
#include "common/helper/ActionHelper.h"
#include "common/meadowFoodData.h"
#include "eng.h"

REGISTER_LISTED_SCREEN(HomeLayer);

namespace {

// A name added to flyingOrder or oxen belongs here too, or it shows before its entrance unless the
// scene file hides it.
const char* const hiddenAtCreation[] = {"btn_play",  "ox0",      "ox1",       "table",    "logo",     "water",
                                        "Sprite_9",  "Sprite_7", "Sprite_6",  "Sprite_4", "Sprite_5", "Sprite_8",
                                        "Sprite_11", "ox2",      "Sprite_12", "Sprite_13"};
const char* const flyingOrder[] = {"Sprite_9", "Sprite_7",  "Sprite_6",  "Sprite_4", "Sprite_5",
                                   "Sprite_8", "Sprite_11", "Sprite_12", "Sprite_13"};
const char* const oxen[] = {"ox0", "ox1", "ox2"};
const char* const flyInSound = "sound/general/ingredients_fly_in.mp3";
const char* const logoSound = "sound/general/award stick_in.mp3";
constexpr float pictureStagger = 0.25f;
constexpr float playButtonDelay = 0.8f;

void showBanner() {
    AdsManager::getInstance()->preloadAds(kTypeBannerAds);
    AdsManager::getInstance()->showAds(kTypeBannerAds);
}

eng::ActionInterval* forever(eng::FiniteTimeAction* first, eng::FiniteTimeAction* second) {
    return eng::RepeatForever::create(eng::Sequence::create(first, second));
}

}  // namespace

bool HomeLayer::init() {
    if (!BaseHomeLayer::init()) return false;
    // Chosen once, when the screen is built; homeContinuation reads it only after the curtain.
    nextLayerName = meadowFoodData::getIsDone() ? "MapLayer" : "meadowCarrotLayer";
    studioLayer = StudioLayer::create(sceneFile);
    if (!studioLayer) return false;
    addChild(studioLayer);
    for (const char* name : hiddenAtCreation)
        if (eng::Node* hidden = node(name)) hidden->setVisible(false);
    privacyUrl = "https://www.example.com/snack-alley/privacy";
    return true;
}

void HomeLayer::onEnter() {
    BaseHomeLayer::onEnter();
    showBanner();
}

void HomeLayer::onEnterTransitionDidFinish() {
    BaseHomeLayer::onEnterTransitionDidFinish();
    SingleInstance<SoundPlayer>::getInstance()->playBackGroundMusic(music);
    showTool();
    ActionHelper::delayFunc(lightDelay, this, [this] { showLight(); });
    ActionHelper::delayFunc(logoDelay, this, [this] { showLogo(); });
}

void HomeLayer::showTool() {
    eng::Node* table = node("table");
    if (!table) {
        flyInPictures();
        return;
    }
    table->setVisible(true);
    ActionHelper::showEaseElastic(table, table->getPosition(), ActionHelper::kShowFromBottom,
                                  [this] { flyInPictures(); });
}

// Picture k starts at k * 0.25 s, so the nine start between 0 and 2.0 s. Even k comes from the
// left and odd k from the right, each bound for the position it has in the scene.
void HomeLayer::flyInPictures() {
    constexpr int count = sizeof flyingOrder / sizeof flyingOrder[0];
    for (int k = 0; k < count; ++k) {
        ActionHelper::delayFunc(k * pictureStagger, this, [this, k] {
            SingleInstance<SoundPlayer>::getInstance()->playEffect(flyInSound);
            eng::Node* picture = node(flyingOrder[k]);
            if (!picture) {
                // The last slot must start the oxen even when its picture is missing, or they stay
                // hidden.
                if (k == count - 1) fadeInOxen();
                return;
            }
            picture->setVisible(true);
            const int side = k % 2 == 0 ? ActionHelper::kShowFromLeft : ActionHelper::kShowFromRight;
            ActionHelper::Callback arrived =
                k == count - 1 ? ActionHelper::Callback([this] { fadeInOxen(); }) : nullptr;
            ActionHelper::showBezier(picture, picture->getPosition(), side, arrived);
        });
    }
}

void HomeLayer::fadeInOxen() {
    for (const char* name : oxen) {
        eng::Node* ox = node(name);
        if (!ox) continue;
        ox->setVisible(true);
        ox->setOpacity(0);
        ox->runAction(eng::FadeIn::create(1.0f));
    }
}

void HomeLayer::showLight() {
    eng::Node* light = node("light");
    if (!light) return;
    light->setVisible(true);
    light->setScale(0);
    // The spin starts from a callback because an endless action can't be a step of a sequence. At
    // 50 degrees a second a full turn takes 7.2 s.
    light->runAction(eng::Sequence::create(eng::ScaleTo::create(0.8f, 1.0f), eng::CallFunc::create([light] {
                                               light->runAction(
                                                   eng::RepeatForever::create(eng::RotateBy::create(1.0f, 50)));
                                           })));
}

void HomeLayer::showLogo() {
    eng::Node* logo = node("logo");
    if (logo) {
        logo->setVisible(true);
        logo->setScale(0.4f);
        logo->runAction(eng::ScaleTo::create(1.8f, 1.0f));
        // The shift is undone by the MoveBy below: from (500, 300) the logo jumps to (900, 450)
        // and glides back in 1.8 s. Changing one offset without the other leaves it out of place.
        logo->setPosition(logo->getPosition() + eng::Vec2(400, 150));
        SingleInstance<SoundPlayer>::getInstance()->playEffect(logoSound);
        logo->runAction(eng::Spawn::create(eng::EaseExponentialOut::create(eng::MoveBy::create(1.8f, {-400, -150})),
                                           eng::EaseExponentialOut::create(eng::RotateBy::create(1.8f, 720))));
    }
    // Outside the if, so the play button appears even without a logo, about 5.2 + 0.8 = 6.0 s
    // after the transition.
    ActionHelper::delayFunc(playButtonDelay, this, [this] { showPlayButton(); });
}

void HomeLayer::showPlayButton() {
    SingleInstance<SoundPlayer>::getInstance()->playEffect(flyInSound);
    eng::Node* play = node("btn_play");
    if (!play) return;
    // Cancelled by the +600 turn below, so the button ends upright just as it reaches full size,
    // both after 0.7 s.
    play->setRotation(-600);
    play->setScale(0);
    play->setVisible(true);
    auto idle = [this, play] {
        if (eng::Node* logo = node("logo"))
            logo->runAction(forever(eng::MoveBy::create(0.9f, {0, 10}), eng::MoveBy::create(0.9f, {0, -10})));
        play->runAction(forever(eng::ScaleTo::create(1.1f, 1.1f), eng::ScaleTo::create(1.1f, 0.9f)));
    };
    play->runAction(
        eng::Spawn::create(eng::Sequence::create(eng::ScaleTo::create(0.7f, 1.0f), eng::CallFunc::create(idle)),
                           eng::RotateBy::create(0.7f, 600)));
}

void HomeLayer::playClick() {
    showBanner();
    BaseHomeLayer::playClick();
}

void HomeLayer::showAdsCallBack() {
    AdLoadingLayerBase::requestCurtain();
    showBanner();
}
