/*
 * Loads a scene file into rootNode, with its timeline running on that root, and serves lookups,
 * animations and clicks from them. Each load replaces both, so pointers taken from an earlier tree
 * should not be kept. Touches pass through two gates: the listeners exist only between the end of
 * the entering transition and the start of the leaving one, and touchBtn ignores them while
 * isChange is set. A click then goes to clickBtn, the sound and clickCallback, in that order.
 */
#include "common/StudioLayer.h"

#include "common/Registration.h"
#include "eng.h"

REGISTER_CLASS(StudioLayer);

// Shared by all layers: changing it changes the click sound of every button that has no audio of
// its own.
std::string StudioLayer::generalBtnSound = "sound/general/button_general.mp3";

namespace {

eng::Node* findPreOrder(eng::Node* node, const std::string& name) {
    if (node->getName() == name) return node;
    for (eng::Node* child : node->getChildren())
        if (eng::Node* found = findPreOrder(child, name)) return found;
    return nullptr;
}

template <class Visit>
void forEachWidget(eng::Node* node, const Visit& visit) {
    if (auto* widget = dynamic_cast<eng::ui::Widget*>(node)) visit(widget);
    for (eng::Node* child : node->getChildren()) forEachWidget(child, visit);
}

// Null covers a missing holder, a missing component and one of another type, so callers need a
// single check.
eng::studio::AudioComponent* audioOf(eng::Node* holder) {
    if (!holder) return nullptr;
    return dynamic_cast<eng::studio::AudioComponent*>(holder->getComponent(eng::studio::AudioComponent::NAME));
}

}  // namespace

StudioLayer* StudioLayer::create(const std::string& file) { return eng::create<StudioLayer>(file); }

// create has already loaded the file at the visible size; the second load swaps that tree for one
// at the file's own size.
StudioLayer* StudioLayer::createNoLayout(const std::string& file) {
    StudioLayer* layer = create(file);
    if (layer) layer->initWithFileNoLayout(file);
    return layer;
}

bool StudioLayer::init() {
    if (!eng::Layer::init()) return false;
    // The registry's factory makes a layer with no file: nothing to load.
    if (!fileName.empty()) initWithFile(fileName);
    return true;
}

void StudioLayer::initWithFile(const std::string& file) { loadTree(file, true); }

void StudioLayer::initWithFileNoLayout(const std::string& file) { loadTree(file, false); }

void StudioLayer::loadTree(const std::string& file, bool layoutToVisibleSize) {
    fileName = file;
    timeline.reset();
    if (rootNode) {
        rootNode->removeFromParent();
        rootNode.reset();
    }
    eng::studio::SceneReader::clearTimelineCache();
    rootNode.reset(eng::studio::SceneReader::createNode(file));
    // A failed load leaves neither tree nor timeline, and playAction then does nothing.
    if (!rootNode) return;
    if (layoutToVisibleSize) {
        // The size has to be set before doLayout, which arranges the children within it.
        rootNode->setContentSize(eng::Director::getInstance()->getVisibleSize());
        eng::studio::doLayout(rootNode.get());
    } else {
        setContentSize(rootNode->getContentSize());
    }
    addChild(rootNode.get());
    timeline.reset(eng::studio::SceneReader::createTimeline(file));
    if (!timeline) return;
    rootNode->runAction(timeline.get());
    // Holds the first frame until playAction picks an animation.
    timeline->gotoFrameAndPause(0);
}

eng::Node* StudioLayer::getNodeByName(const std::string& name) { return findPreOrder(this, name); }

// A node can really be at (0, 0), so that result alone does not prove the name is missing.
eng::Vec2 StudioLayer::getPosinWord(const std::string& name) {
    eng::Node* node = getNodeByName(name);
    return node ? node->convertToWorldSpaceAR(eng::Vec2::ZERO) : eng::Vec2::ZERO;
}

void StudioLayer::playAction(const std::string& name, std::function<void()> callback, bool loop) {
    if (!timeline) return;
    if (callback) {
        actionEndCallback = std::move(callback);
        timeline->setLastFrameCallFunc([this] {
            timeline->clearLastFrameCallFunc();
            // Moved out before it runs, so the callback can call playAction and store a follow-up
            // that is not wiped afterwards.
            std::function<void()> done = std::move(actionEndCallback);
            actionEndCallback = nullptr;
            if (done) done();
        });
    }
    if (!timeline->IsAnimationInfoExists(name)) {
        // The playhead stays where it is: whatever plays goes on, and its end runs the callback.
        eng::log("StudioLayer: no animation \"%s\" in \"%s\"", name.c_str(), fileName.c_str());
        return;
    }
    timeline->play(name, loop);
}

int StudioLayer::playNodeSound(const std::string& name) {
    eng::Node* node = getNodeByName(name);
    eng::studio::AudioComponent* audio = audioOf(node ? node->getChildByName("Audio") : nullptr);
    return audio ? static_cast<int>(audio->playEffect()) : -1;
}

// The steps after the first add up to 0.696 seconds and finish at scale 1. The zero-length first
// step restores scale 1, so a quick second press, which stops the running squash by its tag, does
// not start from a half-squeezed shape.
void StudioLayer::clickAction(eng::Node* node) {
    if (clickActionMode != kClickActionScale || !node) return;
    auto* squash =
        eng::Sequence::create(eng::ScaleTo::create(0.0f, 1.0f), eng::ScaleTo::create(0.156f, 1.0f, 0.8f),
                              eng::ScaleTo::create(0.132f, 0.8f, 1.0f), eng::ScaleTo::create(0.12f, 1.0f, 0.86f),
                              eng::ScaleTo::create(0.108f, 0.88f, 1.0f), eng::ScaleTo::create(0.096f, 1.0f, 0.89f),
                              eng::ScaleTo::create(0.084f, 1.0f, 1.0f));
    node->stopActionByTag(pressActionTag);
    squash->setTag(pressActionTag);
    node->runAction(squash);
}

void StudioLayer::touchBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    if (isChange) return;
    auto* widget = dynamic_cast<eng::ui::Widget*>(sender);
    auto* button = dynamic_cast<eng::ui::Button*>(sender);
    using Type = eng::ui::Widget::TouchEventType;
    if (type == Type::BEGAN) {
        // Other widgets get no squash but still report their release below.
        if (button || dynamic_cast<eng::ui::CheckBox*>(sender)) clickAction(widget);
        return;
    }
    if (type != Type::ENDED) return;
    // The owner may remove this layer (a dialog does) while it handles the click.
    eng::RefPtr<StudioLayer> keepAlive(this);
    // The button is still searched for its audio after clickBtn returns, so it must outlive that
    // call.
    eng::RefPtr<eng::Ref> keepSender(sender);
    clickBtn(widget);
    if (button) {
        if (auto* audio = audioOf(button->findChild("Audio")))
            audio->playEffect();
        else
            eng::AudioEngine::getInstance()->playEffect(generalBtnSound, false, 1.0f, 0.0f, 1.0f);
    }
    if (clickCallback) {
        // A copy, because the handler may assign clickCallback while it is running.
        auto callback = clickCallback;
        callback(widget);
    }
}

// The listeners hold a bare pointer to this layer and must come off before it goes.
// onExitTransitionDidStart does that for rootNode; whoever passes another root has to hand it to
// removeLesner as well.
void StudioLayer::registLisnter(eng::Node* root) {
    if (!root) return;
    forEachWidget(root, [this](eng::ui::Widget* widget) {
        widget->addTouchEventListener(
            [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { touchBtn(sender, type); });
    });
}

void StudioLayer::removeLesner(eng::Node* root) {
    if (!root) return;
    forEachWidget(root, [](eng::ui::Widget* widget) { widget->addTouchEventListener(nullptr); });
}

// Unlocks last, once the listeners are in place. A tree loaded after this point has none until
// registLisnter is called on it.
void StudioLayer::onEnterTransitionDidFinish() {
    eng::Layer::onEnterTransitionDidFinish();
    registLisnter(rootNode.get());
    setIsChange(false);
}

void StudioLayer::onExitTransitionDidStart() {
    // Locks before the listeners come off, so a touch arriving during the exit is ignored.
    setIsChange(true);
    removeLesner(rootNode.get());
    eng::Layer::onExitTransitionDidStart();
}
