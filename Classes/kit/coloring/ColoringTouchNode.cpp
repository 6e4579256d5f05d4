/*
 * Connects touches to a page's coloring. The touch page's init calls listenOn after the base init
 * has succeeded, and the listener then lives as long as its registration or the reference held
 * here.
 */
#include "kit/coloring/ColoringTouchNode.h"

ColoringTouch::~ColoringTouch() {
    if (listener_) listener_->release();
}

void ColoringTouch::listenOn(ColoringNode* page) {
    listener_ = eng::EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this, page](eng::Touch* touch, eng::Event*) {
        const eng::Vec2 at = touch->getLocation();
        const eng::Size size = page->getContentSize();
        if (!eng::Rect{0, 0, size.width, size.height}.containsPoint(page->convertToNodeSpace(at))) return false;
        // Returning false leaves the touch to other listeners. insideLineframe is also false
        // without a template, so with this option on such a page claims no taps.
        if (ignoreOutside_ && !page->insideLineframe(at)) return false;
        // The result is ignored: a tap that colours nothing new is still claimed and swallowed.
        page->coloring(at);
        return true;
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, page);
}

ColoringTouchNode* ColoringTouchNode::create(const std::string& templatePath, const std::string& lineFramePath) {
    return eng::create<ColoringTouchNode>(templatePath, lineFramePath);
}

bool ColoringTouchNode::init(const std::string& templatePath, const std::string& lineFramePath) {
    if (!ColoringNode::init(templatePath, lineFramePath)) return false;
    listenOn(this);
    return true;
}
