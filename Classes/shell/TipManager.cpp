/*
 * Plays sounds through the shared SoundPlayer, and for two of the effects also animates sprites on
 * the running scene. Both pop-ups get their sprites from placeOnScene and give up when it returns
 * null, as it does with no scene running. Every choice, angle and distance is rolled afresh with
 * std::rand, so repeated calls differ.
 */
#include "shell/TipManager.h"

#include <cmath>
#include <cstdlib>

#include "common/SoundPlayer.h"
#include "common/helper/NodalHelper.h"
#include "eng.h"

namespace {

const char* const praiseSounds[] = {"sound/nice/fatanstic.mp3", "sound/nice/good.mp3", "sound/nice/great.mp3",
                                    "sound/nice/Nice.mp3", "sound/nice/welldone.mp3"};
const char* const burstPictures[] = {"png/tips/star1.png", "png/tips/heart1.png", "png/tips/heart2.png"};
const char* const burstSound = "sound/win.mp3";

struct PraiseWord {
    const char* picture;
    float scale;
    const char* sound;
};
// jumpTips draws the five rows with equal odds, so the great.png picture comes up three times in
// five.
const PraiseWord praiseWords[] = {
    {"png/tips/good.png", 0.25f, "sound/voice_over/good.mp3"},
    {"png/tips/nice.png", 0.65f, "sound/voice_over/Nice.mp3"},
    {"png/tips/great.png", 0.25f, "sound/voice_over/great.mp3"},
    {"png/tips/great.png", 0.25f, "sound/voice_over/well done.mp3"},
    {"png/tips/great.png", 0.25f, "sound/voice_over/great.mp3"},
};

// Radians in steps of 0.02, from 0 to 2 * 313 * 0.01 = 6.26, just short of a full turn.
float randomAngle() { return 2 * static_cast<float>(std::rand() % 314) * 0.01f; }

// A sprite of the picture on the running scene, at the world point (the scene's middle for (0, 0)).
eng::Sprite* placeOnScene(const char* picture, const eng::Vec2& position) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    eng::Sprite* sprite = eng::Sprite::create(picture);
    // A picture that gives no sprite is replaced by an empty one, so the caller's animation still
    // runs its course.
    if (!sprite) sprite = eng::Sprite::create();
    if (!sprite) return nullptr;
    scene->addChild(sprite);
    const eng::Size size = scene->getContentSize();
    // Zero stands for "no position given", so the world origin itself cannot be asked for; a 960 x
    // 640 scene gives (480, 320).
    sprite->setPosition(position == eng::Vec2::ZERO ? eng::Vec2(size.width / 2, size.height / 2)
                                                    : NodalHelper::getNodePosLocation(sprite, position));
    return sprite;
}

}  // namespace

const char* TipManager::praiseSound(int choice) {
    if (choice < 0 || choice >= static_cast<int>(sizeof praiseSounds / sizeof praiseSounds[0])) return nullptr;
    return praiseSounds[choice];
}

void TipManager::playEffect() {
    // Rolls 0 to 5 against five sounds: a 5 falls past the table, gets null and plays nothing.
    const char* sound = praiseSound(std::rand() % praiseChoices);
    if (sound) SingleInstance<SoundPlayer>::getInstance()->playEffect(sound);
}

void TipManager::startAction(int type, eng::Vec2 position) {
    if (type < 0 || type > 2) return;
    SingleInstance<SoundPlayer>::getInstance()->playEffect(burstSound);
    for (int i = 0; i < burstSize; ++i) {
        eng::Sprite* sprite = placeOnScene(burstPictures[type], position);
        if (!sprite) return;
        const float angle = randomAngle();
        eng::FiniteTimeAction* flight = nullptr;
        // These sprites fly 160 to 309 points in half a second, then drift and fade, 1.5 s in all.
        if (i < nearBurst) {
            const float distance = static_cast<float>(std::rand() % 150 + 160);
            const eng::Vec2 out(std::sin(angle) * distance, std::cos(angle) * distance);
            auto* spread = eng::Spawn::create(eng::MoveBy::create(0.5f, out), eng::ScaleTo::create(0.5f, 0.7f),
                                              eng::RotateBy::create(0.5f, static_cast<float>(std::rand() % 360)));
            // Each axis rolls its own 0 to 0.9 of the first flight, so the drift can bend: after
            // 200 points, a 9 adds 180.
            const float driftX = out.x * 0.1f * static_cast<float>(std::rand() % 10);
            const float driftY = out.y * 0.1f * static_cast<float>(std::rand() % 10);
            auto* drift =
                eng::Spawn::create(eng::MoveBy::create(0.5f, {driftX, driftY}), eng::ScaleTo::create(0.5f, 0.6f));
            flight = eng::Sequence::create(spread, drift, eng::FadeOut::create(0.5f));
        } else {
            const float distance = static_cast<float>(std::rand() % 150 + 600);
            const eng::Vec2 out(std::sin(angle) * distance, std::cos(angle) * distance);
            auto* spread = eng::Spawn::create(eng::MoveBy::create(2.0f, out),
                                              eng::RotateBy::create(2.0f, static_cast<float>(std::rand() % 760)),
                                              eng::ScaleTo::create(2.0f, 0.7f));
            flight = eng::Sequence::create(spread, eng::FadeOut::create(0.6f));
        }
        sprite->runAction(flight);  // faded, it stays on the scene
    }
}

void TipManager::jumpTips(int, eng::Vec2 position) {
    const PraiseWord& word = praiseWords[(std::rand() % 1000) % 5];
    const float angle = randomAngle();
    const float x = std::sin(angle) * static_cast<float>(std::rand() % 150);
    // Downward throws are cut to 0, so the word lands level with its start or up to 399 points
    // above it.
    const float y = std::max(0.0f, std::cos(angle) * static_cast<float>(std::rand() % 300 + 100));
    eng::Sprite* sprite = placeOnScene(word.picture, position);
    if (!sprite) return;
    sprite->setScale(0);
    SingleInstance<SoundPlayer>::getInstance()->playEffect(word.sound);
    auto* grow =
        eng::Sequence::create(eng::ScaleTo::create(0.5f, word.scale + 0.1f), eng::ScaleTo::create(0.15f, word.scale));
    auto* jump = eng::Spawn::create(eng::JumpBy::create(0.5f, {x, y}, 100, 1), eng::RotateBy::create(0.6f, 360));
    // Growing takes 0.65 s and outlasts the 0.6 s jump and turn; with the wait and the fade the
    // word is removed after 2.65 s.
    sprite->runAction(eng::Sequence::create(eng::Spawn::create(grow, jump), eng::DelayTime::create(1.5f),
                                            eng::FadeOut::create(0.5f), eng::RemoveSelf::create()));
}
