/*
 * Builds a skeletal animation from data the factory keeps under one name, and offers static
 * helpers that put it into the running scene and play it once. The helpers differ in place, sound
 * and timing: at a node's middle with a particle effect, in the top-left corner, or in that corner
 * after a short delay and without sound.
 */
#include "kit/ShowLineNode.h"

#include "common/SoundPlayer.h"

ShowLineNode* ShowLineNode::create() { return eng::create<ShowLineNode>(); }

bool ShowLineNode::init() {
    if (!Node::init()) return false;
    eng::SkeletonFactory* factory = eng::SkeletonFactory::getInstance();
    // The factory is shared, so the skeleton and its atlas are loaded only when it has no data
    // under this name yet; later nodes reuse them.
    if (!factory->getSkeletonData(DATA_NAME)) factory->loadSkeletonData("acg/1/1_ske.json", DATA_NAME, 1.0f);
    if (!factory->getTextureAtlasData(DATA_NAME)) factory->loadTextureAtlasData("acg/1/1_tex.json", DATA_NAME, 1.0f);
    armature_ = factory->buildArmatureDisplay("Armature", DATA_NAME, DATA_NAME, DATA_NAME);
    // Without an armature the node is still created, and play() and stop() then do nothing.
    if (armature_) {
        armature_->setScale(0.5f);
        addChild(armature_);
    }
    return true;
}

void ShowLineNode::play(int times) {
    if (armature_) armature_->getAnimation()->play(ANIMATION, times);
}

void ShowLineNode::stop() {
    if (armature_) armature_->getAnimation()->stop();
}

// Measured from the bottom: with a visible height of 768 the point is (150, 618).
eng::Vec2 ShowLineNode::topLeft() { return {150, eng::Director::getInstance()->getVisibleSize().height - 150}; }

void ShowLineNode::addOnece(eng::Node* node) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene && node) {
        const eng::Size size = node->getContentSize();
        // The middle of the node in world space, since the effects become children of the scene
        // and not of the node.
        const eng::Vec2 at = node->convertToWorldSpace({size.width / 2, size.height / 2});
        if (ShowLineNode* lines = create()) {
            lines->setPosition(at);
            scene->addChild(lines, Z_ORDER);
            lines->play(1);
        }
        if (eng::ParticleSystem* stars = eng::ParticleSystemQuad::create("particles/showStar.plist")) {
            stars->setPosition(at);
            scene->addChild(stars);
        }
    }
    // Outside the check above, so the sound plays even without a running scene or a node.
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/ding.mp3");
}

void ShowLineNode::addInTopLeft() {
    if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene()) {
        if (ShowLineNode* lines = create()) {
            lines->setPosition(topLeft());
            scene->addChild(lines, Z_ORDER);
            lines->play(1);
        }
    }
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/ding1.mp3");
}

void ShowLineNode::addOneceInTopLeft() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return;
    // The delay runs as an action of the scene, which comes back as target. The callback therefore
    // needs no stored scene pointer, and the lines go to the scene that was running at the call,
    // even if another has taken over since.
    scene->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::CallFuncN::create([](eng::Node* target) {
                                               if (ShowLineNode* lines = create()) {
                                                   lines->setPosition(topLeft());
                                                   target->addChild(lines, Z_ORDER);
                                                   lines->play(1);
                                               }
                                           })));
}
