/*
 * Gives a fries step its scene, overlay and prompt finger, and returns false before any child is
 * added when the scene cannot be created.
 */
#include "french/frenchStepScene.h"

#include "common/BaseStepLayer.h"
#include "common/ZOrder.h"
#include "french/frenchUILayer.h"

namespace french {

bool loadStepScene(BaseStepLayer* step, const std::string& sceneFile, std::initializer_list<const char*> hidden) {
    step->leaveCornerButtonsAsPlaced();
    step->studioLayer = StudioLayer::create(sceneFile);
    if (!step->studioLayer) return false;
    step->addChild(step->studioLayer, ZOrder::studioLayer);
    if (frenchUILayer* overlay = frenchUILayer::create()) step->addChild(overlay, frenchUILayer::overlayZOrder);
    if (eng::Node* sceneFinger = step->studioLayer->getNodeByName("finger")) {
        step->finger = sceneFinger;
        step->finger->setLocalZOrder(ZOrder::top);
    }
    // Names the scene does not hold are skipped, so one absent node does not fail the whole load.
    for (const char* name : hidden)
        if (eng::Node* later = step->studioLayer->getNodeByName(name)) later->setVisible(false);
    return true;
}

}  // namespace french
