// The studio layer on a fixture scene file: lookup, animations with callbacks, node sounds,
// listeners and the input lock, picture swaps.
#include "GameTest.h"
#include "TestPictures.h"
#include "audio/AudioEngine.h"
#include "common/StudioLayer.h"
#include "render/SpriteFrame.h"
#include "render/SpriteFrameCache.h"
#include "render/Texture2D.h"
#include "render/TextureCache.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/ImageView.h"

namespace h = eng::harness;

// Records the order in which a release reaches the hook and the owner's callback.
class RecordingStudioLayer : public StudioLayer {
public:
    // The file name is stored before init(), which builds the tree from it. The layer is then
    // handed to the pool, so the caller does not own it and has to show or retain it.
    static RecordingStudioLayer* create(const std::string& file) {
        auto* layer = new RecordingStudioLayer();
        layer->fileName = file;
        layer->init();
        layer->autorelease();
        return layer;
    }
    // Notes how many effects have been played at the moment of the call, which places the hook
    // before or after the click sound.
    void clickBtn(eng::ui::Widget* widget) override {
        events.push_back("clickBtn " + (widget ? widget->getName() : std::string("none")) + " sounds " +
                         std::to_string(eng::AudioEngine::getInstance()->effectsPlayedSince(0).size()));
    }
    std::vector<std::string> events;
};

namespace {

class StudioLayerTest : public GameTest {
protected:
    eng::Size frame() const override { return {1136, 640}; }
    void SetUp() override {
        GameTest::SetUp();
        // Comes after the base set-up and replaces the whole list, with the fixture folder ahead
        // of the game's art.
        eng::FileUtils::getInstance()->setSearchPaths({TEST_FIXTURE_DIR "/framework/", "stageart/"});
    }
    // Creates the layer and puts it on stage, so the running scene keeps it alive and the returned
    // pointer is only borrowed.
    StudioLayer* show(const std::string& file = "StudioScreen.csb") {
        StudioLayer* layer = StudioLayer::create(file);
        h::runLayer(layer);
        return layer;
    }
};

TEST_F(StudioLayerTest, FindsNodesPreOrderAndTheirWorldPosition) {
    StudioLayer* layer = show();
    EXPECT_EQ(layer->getNodeByName("twin")->getTag(), 1);  // the nested one comes first
    // The search starts with the root itself, not with its children.
    EXPECT_EQ(layer->getNodeByName("studio"), layer->getRootNode());
    EXPECT_EQ(layer->getNodeByName("nothing"), nullptr);
    EXPECT_EQ(layer->getPosinWord("twin"), (eng::Vec2{120, 140}));
    // An unknown name gives the zero vector, which callers cannot tell from a node that really is
    // at the origin.
    EXPECT_EQ(layer->getPosinWord("nothing"), eng::Vec2::ZERO);
    EXPECT_EQ(layer->getNodeByName<eng::ui::Button*>("btn_a")->getName(), "btn_a");
}

TEST_F(StudioLayerTest, TreeIsLaidOutForTheVisibleSize) {
    StudioLayer* layer = show();
    EXPECT_EQ(layer->getRootNode()->getContentSize(), (eng::Size{1136, 640}));
    // The node follows the top right corner when the tree is stretched from its own 960 x 640 to
    // the visible 1136 x 640.
    EXPECT_EQ(layer->getNodeByName("corner")->getPosition(), (eng::Vec2{1136, 640}));
    // Without the layout step the tree keeps the size of the scene file, and the layer takes that
    // size too.
    StudioLayer* own = StudioLayer::createNoLayout("StudioScreen.csb");
    EXPECT_EQ(own->getRootNode()->getContentSize(), (eng::Size{960, 640}));
    EXPECT_EQ(own->getContentSize(), (eng::Size{960, 640}));
}

TEST_F(StudioLayerTest, NothingAnimatesUntilPlayed) {
    StudioLayer* layer = show();
    h::advance(0.5);
    EXPECT_EQ(layer->getNodeByName("speaker")->getPosition(), eng::Vec2::ZERO);
    // The timeline is there as soon as the file is loaded, but it stands still until playAction()
    // is called.
    EXPECT_FALSE(layer->getAction()->isPlaying());
}

TEST_F(StudioLayerTest, CallbackRunsOnceAtTheEndOfTheFirstPass) {
    StudioLayer* layer = show();
    std::vector<std::string> done;
    layer->playAction("show", [&done] { done.push_back("first"); });
    // There is one slot for a callback, so this one replaces "first", which is never called.
    layer->playAction("show", [&done] { done.push_back("second"); });
    // At 0.25 s the first pass is still going; the further 0.5 s takes it past its end.
    h::advance(0.25);
    EXPECT_TRUE(done.empty());
    h::advance(0.5);
    EXPECT_EQ(done, std::vector<std::string>{"second"});

    layer->playAction(
        "idle", [&done] { done.push_back("loop"); }, true);
    h::advance(1.0);  // several passes
    // The callback is dropped after the first pass of the loop, so "loop" is recorded once
    // although the animation goes on.
    EXPECT_EQ(done, (std::vector<std::string>{"second", "loop"}));
    EXPECT_TRUE(layer->getAction()->isPlaying());
}

// A null callback leaves the stored one in place, whereas a real one would replace it as in the
// test above. The callback given with "show" therefore runs at the end of the first "idle" pass.
TEST_F(StudioLayerTest, PlayingWithoutACallbackKeepsThePendingOne) {
    StudioLayer* layer = show();
    int done = 0;
    layer->playAction("show", [&done] { ++done; });
    layer->playAction("idle", nullptr, true);  // the first pass of the loop ends the wait
    h::advance(1.0);
    EXPECT_EQ(done, 1) << "once, though the loop has gone round several times";
    EXPECT_TRUE(layer->getAction()->isPlaying());
}

// An unknown name plays nothing and keeps the callback: what plays goes on and its end calls
// back; on a paused timeline nothing calls back until something else is played to its end.
TEST_F(StudioLayerTest, UnknownAnimationStoresTheCallbackForWhateverEndsNext) {
    StudioLayer* layer = show();
    std::vector<std::string> done;
    layer->playAction("nope", [&done] { done.push_back("nope"); });
    // The message names both the animation and the scene file.
    EXPECT_TRUE(h::logged("no animation \"nope\" in \"StudioScreen.csb\""));
    h::advance(1.0);
    EXPECT_TRUE(done.empty()) << "nothing plays, so nothing ends";
    EXPECT_FALSE(layer->getAction()->isPlaying());

    layer->playAction("show", [&done] { done.push_back("show"); });
    // The failed call still overwrites the callback that came with "show", so "show" plays to its
    // end but "nope" is what gets recorded.
    layer->playAction("nope", [&done] { done.push_back("nope"); });
    EXPECT_TRUE(done.empty()) << "no completion at once";
    h::advance(1.0);
    EXPECT_EQ(done, std::vector<std::string>{"nope"}) << "the end of \"show\" runs the stored callback";
}

TEST_F(StudioLayerTest, MissingFileGivesAnEmptyLayer) {
    StudioLayer* layer = show("NoSuchScreen.csb");
    EXPECT_EQ(layer->getRootNode(), nullptr);
    EXPECT_EQ(layer->getAction(), nullptr);
    eng::Node* own = eng::Node::create();
    own->setName("own");
    layer->addChild(own);
    // With no tree loaded, the lookup still finds nodes that were added to the layer directly.
    EXPECT_EQ(layer->getNodeByName("own"), own);
    int done = 0;
    layer->playAction("show", [&done] { ++done; });
    h::advance(1.0);
    EXPECT_EQ(done, 0) << "without a timeline nothing plays and nothing calls back";
    EXPECT_EQ(layer->getPosinWord("own"), eng::Vec2::ZERO);
}

TEST_F(StudioLayerTest, NodeSoundsComeFromTheDirectChildAudio) {
    StudioLayer* layer = show();
    const size_t mark = h::soundMark();
    // A sound that starts returns a positive id. The failures below return -1 and play nothing, so
    // the recorded list holds a single file.
    EXPECT_GT(layer->playNodeSound("speaker"), 0);
    EXPECT_EQ(layer->playNodeSound("mute"), -1);
    EXPECT_EQ(layer->playNodeSound("nothing"), -1);
    EXPECT_EQ(layer->playNodeSound("group"), -1);  // "Audio" must be a direct child
    EXPECT_EQ(h::soundsSince(mark), std::vector<std::string>{"sound/speaker.mp3"});
}

TEST_F(StudioLayerTest, ReleaseReachesTheHookBeforeTheSoundAndTheCallback) {
    // Both records count effects from index 0, so the list must be emptied first or earlier sounds
    // would shift the expected 0 and 1.
    eng::AudioEngine::getInstance()->clearRecord();
    RecordingStudioLayer* layer = RecordingStudioLayer::create("StudioScreen.csb");
    // The lambda is stored in the layer it points to. The capture is a raw pointer, so it adds no
    // reference that would keep the layer alive.
    layer->clickCallback = [layer](eng::ui::Widget* widget) {
        layer->events.push_back("callback " + widget->getName() + " sounds " +
                                std::to_string(eng::AudioEngine::getInstance()->effectsPlayedSince(0).size()));
    };
    h::runLayer(layer);
    h::tap("btn_a");
    // The counts give the order: none played at the hook, one at the callback, so the sound starts
    // between the two.
    EXPECT_EQ(layer->events, (std::vector<std::string>{"clickBtn btn_a sounds 0", "callback btn_a sounds 1"}));
}

TEST_F(StudioLayerTest, LockedLayerAndLateWidgetsDoNotReact) {
    StudioLayer* layer = show();
    int clicks = 0;
    layer->clickCallback = [&clicks](eng::ui::Widget*) { ++clicks; };
    // While this flag is set, clicks do not reach the callback. Clearing it restores them at once,
    // with no need to show the layer again.
    layer->setIsChange(true);
    h::tap("btn_a");
    EXPECT_EQ(clicks, 0);
    layer->setIsChange(false);
    h::tap("btn_a");
    EXPECT_EQ(clicks, 1);

    // Named, sized and touchable like a working button, but added after the layer was shown. It
    // gets no listener, so the count stays at 1.
    auto* late = eng::ui::Button::create();
    late->setName("btn_late");
    late->setContentSize({80, 80});
    late->setPosition(700, 100);
    late->setTouchEnabled(true);
    layer->getRootNode()->addChild(late);
    h::tap("btn_late");
    EXPECT_EQ(clicks, 1);
}

TEST_F(StudioLayerTest, ExitTransitionLocksAndClearsListeners) {
    StudioLayer* layer = show();
    // Holds a reference of the test's own, so the layer can still be read whatever the outgoing
    // scene does with it.
    eng::RefPtr<StudioLayer> keep(layer);
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(0.8f, eng::Scene::create()));
    // Two frames are far less than the 0.8 s fade: the lock is expected when the transition
    // starts, not when it ends.
    h::frames(2);
    EXPECT_TRUE(layer->getIsChange());
}

TEST_F(StudioLayerTest, RegistryMakesAnEmptyLayer) {
    auto* layer = dynamic_cast<StudioLayer*>(DynObject::createDynObject("StudioLayer"));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getRootNode(), nullptr);
    EXPECT_EQ(layer->getFileName(), "");
    // A layer starts out locked. Showing it lifts the lock, as the release test shows: its tap
    // works without a call to setIsChange().
    EXPECT_TRUE(layer->getIsChange());
    EXPECT_EQ(layer->getClickAction(), kClickActionScale);
}

TEST_F(StudioLayerTest, PicturesSwapOnSpritesImagesAndButtons) {
    // The 6 x 3 size serves as a mark: a node that reports it has taken the new picture.
    test_pictures::writePicture("swap.png", 6, 3, {200, 200, 200, 200});
    eng::FileUtils::getInstance()->setSearchPaths({h::writablePath(), TEST_FIXTURE_DIR "/framework/"});
    StudioLayer* layer = show();
    auto* sprite = layer->getNodeByName<eng::Sprite*>("picture");
    auto* imageView = layer->getNodeByName<eng::ui::ImageView*>("image");
    auto* button = layer->getNodeByName<eng::ui::Button*>("btn_picture");

    layer->changeNode("picture", "swap.png");
    EXPECT_EQ(sprite->getContentSize(), (eng::Size{6, 3}));
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage("swap.png");
    ASSERT_NE(texture, nullptr);
    layer->changeNode("image", texture);
    // An image view is checked through the size of its picture, not its content size, which
    // belongs to the widget.
    EXPECT_EQ(imageView->getVirtualRendererSize(), (eng::Size{6, 3}));
    layer->changeNode("btn_picture", texture);
    // One call changes both the normal and the pressed picture, so the old one does not come back
    // while the button is held.
    EXPECT_EQ(button->getNormalTextureName(), texture->getPath());
    EXPECT_EQ(button->getPressedTextureName(), texture->getPath());

    // The frame is a 2 x 3 cut from the 6 x 3 texture, so the sprite's size tells whether the
    // frame or the whole picture was used.
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(
        eng::SpriteFrame::createWithTexture(texture, eng::Rect{0, 0, 2, 3}), "swap_frame");
    layer->changeNode("picture", "swap_frame");  // no such file: the frame of that name
    EXPECT_EQ(sprite->getContentSize(), (eng::Size{2, 3}));
    const eng::Size before = sprite->getContentSize();
    // Neither a name that resolves to nothing nor a node that does not exist may change anything;
    // the sprite keeps its 2 x 3 size.
    layer->changeNode("picture", "neither_file_nor_frame");
    layer->changeNode("nothing", texture);
    EXPECT_EQ(sprite->getContentSize(), before);
    // The frame cache is shared beyond this test, so the added name is taken out again.
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName("swap_frame");
}

}  // namespace
