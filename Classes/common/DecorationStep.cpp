/*
 * Gives decoration screens a common start and a common reset question, as free functions that work
 * on the step passed in. loadScene sets the step's studioLayer, so it must succeed before the step
 * looks up nodes by name.
 */
#include "common/DecorationStep.h"

#include "common/BaseStepLayer.h"
#include "common/MyDialog.h"
#include "common/SoundPlayer.h"
#include "common/ZOrder.h"
#include "common/helper/ActionHelper.h"

namespace decorationStep {

bool loadScene(BaseStepLayer* step, const std::string& sceneFile, std::initializer_list<const char*> hidden,
               std::function<void()> entrance) {
    step->studioLayer = StudioLayer::create(sceneFile);
    if (!step->studioLayer) return false;
    step->addChild(step->studioLayer, ZOrder::studioLayer);
    if (eng::Node* sceneFinger = step->studioLayer->getNodeByName("finger")) {
        // The scene's finger takes the place of one the step may have made in its init.
        step->finger = sceneFinger;
        step->finger->setLocalZOrder(ZOrder::front);
    }
    for (const char* name : hidden)
        if (eng::Node* later = step->studioLayer->getNodeByName(name)) later->setVisible(false);
    ActionHelper::delayFunc(entranceDelay, step, entrance);
    return true;
}

bool isCategory(const std::string& name) {
    for (const char* category : {"candy", "coating", "fruit", "nut", "sprinkle"})
        if (name == category) return true;
    return false;
}

// Only answer 0 plays the sound and resets. The dialog hangs on the scene, so a step that is in no
// scene asks nothing and resets nothing.
void askReset(eng::Node* step, std::function<void()> reset) {
    eng::Scene* scene = step->getScene();
    MyDialog* dialog = scene ? MyDialog::create(resetQuestion, MyDialog::twoBtnPath) : nullptr;
    if (!dialog) return;
    dialog->answerCallback = [reset = std::move(reset)](MyDialog*, int answer) {
        if (answer != 0) return;
        SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/reset.mp3");
        reset();
    };
    scene->addChild(dialog);
}

}  // namespace decorationStep
