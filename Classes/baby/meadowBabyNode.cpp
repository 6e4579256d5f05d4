/*
 * Shows the baby as a skeleton armature and keeps its animation, its voice and its return to
 * idling in step. An action is turned into an animation name that depends on the baby's age, then
 * the voice is chosen by that name and the animation faded in. One-shot actions listen for
 * completion and schedule the idle loop afterwards; repeated ones run until something replaces
 * them. The voice loop and the return to idle are tagged actions on this node, so each can be
 * stopped without touching the other.
 */
#include "baby/meadowBabyNode.h"

#include <algorithm>

#include "baby/meadowBabyCareLogic.h"
#include "common/SoundPlayer.h"
#include "common/component/ZRComponent.h"

namespace {

struct Voice {
    const char* sound;
    // Seconds from one start of the sound to the next when it is repeated, not a pause after its
    // end.
    float interval;
};

// The voice of an animation, or null for an animation that has none.
const Voice* voiceOf(const std::string& animation) {
    static const Voice laugh{"sound/baby/laugh.mp3", 4.5f}, smile{"sound/baby/smile.mp3", 4.5f},
        asleep{"sound/baby/falling_asleep.mp3", 4.5f}, cry{"sound/baby/babyCry.mp3", 4.5f},
        heng{"sound/baby/heng.mp3", 6.0f};
    static const std::vector<std::pair<std::vector<std::string>, const Voice*>> table = {
        {{"default0", "growup", "swimming_s", "swimming_old", "eat_milk_satisfaction_old", "eat_milk_satisfaction_s"},
         &laugh},
        {{"default1_old", "default1_s", "doctor_happy", "shawer_old", "shawer_s", "包浴巾"}, &smile},
        {{"doze_old", "doze_s"}, &asleep},
        {{"hungry_s", "wc_cry_old", "wc_cry_s", "doctor_sweat"}, &cry},
        {{"default_wink_old", "default_wink_s"}, &heng},
    };
    // The match is on the full name with its age suffix, so an animation added for one age stays
    // silent until it is listed here.
    for (const auto& [names, voice] : table)
        if (meadowBabyNode::isInVector(animation, names)) return voice;
    return nullptr;
}

}  // namespace

meadowBabyNode* meadowBabyNode::create() { return create("unicorn_girl"); }

meadowBabyNode* meadowBabyNode::create(const std::string& name) { return eng::create<meadowBabyNode>(name); }

bool meadowBabyNode::init(const std::string& name) {
    if (!eng::Node::init()) return false;
    setAnimationNames();
    quiltVisible = false;
    completeCallback = 0;
    armatureName = name;
    eng::SkeletonFactory* factory = eng::SkeletonFactory::getInstance();
    const std::string folder = "acg/" + name + "/" + name;
    // Skeleton and atlas are kept by the factory under the armature's name, so a second baby of
    // the same name loads no files.
    if (!factory->getSkeletonData(name)) factory->loadSkeletonData(folder + "_ske.json", name, 1.0f);
    if (!factory->getTextureAtlasData(name)) factory->loadTextureAtlasData(folder + "_tex.json", name, 1.0f);
    display = factory->buildArmatureDisplay("Armature", name, name, name);
    if (display) {
        addChild(display);
        display->setScale(armatureScale);
    } else {
        eng::log("meadowBabyNode: no armature \"Armature\" in \"%s\"; the baby shows nothing", name.c_str());
    }
    hideClothes();
    // A missing armature does not fail the node: the methods that use the display check it first,
    // and voices still play.
    return true;
}

// The listener captures this, so it has to go before the node does.
meadowBabyNode::~meadowBabyNode() { dropCompletion(); }

void meadowBabyNode::setAnimationNames() {
    // The grown-up baby has its own look for the actions that come in two ages.
    const bool old = meadowBabyCareLogic::getInstance()->isGrowUp();
    auto aged = [old](const std::string& stem) { return stem + (old ? "_old" : "_s"); };
    // Starts every action as blank, which is how nameOf recognises one without an animation.
    animationNames.assign(kBabyActionCount, "");
    // Gives "swimming_old" for a grown-up baby and "swimming_s" otherwise.
    animationNames[kBabySwim] = aged("swimming");
    animationNames[kBabyEatSatisfied] = aged("eat_milk_satisfaction");
    animationNames[kBabyHappy] = aged("default1");
    animationNames[kBabyShower] = aged("shawer");
    animationNames[kBabyDoze] = aged("doze");
    animationNames[kBabyCry] = aged("wc_cry");
    animationNames[kBabyIdle] = aged("default_wink");
    animationNames[kBabyHungry] = "hungry_s";
    animationNames[kBabyDoctorHappy] = "doctor_happy";
    animationNames[kBabyDoctorSweat] = "doctor_sweat";
    animationNames[kBabyWrapTowel] = "包浴巾";
    animationNames[kBabyLaugh] = "default0";
    animationNames[kBabyGrowUp] = "growup";
}

const std::string* meadowBabyNode::nameOf(BABYACTION action, const char* caller) const {
    const int index = static_cast<int>(action);
    if (index < 0 || index >= static_cast<int>(animationNames.size()) || animationNames[index].empty()) {
        eng::log("meadowBabyNode: %s of action %d, which has no animation; ignored", caller, index);
        return nullptr;
    }
    // Points into animationNames, so it must not be kept across a call of setAnimationNames, which
    // refills the list.
    return &animationNames[index];
}

void meadowBabyNode::playSound(const std::string& name, int times) {
    // Stopped before the lookup, so an animation without a voice also silences the loop of the one
    // before.
    stopActionByTag(voiceActionTag);
    const Voice* voice = voiceOf(name);
    if (!voice) return;
    const std::string file = voice->sound;
    // Exactly one play speaks once; any other number, including the 0 of playRepeat, loops until
    // the tag is stopped.
    if (times == 1) {
        SingleInstance<SoundPlayer>::getInstance()->playEffect(file);
        return;
    }
    auto* speak = eng::CallFunc::create([file] { SingleInstance<SoundPlayer>::getInstance()->playEffect(file); });
    auto* voiceLoop = eng::RepeatForever::create(eng::Sequence::create(speak, eng::DelayTime::create(voice->interval)));
    voiceLoop->setTag(voiceActionTag);
    runAction(voiceLoop);
}

void meadowBabyNode::playAction(const std::string& name, int times) {
    playSound(name, times);
    stopActionByTag(backToIdleTag);
    // Clears the listener of the previous action, so its end cannot send the new one back to idle.
    dropCompletion();
    if (display) display->getAnimation()->fadeIn(name, fadeInTime, times);
}

void meadowBabyNode::play(BABYACTION action) {
    const std::string* name = nameOf(action, "play");
    if (!name) return;
    playAction(*name, 1);
    // Must follow playAction, which drops whatever listener is set.
    listenForCompletion();
}

void meadowBabyNode::playRepeat(BABYACTION action) {
    // Zero plays means an endless loop, so no completion is awaited.
    if (const std::string* name = nameOf(action, "playRepeat")) playAction(*name, 0);
}

void meadowBabyNode::defaultAction() { playRepeat(kBabyIdle); }

void meadowBabyNode::playImmediately(BABYACTION action, int times) {
    const std::string* name = nameOf(action, "playImmediately");
    if (!name) return;
    playSound(*name, times);
    // Switches without the fade and, unlike playAction, leaves a scheduled return to idle and the
    // completion listener in place.
    if (display) display->getAnimation()->play(*name, times);
}

void meadowBabyNode::growUp() {
    // The names depend on the stored growth flag, so setGrowUp(true) has to come before this call
    // for the older look to be chosen.
    setAnimationNames();
    playAction("growup", 1);
    listenForCompletion();
    // The node reaches its full scale 2.6 seconds after the call, alongside the animation.
    runAction(eng::Sequence::create(eng::DelayTime::create(0.6f), eng::ScaleTo::create(2.0f, 1.0f)));
}

void meadowBabyNode::listenForCompletion() {
    if (!display) return;
    completeCallback = display->addEventListener(eng::SkeletonEvent::COMPLETE, [this](const eng::SkeletonEvent&) {
        // One completion is enough; the idle loop that follows is started without a listener.
        dropCompletion();
        backToIdleLater();
    });
}

void meadowBabyNode::dropCompletion() {
    if (display && completeCallback) display->removeEventListener(completeCallback);
    // Zero stands for no listener, so calling this repeatedly does no harm.
    completeCallback = 0;
}

void meadowBabyNode::backToIdleLater() {
    // Keeps at most one return to idle waiting.
    stopActionByTag(backToIdleTag);
    auto* later =
        eng::Sequence::create(eng::DelayTime::create(idleDelay), eng::CallFunc::create([this] { defaultAction(); }));
    later->setTag(backToIdleTag);
    runAction(later);
}

void meadowBabyNode::setEyeEnable(bool enabled) {
    for (eng::Node* eye : eyes)
        if (eye)
            if (eng::Component* component = eye->getComponent(eyesComponent)) component->setEnabled(enabled);
}

bool meadowBabyNode::isInVector(const std::string& s, const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

void meadowBabyNode::onExitTransitionDidStart() {
    // Stops the voice loop as the screen starts to leave, so the baby does not speak again over
    // the next one.
    stopActionByTag(voiceActionTag);
    eng::Node::onExitTransitionDidStart();
}

void meadowBabyNode::onExit() {
    dropCompletion();
    eng::Node::onExit();
}
