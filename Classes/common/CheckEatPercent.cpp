/*
 * Ties a repeating scheduler callback to the component's time on stage; each tick draws the listed
 * nodes into a render texture and counts what shows. The first tick after a start or a reset only
 * stores the full count, so percentCallback is first called on the second.
 */
#include "common/CheckEatPercent.h"

#include "common/EatSprite.h"

CheckEatPercent::CheckEatPercent()
    : renderSize(eng::Director::getInstance()->getVisibleSize()),
      scheduler(eng::Director::getInstance()->getScheduler()) {}

CheckEatPercent::~CheckEatPercent() {
    unscheduleCheck();
    clearNodes();
}

bool CheckEatPercent::isScheduled() const { return scheduler && scheduler->isScheduled(checkKey, this); }

// The period is read here, so a change by setCheckPercent takes effect at the next scheduling.
void CheckEatPercent::scheduleCheck() {
    if (!scheduler || isScheduled()) return;
    // The scheduler keeps a raw pointer to us: every way out (exit, removal, destruction) takes it off.
    scheduler->schedule([this](float dt) { checkSchedle(dt); }, this, period, false, checkKey);
}

void CheckEatPercent::unscheduleCheck() {
    if (scheduler) scheduler->unschedule(checkKey, this);
}

void CheckEatPercent::setEnabled(bool enabled) {
    eng::Component::setEnabled(enabled);
    if (!enabled)
        unscheduleCheck();
    else if (owner_ && owner_->isRunning())
        scheduleCheck();
}

void CheckEatPercent::onEnter() {
    if (isEnabled()) scheduleCheck();
}

void CheckEatPercent::onExit() { unscheduleCheck(); }

void CheckEatPercent::onRemove() { unscheduleCheck(); }

// A node added twice is listed, retained and drawn twice.
void CheckEatPercent::addCheckNode(eng::Node* node) {
    if (!node) return;
    node->retain();
    checkNodes.push_back(node);
}

// An index out of range is ignored. The nodes behind the removed one move down by one.
void CheckEatPercent::deletNode(int index) {
    if (index < 0 || static_cast<size_t>(index) >= checkNodes.size()) return;
    checkNodes[static_cast<size_t>(index)]->release();
    checkNodes.erase(checkNodes.begin() + index);
}

void CheckEatPercent::clearNodes() {
    for (eng::Node* node : checkNodes) node->release();
    checkNodes.clear();
}

// A count of 0 stands for "not measured yet"; calcute cannot return it.
void CheckEatPercent::reset() {
    initCount = 0;
    currentCount = 0;
}

// The added 1 also keeps the later division from dividing by 0. With 999 visible pixels at first
// and 249 left, the counts are 1000 and 250, and the share is 0.75. Each pixel takes four bytes,
// hence the division of the length.
uint64_t CheckEatPercent::calcute(const eng::Image* image) {
    if (!image) return 1;
    return 1 + EatSprite::calcute(image->getData(), image->getDataLen() / 4);
}

void CheckEatPercent::checkSchedle(float) {
    if (!isEnabled() || checkNodes.empty()) return;
    const int width = static_cast<int>(renderSize.width), height = static_cast<int>(renderSize.height);
    if (width < 1 || height < 1) return;  // no texture to draw into: nothing measured, nothing reported
    if (!texture || textureWidth != width || textureHeight != height) {
        texture.reset(
            eng::RenderTexture::create(width, height, eng::Texture2D::PixelFormat::RGBA8888, GL_DEPTH24_STENCIL8));
        textureWidth = width;
        textureHeight = height;
    }
    if (!texture) return;
    // The nodes keep their transform within their parent: the texture's origin is the parent's.
    texture->beginWithClear(0, 0, 0, 0);
    for (eng::Node* node : checkNodes) texture->visit(node);
    texture->end();
    // Visiting only queues the draw commands; they must be carried out before the pixels are read
    // back.
    eng::Renderer::getInstance()->render();
    eng::Image* image = texture->newImage(true);
    if (!image) return;
    const uint64_t count = calcute(image);
    // The new image belongs to the caller, so it is released once counted.
    image->release();
    if (initCount == 0) {
        initCount = count;
        return;
    }
    currentCount = count;
    // A copy: the callback may clear itself while it runs.
    if (std::function<void(float)> callback = percentCallback)
        callback(static_cast<float>(1.0 - static_cast<double>(currentCount) / static_cast<double>(initCount)));
}
