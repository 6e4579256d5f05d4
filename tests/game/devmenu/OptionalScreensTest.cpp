// The framework's optional layers and utilities, opened through the harness: the touch-catching
// overlay, the idle timer, the scene shortcuts, string splitting, background textures, the newer
// engine's one-shot sound and the circular progress bar.
#include "ScreenTest.h"
#include "common/AudioPlay.h"
#include "common/CicleLoadingBar.h"
#include "common/EventLayer.h"
#include "common/EventPromotLayer.h"
#include "common/FrameWorkHelper.h"
#include "common/GameControl.h"
#include "common/InitBgImage.h"

namespace h = eng::harness;
using eng::Vec2;

namespace {

using OptionalScreensTest = ScreenTest;

// A button is laid under the overlay as a witness: whether it hears a tap shows whether the
// overlay swallowed it, while the list of tags shows whether the overlay itself reacted.
TEST_F(OptionalScreensTest, TheOverlayTakesTouchesInsideItsRectangleAndCallsBackWithItsTag) {
    EventLayer* overlay = EventLayer::create();
    EXPECT_EQ(overlay->getOpacity(), 125);
    EXPECT_EQ(overlay->getColor(), eng::Color3B::BLACK);
    overlay->setContentSize({200, 100});
    // The overlay covers x 100 to 300 and y 100 to 200, so the taps at 150,150 fall inside it and
    // those at 350,150 outside.
    overlay->setPosition(100, 100);
    overlay->setTag(42);
    std::vector<int> heard;
    overlay->setTouchCallback([&](EventLayer*, int tag, eng::Touch*) { heard.push_back(tag); });
    screen->addChild(overlay);
    h::frames(1);
    // Checked after the layer has entered the scene; the end of the test checks that leaving takes
    // the listener away again.
    ASSERT_TRUE(overlay->hasListener());

    bool below = false;
    eng::ui::Button* under = eng::ui::Button::create(test_pictures::writePicture("b.png", 40, 40));
    under->setPosition(150, 150);
    under->setTouchEnabled(true);
    under->addClickEventListener([&](eng::Ref*) { below = true; });
    // The order -1 puts the button behind the overlay, which therefore gets the touch first.
    screen->addChild(under, -1);
    h::tap(Vec2{150, 150});
    EXPECT_EQ(heard, (std::vector<int>{42}));
    EXPECT_FALSE(below) << "swallowed";
    h::tap(Vec2{350, 150});
    EXPECT_EQ(heard.size(), 1u) << "outside its rectangle";
    // Without swallowing, both hear the same tap: the button sets its flag and the overlay adds a
    // second tag.
    overlay->setSwallowTouche(false);
    h::tap(Vec2{150, 150});
    EXPECT_TRUE(below);
    // Disabled, the overlay adds nothing, so the count stays at two: the swallowed tap and the one
    // that passed through.
    overlay->setTouchEnable(false);
    h::tap(Vec2{150, 150});
    EXPECT_EQ(heard.size(), 2u);
    // Leaving the scene could free the overlay; this reference keeps it alive so that its listener
    // can still be asked about.
    eng::RefPtr<EventLayer> held(overlay);
    screen->removeChild(overlay);
    EXPECT_FALSE(overlay->hasListener());
}

TEST_F(OptionalScreensTest, OnlyTheNewestIdleLayerFiresAfterEachQuietPeriodAndTouchesPassThrough) {
    EventPromotLayer* first = EventPromotLayer::create();
    EventPromotLayer* second = EventPromotLayer::create();
    EXPECT_EQ(first->getOpacity(), 0);
    EXPECT_EQ(first->getTime(), 5.0f);
    std::vector<std::string> fired;
    first->setCallbakc([&] { fired.push_back("first"); });
    // The 2 set next is the period in force. Whatever the -1 does, it must not keep the layer from
    // firing at 2 s.
    second->setTime(-1);
    second->setTime(2);
    second->setCallbakc([&] { fired.push_back("old"); });
    // A second callback on the same layer takes the place of the first: the shared table stays at
    // two entries after three calls, and "old" is never heard.
    second->setCallbakc([&] { fired.push_back("second"); });
    EXPECT_EQ(EventPromotLayer::callBacks.size(), 2u) << "one entry a layer";
    screen->addChild(first);
    screen->addChild(second);
    h::frames(1);

    int taps = 0;
    eng::ui::Button* under = eng::ui::Button::create(test_pictures::writePicture("u.png", 60, 60));
    under->setPosition(480, 320);
    under->setTouchEnabled(true);
    under->addClickEventListener([&](eng::Ref*) { ++taps; });
    screen->addChild(under, -1);

    // Just past the second layer's 2 s. The first layer's default of 5 s is not up, and it would
    // stay silent anyway while a newer layer is registered.
    h::advance(2.05);
    EXPECT_EQ(fired, (std::vector<std::string>{"second"}));
    // The tap comes about 1.55 s into the new period. Had it not restarted the count, the layer
    // would fire within the following 1.9 s, as 1.55 + 1.9 is well over 2. With the restart, 1.9 s
    // is too short and the further 0.2 s brings the second call.
    h::advance(1.5);
    h::tap(Vec2{480, 320});  // restarts the quiet period
    EXPECT_EQ(taps, 1) << "touches pass through";
    h::advance(1.9);
    EXPECT_EQ(fired.size(), 1u);
    h::advance(0.2);
    EXPECT_EQ(fired.size(), 2u);

    screen->removeChild(second);  // leaving unregisters it: the first is the newest now
    EXPECT_EQ(EventPromotLayer::callBacks.size(), 1u);
    // Covers the first layer's whole 5 s period, counted from the moment it became the newest.
    h::advance(5.05);
    EXPECT_EQ(fired.back(), "first");
    {
        // The entry is made by setting the callback, not by entering a scene, so it has to be
        // removed when the layer is destroyed as well as when it leaves. The braces drop this
        // reference before the frame that empties the autorelease pool.
        eng::RefPtr<EventPromotLayer> never(EventPromotLayer::create());
        never->setCallbakc([] {});
        EXPECT_EQ(EventPromotLayer::callBacks.size(), 2u);
    }
    h::frames(1);  // its autorelease ends with the frame
    EXPECT_EQ(EventPromotLayer::callBacks.size(), 1u) << "a layer that goes without entering leaves no entry";
}

// Scene changes show after a frame, so a frame is run before the running scene is compared; adding
// or removing a layer acts at once and is checked straight away.
TEST_F(OptionalScreensTest, TheShortcutsChangeTheSceneStack) {
    eng::Director* director = eng::Director::getInstance();
    GameControl::pushBackScene(eng::Scene::create());
    h::frames(1);
    EXPECT_EQ(h::sceneStack().size(), 2u);
    eng::Layer* layer = eng::Layer::create();
    GameControl::changeLayer(layer);
    h::frames(1);
    EXPECT_EQ(h::sceneStack().size(), 1u) << "back to the root, replaced";
    EXPECT_EQ(layer->getParent(), director->getRunningScene());
    eng::Layer* extra = eng::Layer::create();
    GameControl::pushBackLayer(extra);
    EXPECT_EQ(extra->getParent(), director->getRunningScene());
    // The layer can still be asked for its parent after this, as no frame has passed since it was
    // created and the autorelease pool still holds it.
    GameControl::goToPreLayer(extra);
    EXPECT_EQ(extra->getParent(), nullptr);
    GameControl::pushBackScene(eng::Scene::create());
    h::frames(1);
    // Popping brings back the very scene that changeLayer built, which is why it is compared
    // through the layer's parent.
    GameControl::goToPreScene();
    h::frames(1);
    EXPECT_EQ(director->getRunningScene(), layer->getParent());
    eng::Scene* fresh = eng::Scene::create();
    // No frame runs between this push and the change, so changeScene meets a scene that was pushed
    // but has not been shown. One scene must remain all the same.
    GameControl::pushBackScene(eng::Scene::create());
    GameControl::changeScene(fresh);
    h::frames(1);
    EXPECT_EQ(h::sceneStack().size(), 1u);
    EXPECT_EQ(director->getRunningScene(), fresh);

    h::tearDown();  // without a running scene the layer's scene runs first
    eng::Layer* first = eng::Layer::create();
    GameControl::changeLayer(first);
    h::frames(1);
    EXPECT_EQ(director->getRunningScene(), first->getParent());
}

TEST_F(OptionalScreensTest, TextSplitsAtItsSeparatorsAndBraceFormsGiveTheirList) {
    using List = std::vector<std::string>;
    struct Split {
        const char* text;
        const char* separator;
        List pieces;
    };
    // Nothing is dropped: separators at the start, at the end or side by side give empty pieces,
    // so the four commas of ",a,,b," make five pieces. A longer separator is matched whole, which
    // is why the single dash in "a--b-c" stays.
    const Split splits[] = {
        {"a,b,c", ",", {"a", "b", "c"}},         {",a,,b,", ",", {"", "a", "", "b", ""}},
        {"a--b-c", "--", {"a", "b-c"}},          {"", ",", {""}},
        {"no separator", ";", {"no separator"}}, {"a,b", "", {"a,b"}},  // an empty separator: the whole text
    };
    for (const Split& s : splits) {
        // The list starts with an entry of its own to show that split appends to what it is given
        // and does not clear it.
        List out{"kept"};
        FrameWorkHelper::split(s.text, s.separator, out);
        List expected{"kept"};
        expected.insert(expected.end(), s.pieces.begin(), s.pieces.end());
        EXPECT_EQ(out, expected) << "\"" << s.text << "\" at \"" << s.separator << "\"";
    }
    struct Form {
        const char* text;
        bool ok;
        List pieces;
    };
    // The form runs from the first opening brace to the first closing one, and text outside is
    // ignored, so "x{ab}y}" gives "ab". A closing brace that comes first, a second opening one
    // before the close, a missing brace or nothing between the braces is refused, and the list is
    // then left empty.
    const Form forms[] = {
        {"{1,2,3}", true, {"1", "2", "3"}},
        {"x{ab}y}", true, {"ab"}},
        {"{}", false, {}},
        {"}{1}", false, {}},
        {"{1,{2}", false, {}},
        {"{1,2", false, {}},
        {"1,2", false, {}},
    };
    for (const Form& f : forms) {
        List out;
        EXPECT_EQ(FrameWorkHelper::splitWithForm(f.text, out), f.ok) << f.text;
        EXPECT_EQ(out, f.pieces) << f.text;
    }
}

TEST_F(OptionalScreensTest, ABackgroundIsOpaqueSixteenBitOutOfTheCacheOrTheCachedPicture) {
    const std::string path = test_pictures::writePicture("sky.png", 4, 4, {200, 100, 50, 128});
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    // The cache does not hold this texture, so the reference here is what keeps it alive for the
    // checks.
    eng::RefPtr<eng::Texture2D> own(InitBgImage::crateBgTexNoCache(path));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->getPixelFormat(), eng::Texture2D::PixelFormat::RGB565);
    EXPECT_EQ(cache->getTextureForKey(path), nullptr) << "kept out of the cache";
    // The picture has alpha 128, so a lost alpha channel shows as 255. Red near 200 also shows
    // that the colour was not scaled by alpha, which would have made it about 100.
    const eng::Color4B texel = own->getTexel(1, 1);
    EXPECT_EQ(texel.a, 255) << "no alpha";
    // Five bits give steps of about 255 / 31 = 8 and six bits steps of about 4; the tolerances are
    // one step.
    EXPECT_NEAR(texel.r, 200, 8);  // five bits of red
    EXPECT_NEAR(texel.g, 100, 4);  // six of green
    EXPECT_NEAR(texel.b, 50, 8);
    EXPECT_EQ(InitBgImage::crateBgTexNoCache("no_such_sky.png"), nullptr);

    // Loaded after the sixteen-bit one on purpose of the check below: a pixel format left set for
    // later loads would show up here as RGB565.
    eng::Texture2D* cached = InitBgImage::addBgImage(path);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cache->getTextureForKey(path), cached);
    EXPECT_EQ(cached->getPixelFormat(), eng::Texture2D::PixelFormat::RGBA8888);
}

TEST_F(OptionalScreensTest, AOneShotSoundPlaysOnTheNewerEngineAtFullVolume) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setSearchPaths({files->getWritablePath()});
    // The contents are plain text, not sound. What counts here is that a file of this name can be
    // found.
    files->writeStringToFile("ding", files->getWritablePath() + "ding.mp3");
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    const size_t mark = audio->mark();
    EXPECT_GT(AudioPlay::play("ding.mp3"), 0);
    // A file that is not found still gives a positive id, and its path is recorded as it was
    // passed in.
    EXPECT_GT(AudioPlay::play("sound/nowhere.mp3"), 0);
    const std::vector<eng::SoundRecord> records(audio->getRecord().begin() + static_cast<long>(mark),
                                                audio->getRecord().end());
    ASSERT_EQ(records.size(), 2u);
    for (const eng::SoundRecord& record : records) {
        EXPECT_EQ(record.kind, eng::SoundKind::Audio2d);
        EXPECT_EQ(record.op, eng::SoundOp::Play);
        EXPECT_FALSE(record.loop);
        EXPECT_EQ(record.volume, 1.0f);
    }
    EXPECT_EQ(records[0].path, files->getWritablePath() + "ding.mp3") << "found through the search paths";
    EXPECT_EQ(records[1].path, "sound/nowhere.mp3");
}

TEST_F(OptionalScreensTest, TheCircularBarTurnsByItsShareOfTheRangeAndOnToTheEnd) {
    CicleLoadingBar* bar = CicleLoadingBar::create(test_pictures::writePicture("ring.png", 30, 30), "");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getContentSize(), (eng::Size{30, 30}));
    EXPECT_EQ(bar->getSrcSprite()->getPosition(), (Vec2{15, 15}));
    screen->addChild(bar);
    bar->setStartRote(-90);
    bar->setEndRote(270);
    struct Case {
        float percent, angle;
    };
    // The angle is start + (end - start) * percent / 100, so 50 gives -90 + 360 * 0.5 = 90.
    // Percentages are held to 0 to 100: 150 ends at 270 like 100, and -10 at -90 like 0.
    for (const Case& c : {Case{0, -90}, Case{50, 90}, Case{100, 270}, Case{150, 270}, Case{-10, -90}}) {
        bar->setPercent(c.percent);
        EXPECT_FLOAT_EQ(bar->getRote(), c.angle) << c.percent;
    }
    bar->setPercent(50);
    bar->setSpeed(90);  // degrees a second: 180 to go
    int ended = 0;
    bar->setEndCallback([&](QTP::ShadeSprite*) { ++ended; });
    // From 90 degrees at 90 a second the end is 2 s away. After 1.0 s the bar is near 180, give or
    // take a frame's 1.5 degrees; after 2.1 s it stands exactly at 270, not beyond, and has called
    // back once.
    bar->resumAction();
    h::advance(1.0);
    EXPECT_NEAR(bar->getRote(), 180, 2);
    h::advance(1.1);
    EXPECT_FLOAT_EQ(bar->getRote(), 270);
    EXPECT_EQ(ended, 1);
}

}  // namespace
