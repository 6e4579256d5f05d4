/*
 * Claims and swallows the touches that reach this layer, through a one-by-one listener tied to its
 * place in the scene graph.
 */
#include "cross/ShieldLayer.h"

bool ShieldLayer::init() {
    if (!eng::Layer::init()) return false;
    touchListener = eng::EventListenerTouchOneByOne::create();
    // Paired with the release in the destructor, which tolerates an init that failed before this
    // point.
    touchListener->retain();
    touchListener->onTouchBegan = [](eng::Touch*, eng::Event*) {
        eng::log("ShieldLayer");
        // Only a claimed touch is swallowed, so this must stay true.
        return true;
    };
    touchListener->setSwallowTouches(true);
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->removeEventListener(touchListener);
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener, this);
    return true;
}

ShieldLayer::~ShieldLayer() {
    if (touchListener) touchListener->release();
}
