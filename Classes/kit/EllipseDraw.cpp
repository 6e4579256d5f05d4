/*
 * Keeps the ellipse in config_ and derives the rest from it: _draw redraws the curve, upDateTool
 * moves the handles and rewrites the labels. A touch first picks what to drag, stored in mode_;
 * moves then change config_ or the panel's position and call both methods again, so curve, handles
 * and numbers stay in step. initTool comes first in init, since the other two use the nodes it
 * makes. The touch listener is made when the node first enters a scene.
 */
#include "kit/EllipseDraw.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr float kFontSize = 25;
const char* const kFont = "AppleGothic";
constexpr float kLineGap = 30;
const eng::Vec2 kPanelAt{500, 100};
const eng::Size kPanelSize{320, 4 * kLineGap};

std::string text(const char* format, float x, float y = 0) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, x, y);
    return buffer;
}

// Handles draw nothing; they hold a position for isContain to test.
eng::Node* handle(eng::Node* parent) {
    eng::Node* node = eng::Node::create();
    node->setContentSize({2 * EllipseDraw::HANDLE_REACH, 2 * EllipseDraw::HANDLE_REACH});
    node->setAnchorPoint({0.5f, 0.5f});
    parent->addChild(node);
    return node;
}
}  // namespace

EllipseDraw* EllipseDraw::create(const EllipseConfig& config) { return eng::create<EllipseDraw>(config); }

bool EllipseDraw::init(const EllipseConfig& config) {
    if (!Node::init()) return false;
    config_ = config;
    initTool();
    _draw(config_);
    upDateTool();
    return true;
}

EllipseDraw::~EllipseDraw() {
    // listener_ is null when the node never entered a scene.
    if (!listener_) return;
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_->release();
}

void EllipseDraw::initTool() {
    drawNode_ = eng::DrawNode::create();
    addChild(drawNode_);
    centreHandle_ = handle(this);
    aHandle_ = handle(this);
    bHandle_ = handle(this);
    panel_ = eng::Node::create();
    panel_->setContentSize(kPanelSize);
    panel_->setPosition(kPanelAt);
    addChild(panel_);
    for (int i = 0; i < 4; ++i) {
        labels_[i] = eng::Label::createWithSystemFont("", kFont, kFontSize);
        labels_[i]->setAnchorPoint({0, 0});
        // Rows count up from the bottom: label 0 at 0, label 3 at 90 of the panel's 120.
        labels_[i]->setPosition(0, kLineGap * static_cast<float>(i));
        panel_->addChild(labels_[i]);
    }
}

void EllipseDraw::placeHandles() {
    centreHandle_->setPosition(config_.centerX, config_.centerY);
    // With centre (400, 300), a = 100 and b = 50, the two axis handles lie at (500, 300) and (400,
    // 350).
    aHandle_->setPosition(config_.centerX + config_.a, config_.centerY);
    bHandle_->setPosition(config_.centerX, config_.centerY + config_.b);
}

void EllipseDraw::upDateTool() {
    placeHandles();
    labels_[0]->setString(text("center:(%5.1f,%5.1f)", config_.centerX, config_.centerY));
    labels_[1]->setString(text("a:%5.1f", config_.a));
    labels_[2]->setString(text("b:%5.1f", config_.b));
    labels_[3]->setString(text("touchPoint:(%5.1f,%5.1f)", touchPoint_.x, touchPoint_.y));
}

void EllipseDraw::_draw(const EllipseConfig& config) {
    drawNode_->clear();
    const eng::Vec2 centre{config.centerX, config.centerY};
    drawNode_->drawDot(centre, 10, eng::Color4F{0, 0, 0, 1});
    auto at = [&](int step) {
        const float t = 0.1f * static_cast<float>(step);
        return eng::Vec2{config.centerX + config.a * std::cos(t), config.centerY + config.b * std::sin(t)};
    };
    // 63 steps of 0.1 give 6.3 radians, just over the full turn of about 6.283, so the outline
    // closes with a tiny overlap.
    for (int step = 0; step < SEGMENTS; ++step)
        drawNode_->drawSegment(at(step), at(step + 1), 1.5f, eng::Color4F{1, 0, 0, 1});
}

bool EllipseDraw::isContain(eng::Node* handle, const eng::Vec2& point) {
    if (!handle || !handle->getParent()) return false;
    // Touch locations are in world space, so the handle is taken there too. For a handle at (100,
    // 100) a touch at (104, 96) hits and one at (105, 100) misses.
    const eng::Vec2 at = handle->getParent()->convertToWorldSpace(handle->getPosition());
    return std::fabs(point.x - at.x) < HANDLE_REACH && std::fabs(point.y - at.y) < HANDLE_REACH;
}

void EllipseDraw::onEnter() {
    Node::onEnter();
    // A node can leave and enter again; one listener serves for its whole life.
    if (listener_) return;
    listener_ = eng::EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](eng::Touch* t, eng::Event*) { return touchBegan(t); };
    listener_->onTouchMoved = [this](eng::Touch* t, eng::Event*) { touchMoved(t); };
    listener_->onTouchEnded = [this](eng::Touch*, eng::Event*) { mode_ = kNone; };
    listener_->onTouchCancelled = [](eng::Touch*, eng::Event*) {};
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
}

bool EllipseDraw::touchBegan(eng::Touch* touch) {
    const eng::Vec2 p = touch->getLocation();
    // The centre is tested first, so it wins where handles overlap. A touch that hits nothing is
    // refused and stays free for other nodes.
    if (isContain(centreHandle_, p))
        mode_ = kCentre;
    else if (isContain(aHandle_, p))
        mode_ = kAxisA;
    else if (isContain(bHandle_, p))
        mode_ = kAxisB;
    else if (eng::Rect{eng::Vec2::ZERO, panel_->getContentSize()}.containsPoint(panel_->convertToNodeSpace(p)))
        mode_ = kPanel;
    else
        return false;
    touchPoint_ = convertToNodeSpace(p);
    upDateTool();
    return true;
}

void EllipseDraw::touchMoved(eng::Touch* touch) {
    const eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    // Both ends are converted before subtracting, so the step is in this node's units even when
    // the node is scaled.
    const eng::Vec2 delta = p - convertToNodeSpace(touch->getPreviousLocation());
    touchPoint_ = p;
    switch (mode_) {
        case kCentre:
            config_.centerX += delta.x;
            config_.centerY += delta.y;
            break;
        case kAxisA:
            // The distance drops the sign: with the centre at 400, a finger at 340 gives a = 60,
            // and the handle goes to 460.
            config_.a = std::fabs(p.x - config_.centerX);
            break;
        case kAxisB:
            config_.b = std::fabs(p.y - config_.centerY);
            break;
        case kPanel:
            panel_->setPosition(panel_->getPosition() + delta);
            break;
        default:
            return;
    }
    _draw(config_);
    upDateTool();
}
