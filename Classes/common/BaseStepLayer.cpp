/*
 * Carries out what all screens share, working on the nodes of studioLayer, which it looks up by
 * name and skips when they are absent. Entering covers the background and hides the corner
 * buttons; the end of the transition connects the clicks and the back key, then slides the buttons
 * in and starts the next button's pulse. A click goes first to the static table that all screens
 * share and reaches the screen's own touchEnd only when no entry bears the widget's name.
 */
#include "common/BaseStepLayer.h"

#include <algorithm>

#include "common/KeyBackEvent.h"
#include "common/SoundPlayer.h"
#include "common/helper/ActionHelper.h"
#include "eng.h"

std::unordered_map<std::string, BaseStepLayer::ClickHandler>* BaseStepLayer::clickBtns = nullptr;
std::function<bool()> BaseStepLayer::keyBack;

namespace {

// The global controls install their handlers during the launch; before that there are none.
const eng::FreshLaunchReset resetControls("click table and back key", [] {
    // Only the entries go; the table itself stays, so the pointer remains valid.
    if (BaseStepLayer::clickBtns) BaseStepLayer::clickBtns->clear();
    BaseStepLayer::keyBack = nullptr;
});

eng::Size visibleSize() { return eng::Director::getInstance()->getVisibleSize(); }

// Visits a node before its children, depth first. The visitor must not add or remove children,
// since the loop walks the live list.
void forEachNode(eng::Node* node, const std::function<void(eng::Node*)>& visit) {
    visit(node);
    for (eng::Node* child : node->getChildren()) forEachNode(child, visit);
}

}  // namespace

BaseStepLayer::BaseStepLayer() = default;

BaseStepLayer::~BaseStepLayer() {
    // An id of -1 means that no loop is playing. The sound player runs the loop, so it would play
    // on after the screen is gone.
    if (loopEffectId != -1) {
        SingleInstance<SoundPlayer>::getInstance()->stopEffectLoop(loopEffectId);
        loopEffectId = -1;
    }
}

bool BaseStepLayer::init() {
    if (!eng::Layer::init()) return false;
    // The scene's own finger is found only if studioLayer is set before init; otherwise a hidden
    // hand picture is made here.
    finger = studioLayer ? studioLayer->findChild("finger") : nullptr;
    if (!finger) {
        finger = eng::Sprite::create("hand.png");
        if (finger) {
            finger->setVisible(false);
            addChild(finger, fingerZOrder);
        }
    }
    return true;
}

eng::Node* BaseStepLayer::node(const std::string& name) const {
    return studioLayer ? studioLayer->getNodeByName(name) : nullptr;
}

// The shift is added to the present position: (400, 300) becomes (-9600, 1300). A second call
// shifts the node again.
void BaseStepLayer::parkOffScreen(const std::string& name) {
    static constexpr eng::Vec2 offScreen{-10000, 1000};
    if (eng::Node* parked = node(name)) parked->setPosition(parked->getPosition() + offScreen);
}

bool BaseStepLayer::onBack() { return keyBack ? keyBack() : false; }

// The prompt may be cut off halfway through a fade or a turn, so opacity and rotation go back to
// their normal values for the next one. Position and scale stay as they are.
void BaseStepLayer::stopPrompt() {
    if (!finger) return;
    finger->stopAllActions();
    finger->setVisible(false);
    finger->setOpacity(255);
    finger->setRotation(0);
}

void BaseStepLayer::insertBtnClick(const std::string& name, ClickHandler handler) {
    if (!handler) return;
    if (!clickBtns) clickBtns = new std::unordered_map<std::string, ClickHandler>();
    (*clickBtns)[name] = std::move(handler);
}

// The new name is built from the file of the texture in use: "bg.png" with "_h" gives "bg_h.png".
// Any missing piece, from the view to the file, leaves the sprite as it is.
void BaseStepLayer::changeHDPic(const std::string& name, const std::string& suffix) {
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    if (!view) return;
    const eng::Size frame = view->getFrameSize();
    if (std::max(frame.width, frame.height) < 2048) return;
    auto* sprite = dynamic_cast<eng::Sprite*>(node(name));
    if (!sprite || !sprite->getTexture()) return;
    const std::string path = eng::TextureCache::getInstance()->getTextureFilePath(sprite->getTexture());
    const size_t dot = path.rfind('.');
    if (path.empty() || dot == std::string::npos) return;
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > dot) return;  // the dot is in a folder's name
    const std::string hdPath = path.substr(0, dot) + suffix + path.substr(dot);
    if (!eng::FileUtils::getInstance()->isFileExist(hdPath)) return;
    eng::Sprite* cover = eng::Sprite::create(hdPath);
    if (!cover) return;
    // A picture with twice the sprite's pixels fits it exactly at this scale, such as 2048 wide
    // over 1024. As a child, it also follows the sprite's moves and scale.
    cover->setScale(0.5f);
    const eng::Size size = sprite->getContentSize();
    cover->setPosition(size.width / 2, size.height / 2);
    sprite->addChild(cover);
}

void BaseStepLayer::onEnter() {
    eng::Layer::onEnter();
    changeHDPic("bg", "_h");
    eng::log("BaseStepLayer::onEnter()");
    if (!studioLayer) return;
    coverBackground();
    // Hidden during the transition; slideInCornerButtons shows them again, except "btn_more".
    for (const std::string& name : cornerBtns)
        if (eng::Node* button = node(name)) button->setVisible(false);
}

// Changes the scale only if the picture is too small on some side. For 1136 x 640 in a visible
// 1136 x 852 the factors are 1 and about 1.33; the larger is taken, and the width runs over the
// edges. An empty size returns before the division.
void BaseStepLayer::coverBackground() {
    eng::Node* bg = node("bg");
    if (!bg) return;
    const eng::Size size = bg->getContentSize();
    const eng::Size visible = visibleSize();
    if (size.width <= 0 || size.height <= 0) return;
    if (size.height >= visible.height && size.width >= visible.width) return;
    // The larger scale covers both sides, so no band shows on either.
    bg->setScale(std::max(visible.width / size.width, visible.height / size.height));
}

void BaseStepLayer::onEnterTransitionDidFinish() {
    eng::Layer::onEnterTransitionDidFinish();
    eng::TextureCache::getInstance()->removeUnusedTextures();
    if (eng::Scene* running = eng::Director::getInstance()->getRunningScene()) {
        // Walks the whole running scene, so a "btn_more" outside this screen's scene file is
        // hidden too.
        forEachNode(running, [](eng::Node* node) {
            if (node->getName() != "btn_more") return;
            node->setScale(0);
            node->setVisible(false);
        });
    }
    eng::log("BaseStepLayer::onEnterTransitionDidFinish()");
    // A screen can enter more than once, but its back handler is registered only the first time.
    if (!backKeyRegistered) {
        backKeyRegistered = true;
        KeyBackEvent::getInstance()->addBackEvent([this] { return onBack(); }, this);
    }
    if (!studioLayer) return;
    // A callback that the derived screen has already set is kept, and its clicks then bypass
    // dispatchClick unless it calls it.
    if (!studioLayer->clickCallback)
        studioLayer->clickCallback = [this](eng::ui::Widget* widget) { dispatchClick(widget); };
    slideInCornerButtons();
    animateNextButton();
}

void BaseStepLayer::onExit() {
    eng::Layer::onExit();
    eng::log("BaseStepLayer::onExit()");
}

void BaseStepLayer::dispatchClick(eng::ui::Widget* widget) {
    if (widget && clickBtns) {
        auto found = clickBtns->find(widget->getName());
        if (found != clickBtns->end()) {
            ClickHandler handler = found->second;  // the handler may replace its own entry
            handler(widget);
            return;
        }
    }
    touchEnd(widget);
}

// Buttons come in one after another, 0.15 seconds apart. The delay grows only for a button that
// really slides, so a missing one leaves no gap.
void BaseStepLayer::slideInCornerButtons() {
    float delay = 0;
    for (const std::string& name : cornerBtns) {
        eng::Node* button = node(name);
        if (!button || name == "btn_more") continue;
        const eng::Vec2 target = button->getPosition();
        eng::Node* parent = button->getParent();
        // The position is relative to the parent, so it is turned into world coordinates before it
        // is compared with the middle of the screen. At a visible width of 1136, a button at x
        // 1000 lies beyond 568 and comes from the right.
        const eng::Vec2 world = parent ? parent->convertToWorldSpace(target) : target;
        const int side = world.x > visibleSize().width / 2 ? ActionHelper::kShowFromRight : ActionHelper::kShowFromLeft;
        ActionHelper::delayFunc(delay, button, [button, target, side] {
            ActionHelper::showBackInOut(button, target, side, nullptr, cornerSlideDuration);
            button->setVisible(true);
        });
        delay += cornerSlideStagger;
    }
}

// The light turns a quarter circle a second. The button rests 2 seconds, then grows by 0.1 and
// shrinks back within 1.15 seconds, so a round takes 3.15 seconds.
void BaseStepLayer::animateNextButton() {
    if (eng::Node* light = node("btn_next_light")) {
        light->stopAllActions();
        light->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, 90.0f)));
    }
    eng::Node* next = node("btn_next");
    if (!next) return;
    const float scale = next->getScale();
    next->stopAllActions();
    next->setRotation(0);
    next->setScale(scale);
    next->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(2.0f),
                              eng::EaseExponentialOut::create(eng::Sequence::create(
                                  eng::ScaleTo::create(0.65f, scale + 0.1f), eng::ScaleTo::create(0.5f, scale))))));
}
