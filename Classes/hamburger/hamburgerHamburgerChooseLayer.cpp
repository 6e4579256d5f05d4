/*
 * Shows the meats, lets them jump in, and stores the one that is touched as the flavour for the
 * steps that follow. The flavour list drives all of it: its names find the nodes in the scene and
 * decide which touched widgets count. Input is off during the entrance, and off again from the
 * pick until the next step opens.
 */
#include "hamburger/hamburgerHamburgerChooseLayer.h"

#include <algorithm>

#include "common/OpenLayer.h"
#include "common/Registration.h"
#include "common/SoundPlayer.h"
#include "common/ads/AdsManager.h"
#include "common/helper/ActionHelper.h"
#include "hamburger/hamburgerHamburgerAddIngredients.h"
#include "hamburger/hamburgerHamburgerFoodData.h"
#include "hamburger/hamburgerStepHelp.h"
#include "hamburger/hamburgerparticleLayer.h"

REGISTER_SCREEN(hamburgerHamburgerChooseLayer);

// The dispatcher belongs to the Director and outlives this layer, so switching it off stops
// touches everywhere, and it must be on again before the next step takes over.
void hamburgerHamburgerChooseLayer::setEventsOn(bool on) {
    eng::Director::getInstance()->getEventDispatcher()->setEnabled(on);
}

bool hamburgerHamburgerChooseLayer::init() {
    if (!BaseStepLayer::init()) return false;
    studioLayer = StudioLayer::create(sceneFile);
    if (!studioLayer) return false;
    addChild(studioLayer);
    if (eng::Node* sceneFinger = studioLayer->getNodeByName("finger")) finger = sceneFinger;
    for (const std::string& meat : hamburgerHamburgerFoodData::getAllFlavor())
        if (eng::Node* hidden = studioLayer->getNodeByName(meat)) hidden->setVisible(false);
    return true;
}

void hamburgerHamburgerChooseLayer::onEnterTransitionDidFinish() {
    BaseStepLayer::onEnterTransitionDidFinish();
    AdsManager::getInstance()->showAds(kTypeBannerAds);
    setEventsOn(false);
    const std::vector<std::string>& meats = hamburgerHamburgerFoodData::getAllFlavor();
    for (size_t i = 0; i < meats.size(); ++i) {
        eng::Node* meat = studioLayer->getNodeByName(meats[i]);
        if (!meat) continue;
        // The delay shrinks along the list: with three meats, index 0 waits 1.95 s, index 1 waits
        // 1.3 s and index 2 waits 0.65 s. Index 0 therefore lands last, and its landing gives
        // input back.
        const float k = static_cast<float>(meats.size() - i);
        const bool lastToArrive = i == 0;
        ActionHelper::delayFunc(k * entranceStagger, this, [this, meat, lastToArrive] { jumpIn(meat, lastToArrive); });
    }
}

void hamburgerHamburgerChooseLayer::jumpIn(eng::Node* meat, bool lastToArrive) {
    // The place is the target of the jump, so it is read before the meat is moved to the corner of
    // the visible area.
    const eng::Vec2 place = meat->getPosition();
    eng::Node* parent = meat->getParent();
    meat->setPosition(parent->convertToNodeSpace(eng::Director::getInstance()->getVisibleOrigin()));
    meat->setScale(0.8f);
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/ingredients_fly_in.mp3");
    meat->setVisible(true);
    meat->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::JumpTo::create(jumpSeconds, place, 300, 1), eng::ScaleTo::create(jumpSeconds, 1.0f)),
        eng::CallFunc::create([meat, lastToArrive] {
            meat->runAction(ActionHelper::getScaleBtnAction());
            if (lastToArrive) setEventsOn(true);
        })));
}

void hamburgerHamburgerChooseLayer::touchEnd(eng::ui::Widget* widget) {
    if (!widget) return;
    const std::vector<std::string>& meats = hamburgerHamburgerFoodData::getAllFlavor();
    const std::string& name = widget->getName();
    if (std::find(meats.begin(), meats.end(), name) == meats.end()) return;
    studioLayer->setIsChange(true);
    setEventsOn(false);
    hamburgerHamburgerFoodData::setFlavor(name);
    widget->removeAllChildren();
    widget->setLocalZOrder(pickedZOrder);
    // JumpTo works in the space of the widget's parent, so the layer's middle goes through world
    // space to get there.
    const eng::Vec2 middle = widget->getParent()->convertToNodeSpace(
        convertToWorldSpace({getContentSize().width / 2, getContentSize().height / 2}));
    widget->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::JumpTo::create(pickSeconds, middle, 200, 1), eng::ScaleTo::create(pickSeconds, 1.25f)),
        eng::CallFunc::create([this] {
            if (hamburgerparticleLayer* overlay = hamburgerparticleLayer::create()) addChild(overlay, pickedZOrder);
            // With 0.9 s of jump and 1.8 s here, the next step opens about 2.7 s after the pick.
            ActionHelper::delayFunc(finishDelay, this, [] {
                setEventsOn(true);
                openLayer("hamburgerHamburgerChooseLayer", hamburgerHamburgerAddIngredients::create(),
                          {SceneEntrance::PageTurn, pageTurnSeconds});
            });
        })));
}
