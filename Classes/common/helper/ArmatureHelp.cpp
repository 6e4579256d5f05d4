/*
 * Plays randomly chosen animations at a fixed interval and replaces bone pictures with those of
 * another folder. Both randAnimation overloads pass their own way of playing a name to one shared
 * loop, which checks the input and runs as a tagged action on the node. changeSpriteFrame asks
 * getSpriteFrame for each bone picture, and that lookup uses only what the caches already hold, so
 * the folder's pictures must be loaded first.
 */
#include "common/helper/ArmatureHelp.h"

#include <cstdlib>
#include <functional>

namespace {

// Stops the node's random loop and starts a new one that calls `play` with a random name each period.
void runRandomLoop(eng::Node* node, const std::vector<std::string>& names, float period,
                   std::function<void(const std::string&)> play) {
    if (!node) return;
    if (names.empty()) {
        eng::log("ArmatureHelp: no animation names to pick from");
        return;
    }
    // Written as a negation so that NaN is rejected too; `period <= 0` would let it through.
    if (!(period > 0)) {
        eng::log("ArmatureHelp: a period of %g would repeat without end", period);
        return;
    }
    // Done after the checks, so a rejected call leaves the earlier loop running.
    node->stopActionByTag(ArmatureHelp::RAND_ACTION_TAG);
    // The pick precedes the delay, so the first animation starts without waiting a period. The
    // names are copied into the closure, so the caller's list need not outlive this call. The same
    // name may come up twice in a row.
    auto pick = eng::CallFunc::create([names, play] { play(names[std::rand() % names.size()]); });
    eng::Action* loop = eng::RepeatForever::create(eng::Sequence::create(pick, eng::DelayTime::create(period)));
    loop->setTag(ArmatureHelp::RAND_ACTION_TAG);
    node->runAction(loop);
}

}  // namespace

void ArmatureHelp::randAnimation(eng::EditorArmature* armature, const std::vector<std::string>& names, float period) {
    runRandomLoop(armature, names, period,
                  [armature](const std::string& name) { armature->getAnimation()->play(name, -1, 0); });
}

void ArmatureHelp::randAnimation(eng::SkeletonTrackNode* skeleton, const std::vector<std::string>& names,
                                 float period) {
    runRandomLoop(skeleton, names, period,
                  [skeleton](const std::string& name) { skeleton->addAnimation(0, name, false, 0); });
}

eng::SpriteFrame* ArmatureHelp::getSpriteFrame(const std::string& name, const std::string& folder) {
    const std::string path = folder + "/" + name + ".png";
    if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(path)) return frame;
    if (eng::Texture2D* texture = eng::TextureCache::getInstance()->getTextureForKey(path))
        return eng::Sprite::createWithTexture(texture)->getSpriteFrame();
    // Leading directories are dropped one at a time: "a/b/c" in folder "f" tries f/a/b/c.png, then
    // f/b/c.png, then f/c.png.
    const size_t slash = name.find('/');
    if (slash != std::string::npos) return getSpriteFrame(name.substr(slash + 1), folder);
    return nullptr;
}

void ArmatureHelp::changeSpriteFrame(eng::EditorArmature* armature, const std::string& folder) {
    if (!armature) return;
    for (eng::EditorBone* bone : armature->getBones()) {
        const std::vector<eng::EditorBoneDisplay>& displays = bone->getDisplays();
        for (size_t i = 0; i < displays.size(); ++i) {
            eng::Sprite* sprite = bone->getDisplaySprite(static_cast<int>(i));
            if (!sprite) continue;
            const std::string& picture = displays[i].pictureName;
            // "arm/hand.png" becomes "arm/hand"; a name without a dot is used whole, because
            // substr accepts npos as its length.
            eng::SpriteFrame* frame = getSpriteFrame(picture.substr(0, picture.find('.')), folder);
            // The frame of a sprite without a picture serves as the blank, so the display is not
            // handed a null frame.
            sprite->setSpriteFrame(frame ? frame : eng::Sprite::create()->getSpriteFrame());
        }
    }
}
