/*
 * Runs an endless waiting animation over a studio scene. init() fills the two pools, loads the
 * atlas and the scene, then starts two repeating actions, one for stars and one for monsters. Each
 * monster jump takes a place and a picture out of the pools and returns both in its last step, so
 * no two jumping monsters share either. Stars are independent sprites that remove themselves.
 */
#include "cross/CrossLoadingLayer.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/KeyBackEvent.h"
#include "common/StudioLayer.h"
#include "common/helper/ActionHelper.h"

namespace {

constexpr const char* kSceneFile = "loading_ios/LoadingLayer.csb";
constexpr const char* kAtlas = "loading_ios/loading_ios.plist";
const eng::Vec2 kStarCentreInOptions(320, 700);
constexpr float kStarPeriod = 3;
constexpr float kMonsterPeriod = 0.8f;
constexpr float kMonsterDrop = 170;  // below its place, where a monster waits and returns to

std::string frameName(const char* kind, int number) {
    return std::string("loading_ios/") + kind + std::to_string(number) + ".png";
}

// Null is an ordinary result here: the callers leave out that star or monster and try again on a
// later tick.
eng::SpriteFrame* frameOrLog(const std::string& name) {
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) eng::log("CrossLoadingLayer: no frame \"%s\", skipped", name.c_str());
    return frame;
}

}  // namespace

bool CrossLoadingLayer::init() {
    if (!eng::Layer::init()) return false;
    // At the start all six places and all six pictures, 0 to 5, are free.
    for (int32_t i = 0; i < monsterCount; ++i) {
        freeSlots.push_back(i);
        freePictures.push_back(i);
    }
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    // Loaded once and then shared through the cache, so opening the overlay again does not read
    // the atlas a second time.
    if (!frames->isSpriteFramesWithFileLoaded(kAtlas)) frames->addSpriteFramesWithFile(kAtlas);

    studio = StudioLayer::create(kSceneFile);
    if (!studio) return false;
    addChild(studio);
    for (int i = 0; i < monsterCount; ++i) {
        // Hidden until its first jump. A place without a node stays in the pool, and monsterCall()
        // simply returns when it draws it.
        if (eng::Node* monster = studio->getNodeByName("monster" + std::to_string(i)))
            monster->setVisible(false);
        else
            eng::log("CrossLoadingLayer: no node \"monster%d\", that place stays empty", i);
    }
    eng::Node* options = studio->getNodeByName("optionlayer");
    // Turned into world coordinates because the stars are children of this layer, not of the
    // options node.
    starCentre = options ? options->convertToWorldSpace(kStarCentreInOptions) : kStarCentreInOptions;

    // The call comes before the delay, so the first star is asked for at once and the next ones
    // every 3 seconds.
    runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::CallFunc::create([this] { starCall(); }), eng::DelayTime::create(kStarPeriod))));
    runAction(eng::RepeatForever::create(eng::Sequence::create(eng::CallFunc::create([this] { monsterCall(); }),
                                                               eng::DelayTime::create(kMonsterPeriod))));
    fitBackground();
    return true;
}

void CrossLoadingLayer::fitBackground() {
    eng::Node* bg = studio->getNodeByName("bg");
    if (!bg) return;
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Size size = bg->getContentSize();
    // Keeps the divisions below from dividing by zero.
    if (size.width <= 0 || size.height <= 0) return;
    // The background is only ever enlarged: one 1000 high on a 1200 high screen gets scale 1.2,
    // and one already larger than the screen keeps its scale.
    if (visible.height > size.height) bg->setScale(visible.height / size.height);
    if (visible.width > size.width) bg->setScale(visible.width / size.width);  // the width wins
}

void CrossLoadingLayer::onEnterTransitionDidFinish() {
    eng::Layer::onEnterTransitionDidFinish();
    // While the overlay is up the back key is taken and does nothing.
    KeyBackEvent::getInstance()->addBackEvent([] { return true; }, this);
}

void CrossLoadingLayer::starCall() {
    std::rand();
    // The remainder gives a delay of 0 to 0.9 s, so 47 waits 0.7 s. That is shorter than the 3 s
    // period, so stars appear in the order they were asked for.
    const int r = std::rand();
    ActionHelper::delayFunc(static_cast<float>(r % 10) * 0.1f, this, [this] { showStar(); });
}

void CrossLoadingLayer::showStar() {
    // Picks star3, star4 or star5.
    eng::SpriteFrame* frame = frameOrLog(frameName("star", std::rand() % 3 + 3));
    if (!frame) return;
    eng::Sprite* star = eng::Sprite::createWithSpriteFrame(frame);
    // Spreads the stars from 300 left to 299 right of the centre, and dy from 35 below to 34
    // above.
    const float dx = static_cast<float>(std::rand() % 600 - 300);
    const float dy = static_cast<float>(std::rand() % 70 - 35);
    star->setPosition(starCentre + eng::Vec2(dx, dy));
    addChild(star);
    const float t = static_cast<float>(std::rand() % 10) * 0.1f + 6;
    const float turn = static_cast<float>(std::rand() % 360 - 180);
    star->setRotation(static_cast<float>(std::rand() % 360 - 180));
    const float shrink = static_cast<float>(std::rand() % 20) * 0.01f;
    // Fading, turning and shrinking share the time t, 6 to 6.9 s, so they end together and the
    // star is removed once it is invisible.
    star->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::FadeOut::create(t), eng::RotateBy::create(t, turn), eng::ScaleTo::create(t, shrink)),
        eng::RemoveSelf::create()));
}

void CrossLoadingLayer::monsterCall() {
    // Also guards the remainders below, which would divide by zero on an empty pool.
    if (freeSlots.empty() || freePictures.empty()) return;
    const int a = std::rand();
    const int b = std::rand();
    const int32_t place = freeSlots[static_cast<size_t>(a) % freeSlots.size()];
    auto* monster = dynamic_cast<eng::Sprite*>(studio->getNodeByName("monster" + std::to_string(place)));
    // The checks up to the frame lookup return before anything leaves the pools, so a failed try
    // loses no place and no picture.
    if (!monster || monster->getActionByTag(jumpTag)) return;
    // An index into the pool, not a picture number: with 0, 2 and 5 free, a draw of 7 gives index
    // 1 and so picture 2.
    const size_t pictureAt = static_cast<size_t>(b) % freePictures.size();
    const int32_t picture = freePictures[pictureAt];
    eng::SpriteFrame* frame = frameOrLog(frameName("monster", picture));
    if (!frame) return;
    freeSlots.erase(std::find(freeSlots.begin(), freeSlots.end(), place));
    freePictures.erase(freePictures.begin() + static_cast<std::ptrdiff_t>(pictureAt));

    // Must be read before the monster is moved. It is the true home because each jump ends by
    // placing the monster back there.
    const eng::Vec2 home = monster->getPosition();
    const eng::Vec2 below(home.x, home.y - kMonsterDrop);
    monster->setVisible(true);
    monster->setPosition(below);
    monster->setSpriteFrame(frame);
    const int c = std::rand();
    // Up in 0.4 s to 60 to 65 below home, a rest of 0.5 s, then down and smaller in 0.6 s. The
    // pools are refilled last, after the monster is hidden and back home, so after 1.5 s the place
    // can be drawn again.
    auto* jump = eng::Sequence::create(
        eng::JumpTo::create(0.4f, {home.x, home.y - 65 + static_cast<float>(c % 6)}, 70, 1),
        eng::DelayTime::create(0.5f),
        eng::Spawn::create(eng::EaseExponentialIn::create(eng::MoveTo::create(0.6f, below)),
                           eng::EaseExponentialIn::create(eng::ScaleTo::create(0.6f, 0.85f))),
        eng::Hide::create(), eng::Place::create(home), eng::CallFunc::create([this, place, picture] {
            freeSlots.push_back(place);
            freePictures.push_back(picture);
        }));
    // The tag is what the test at the top of this method looks for.
    jump->setTag(jumpTag);
    monster->runAction(jump);

    const float s = place == 1 || place == 4 ? 0.87f : 1.0f;
    // Needed for each jump, since the last one left the monster at scale 0.85.
    monster->setScale(s);
    // The first step keeps the scale during the 0.4 s leap; then height and width are squeezed in
    // turn, less each time. At place 1 the height first drops to 0.9 x 0.87 = 0.783.
    monster->runAction(
        eng::Sequence::create(eng::ScaleTo::create(0.4f, s), eng::ScaleTo::create(0.13f, s, 0.9f * s),
                              eng::ScaleTo::create(0.11f, 0.92f * s, s), eng::ScaleTo::create(0.10f, s, 0.96f * s),
                              eng::ScaleTo::create(0.09f, 0.98f * s, s), eng::ScaleTo::create(0.08f, s, 0.99f * s),
                              eng::ScaleTo::create(0.07f, 0.99f * s, s)));
}
