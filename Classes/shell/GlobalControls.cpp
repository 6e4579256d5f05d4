/*
 * Installs static handlers that capture nothing, so they don't depend on the layer that installed
 * them. A yes runs in a fixed order: dropStepsWayOn silences the running step, then the curtain is
 * started with goHome as its way out, which opens a new HomeLayer.
 */
#include "shell/GlobalControls.h"

#include "AppDelegate.h"
#include "common/AdLoadingLayerBase.h"
#include "common/BaseStepLayer.h"
#include "common/OpenLayer.h"
#include "common/RVVisibleRect.h"
#include "common/systemfunction/GXSystemFunction.h"
#include "eng.h"
#include "shell/HomeLayer.h"
#include "shell/QuestionDialog.h"

const std::string GlobalControls::startOverQuestion = "Do you want to start over with a new game?";

void GlobalControls::install() {
    BaseStepLayer::insertBtnClick("btn_more", [](eng::ui::Widget*) {
        GXSystemFunction systemFunction;
        systemFunction.showMoreGame();
    });
    BaseStepLayer::insertBtnClick("btn_home", [](eng::ui::Widget*) { askStartOver(); });
    BaseStepLayer::keyBack = [] {
        askStartOver();
        return true;
    };
}

namespace {

// Goes through the whole subtree, since an action on a child can hold a call that changes the
// scene.
void dropTimedWork(eng::Node* node) {
    node->stopAllActions();
    node->unscheduleAllCallbacks();
    for (eng::Node* child : node->getChildren()) dropTimedWork(child);
}

}  // namespace

void GlobalControls::askStartOver() {
    QuestionDialog::ask(startOverQuestion, nullptr, [](int answer) {
        if (answer != 0) return;
        dropStepsWayOn();
        AdLoadingLayerBase::leaveThroughCurtain(goHome);
    });
}

void GlobalControls::dropStepsWayOn() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    // During a transition the running scene is the transition itself, and the step layers sit in
    // the scene coming in.
    if (auto* transition = dynamic_cast<eng::TransitionScene*>(scene)) scene = transition->getInScene();
    if (!scene) return;
    for (eng::Node* child : scene->getChildren())
        if (dynamic_cast<BaseStepLayer*>(child)) dropTimedWork(child);
}

void GlobalControls::goHome() {
    // Set before HomeLayer::create, so that the new screen is built with this rect in force.
    RVVisibleRect::setupVisibleRect(AppDelegate::designWidth, AppDelegate::designHeight);
    auto* director = eng::Director::getInstance();
    director->popToRootScene();
    openLayer("GlobalControls", HomeLayer::create(), {SceneEntrance::PageTurn, homePageTurn});
}
