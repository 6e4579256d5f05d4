/*
 * Plays the opening as a chain of callbacks, tent to girl to foods, while a separate timer set in
 * init leaves for home. The two don't wait for each other: enCallBack runs at homeDelay however
 * far the animation has come, so a longer chain is cut off rather than delaying the home scene. A
 * missing tent or girl is passed over and the foods still come.
 */
#include "shell/LoadingLayer.h"

#include <cstdio>

#include "common/OpenLayer.h"
#include "common/Registration.h"
#include "common/SoundPlayer.h"
#include "common/helper/ActionHelper.h"
#include "eng.h"
#include "shell/GlobalControls.h"
#include "shell/HomeLayer.h"

REGISTER_LISTED_SCREEN(LoadingLayer);

namespace {

const char* const foodGroups[] = {"donut", "BBQ", "cupcake"};
constexpr float groupStagger = 1.2f;
constexpr float foodStagger = 0.4f;
const char* const girlSound = "sound/general/ingredients_fly_in.mp3";
const char* const thirdFoodSound = "sound/general/loading_3.mp3";

// Gives names such as "cupcake2", which must match the scene file; anything past 31 characters is
// cut off.
std::string foodName(const std::string& group, int index) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%d", group.c_str(), index);
    return name;
}

// Six scale steps that settle a popped food like jelly, ending at (0.99, 1).
eng::ActionInterval* jellySquash() {
    return eng::Sequence::create(eng::ScaleTo::create(0.104f, 1.0f, 0.9f), eng::ScaleTo::create(0.088f, 0.92f, 1.0f),
                                 eng::ScaleTo::create(0.08f, 1.0f, 0.96f), eng::ScaleTo::create(0.072f, 0.98f, 1.0f),
                                 eng::ScaleTo::create(0.064f, 1.0f, 0.99f), eng::ScaleTo::create(0.056f, 0.99f, 1.0f));
}

eng::ActionInterval* bobForever() {
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveBy::create(0.9f, {0, 10}), eng::MoveBy::create(0.9f, {0, -10})));
}

}  // namespace

bool LoadingLayer::init() {
    if (!BaseStepLayer::init()) return false;
    studioLayer = StudioLayer::create(sceneFile);
    if (!studioLayer) return false;
    addChild(studioLayer);
    if (eng::Node* options = studioLayer->getNodeByName("optionlayer"))
        for (eng::Node* child : options->getChildren()) child->setVisible(false);
    tent = studioLayer->findChild("tent");
    if (tent) {
        // Flat at first, at full width and no height, so the ScaleTo to 1 only raises it.
        tent->setScale(1, 0);
        tent->setVisible(true);
        tent->runAction(eng::Sequence::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1.0f)),
                                              eng::CallFunc::create([this] { girlEntrance(); })));
    } else {
        girlEntrance();
    }
    ActionHelper::delayFunc(homeDelay, this, [this] { enCallBack(); });
    return true;
}

void LoadingLayer::girlEntrance() {
    SingleInstance<SoundPlayer>::getInstance()->playEffect(girlSound);
    eng::Node* girl = studioLayer->getNodeByName("girl");
    if (!girl) {
        showFood("");
        return;
    }
    girl->setVisible(true);
    // Read before the girl is moved aside, because JumpTo needs the resting place as its target;
    // the jump and the growth both take 0.8 s.
    const eng::Vec2 place = girl->getPosition();
    girl->setPosition(place + eng::Vec2(200, 60));
    girl->setScale(0.4f);
    girl->runAction(
        eng::Spawn::create(eng::Sequence::create(eng::ScaleTo::create(0.8f, 1.0f), ActionHelper::getScaleBtnAction(),
                                                 eng::CallFunc::create([this] { showFood(""); })),
                           eng::JumpTo::create(0.8f, place, 200, 1)));
}

void LoadingLayer::showFood(const std::string&) {
    for (int g = 0; g < 3; ++g) {
        const std::string group = foodGroups[g];
        // The groups start 0, 1.2 and 2.4 s after this call.
        ActionHelper::delayFunc(g * groupStagger, this, [this, group] { showGroup(group); });
    }
    if (eng::Node* logo = studioLayer->getNodeByName("logo")) {
        logo->setVisible(true);
        logo->setOpacity(0);
        logo->runAction(eng::FadeIn::create(0.5f));
    }
}

void LoadingLayer::showGroup(const std::string& group) {
    for (int j = 0; j < 3; ++j) {
        eng::Node* food = studioLayer->getNodeByName(foodName(group, j));
        if (!food) continue;
        food->setVisible(true);
        food->setScale(0);
        // Food j waits j * 0.4 s and grows for 0.35 + 0.15 * j s. For j = 2 that is 0.8 + 0.65,
        // then 0.464 s of jelly, so it starts to bob 1.914 s into its group, when the next group,
        // due at 1.2 s, is already popping.
        std::vector<eng::FiniteTimeAction*> steps{eng::DelayTime::create(j * foodStagger),
                                                  eng::ScaleTo::create(0.35f + 0.15f * j, 1.0f)};
        if (j == 2)
            steps.push_back(
                eng::CallFunc::create([] { SingleInstance<SoundPlayer>::getInstance()->playEffect(thirdFoodSound); }));
        steps.push_back(jellySquash());
        // Run as a separate action, since a sequence can't contain one without an end.
        if (j == 2) steps.push_back(eng::CallFunc::create([food] { food->runAction(bobForever()); }));
        food->runAction(eng::Sequence::create(steps));
    }
}

void LoadingLayer::enCallBack() {
    openLayer("LoadingLayer", HomeLayer::create(), {SceneEntrance::PageTurn, homePageTurn});
    GlobalControls::install();
}
