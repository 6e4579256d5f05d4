// Opening a screen, by its class name or with the layer in hand: the entrance the caller asks
// for, the scene its registration line asks for, and a failed open that leaves the screen alone.
#include "GameTest.h"
#include "common/OpenLayer.h"
#include "common/Registration.h"
#include "physics/PhysicsWorld.h"

namespace h = eng::harness;

// Outside the unnamed namespace: the harness names a layer by its class as written.
class OpenLayerPlainProbe : public eng::Layer, public DynObject {
    DYN_DECLARE_CLASS(OpenLayerPlainProbe)
public:
    ENG_CREATE_FUNC(OpenLayerPlainProbe)
};
// Registration lets openLayer() make the class from its name. With no ScreenNeeds given, the
// screen runs in a scene without a physics world.
REGISTER_SCREEN(OpenLayerPlainProbe);

class OpenLayerPhysicsProbe : public eng::Layer, public DynObject {
    DYN_DECLARE_CLASS(OpenLayerPhysicsProbe)
public:
    ENG_CREATE_FUNC(OpenLayerPhysicsProbe)
};
// The need for physics is stated here and not at the call, so the same scene results whether the
// screen is opened by name or handed over as a layer.
REGISTER_SCREEN(OpenLayerPhysicsProbe, ScreenNeeds::PhysicsScene);

// Has neither the DynObject base nor a registration, so it can be opened in hand but not by name.
// It also serves as the screen the other tests start from.
class OpenLayerUnregisteredProbe : public eng::Layer {
public:
    ENG_CREATE_FUNC(OpenLayerUnregisteredProbe)
};

namespace {

class OpenLayerTest : public GameTest {
protected:
    // A screen to leave, alone on the scene stack, with no transition left in flight.
    static void startOnAScreen() {
        // An earlier round may have pushed a screen. Going back to the root and then opening with
        // a cut replaces that root, so each round starts with a stack of one.
        eng::Director::getInstance()->popToRootScene();
        ASSERT_TRUE(openLayer("OpenLayerTest", OpenLayerUnregisteredProbe::create()));
        // The scene change takes effect with the next frame, so the class is checked after it.
        h::frames(1);
        ASSERT_EQ(h::layerClass(), "OpenLayerUnregisteredProbe");
    }
    // Null when the running scene has no physics world; a scene must be running.
    static eng::PhysicsWorld* runningWorld() {
        return eng::Director::getInstance()->getRunningScene()->getPhysicsWorld();
    }
};

TEST_F(OpenLayerTest, TheFirstLayerOpenedRunsAsTheFirstScene) {
    // With no scene to replace, openLayer() has to run the layer's scene as the first one.
    ASSERT_EQ(eng::Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_TRUE(openLayer("OpenLayerTest", OpenLayerPlainProbe::create()));
    h::frames(1);
    EXPECT_EQ(h::sceneStack(), std::vector<std::string>{"OpenLayerPlainProbe"});
}

TEST_F(OpenLayerTest, EachEntranceArrivesAsAskedByNameAndInHand) {
    const eng::Color3B blue{47, 150, 180};
    struct Case {
        const char* what;
        SceneEntrance entrance;
        const char* transition;  // "" for a cut
        // Counted from a stack of one: an entrance that replaces the screen leaves 1, a pushed one
        // leaves 2 with the old screen underneath.
        size_t stackSize;
    };
    // The fields of an entrance are its kind, duration, colour and whether it is pushed. The blue
    // row differs from the white default, so a colour that got lost on the way would be noticed.
    const Case cases[] = {
        {"a cut", {}, "", 1},
        {"a white fade", {SceneEntrance::Fade, 0.8f}, "Fade", 1},
        {"a fade through blue, pushed", {SceneEntrance::Fade, 0.8f, blue, true}, "Fade", 2},
        {"a page turn", {SceneEntrance::PageTurn, 1.2f}, "PageTurn", 1},
        {"a page turn, pushed", {SceneEntrance::PageTurn, 1.8f, eng::Color3B::WHITE, true}, "PageTurn", 2},
    };
    for (const Case& c : cases) {
        for (const bool inHand : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (inHand ? ", in hand" : ", by name"));
            startOnAScreen();
            const bool opened = inHand ? openLayer("OpenLayerTest", OpenLayerPlainProbe::create(), c.entrance)
                                       : openLayer("OpenLayerTest", "OpenLayerPlainProbe", c.entrance);
            ASSERT_TRUE(opened);
            // One frame starts the transition but does not finish it, so its kind, duration and
            // colour can still be read.
            h::frames(1);
            std::optional<h::TransitionInfo> inFlight = h::transition();
            ASSERT_EQ(inFlight.has_value(), c.entrance.kind != SceneEntrance::Cut);
            if (inFlight) {
                EXPECT_EQ(inFlight->kind, c.transition);
                EXPECT_FLOAT_EQ(inFlight->duration, c.entrance.duration);
                if (c.entrance.kind == SceneEntrance::Fade) {
                    EXPECT_EQ(inFlight->color, c.entrance.color);
                }
            }
            // A little longer than the entrance, so the new screen has fully arrived; after a cut,
            // with no duration, it is just 0.1 s.
            h::advance(c.entrance.duration + 0.1);
            ASSERT_FALSE(h::sceneChanges().empty());
            const h::SceneChange& change = h::sceneChanges().back();
            EXPECT_EQ(change.layerClass, "OpenLayerPlainProbe");
            EXPECT_EQ(change.transition, c.transition);
            EXPECT_EQ(h::sceneStack().size(), c.stackSize);
            EXPECT_EQ(h::layerClass(), "OpenLayerPlainProbe");
        }
    }
}

// The registration line says which screens run in a physics scene, however they are opened.
TEST_F(OpenLayerTest, APhysicsScreenGetsItsPhysicsSceneAndNoOtherDoes) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. Each row makes
        // its layer when it is called, after the starting screen is up.
        bool (*open)();
        bool physics;
    };
    const Case cases[] = {
        {"physics screen by name", [] { return openLayer("OpenLayerTest", "OpenLayerPhysicsProbe"); }, true},
        {"physics screen in hand", [] { return openLayer("OpenLayerTest", OpenLayerPhysicsProbe::create()); }, true},
        {"physics screen in hand, faded",
         [] {
             return openLayer("OpenLayerTest", OpenLayerPhysicsProbe::create(), {SceneEntrance::Fade, 0.8f});
         },
         true},
        {"plain screen by name", [] { return openLayer("OpenLayerTest", "OpenLayerPlainProbe"); }, false},
        {"plain screen in hand", [] { return openLayer("OpenLayerTest", OpenLayerPlainProbe::create()); }, false},
        {"unregistered layer", [] { return openLayer("OpenLayerTest", OpenLayerUnregisteredProbe::create()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startOnAScreen();
        ASSERT_TRUE(c.open());
        // Longer than the 0.8 s fade, so the running scene is the opened one and no longer the
        // transition.
        h::advance(1);
        ASSERT_NE(eng::Director::getInstance()->getRunningScene(), nullptr);
        EXPECT_EQ(runningWorld() != nullptr, c.physics);
        if (runningWorld()) {
            EXPECT_FALSE(runningWorld()->isDebugDrawEnabled());
        }
    }
    // Asks about a real screen of the game, so dropping the physics need from its registration
    // line would fail here.
    EXPECT_TRUE(needsPhysicsScene("frenchFriesStep1Layer")) << "the fries cutting step drops its chips under gravity";
}

TEST_F(OpenLayerTest, NothingToOpenSaysSoAndTheScreenStays) {
    struct Case {
        const char* what;
        bool (*open)();
        const char* logLine;
    };
    // Opening can fail because the name is unknown, because the registered class is not a layer,
    // or because the layer in hand is null. The cast gives the null a layer type, which picks the
    // overload taking a layer. The name passed first opens the log line, so the line tells who
    // asked.
    const Case cases[] = {
        {"an unknown name", [] { return openLayer("OpenLayerTest", "NoSuchLayer"); },
         "OpenLayerTest: no class is registered under \"NoSuchLayer\", nothing opens"},
        {"a registered component", [] { return openLayer("OpenLayerTest", "TouchComponent"); },
         "OpenLayerTest: \"TouchComponent\" made no layer, nothing opens"},
        {"a bare registry object", [] { return openLayer("OpenLayerTest", "DynObject"); },
         "OpenLayerTest: \"DynObject\" made no layer, nothing opens"},
        {"a layer that failed to build", [] { return openLayer("OpenLayerTest", static_cast<eng::Layer*>(nullptr)); },
         "OpenLayerTest: no layer to open, nothing opens"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startOnAScreen();
        // Counted after the starting screen has opened, as that adds a change of its own.
        const size_t changes = h::sceneChanges().size();
        EXPECT_FALSE(c.open());
        // A second is given so that an opening delayed by some frames would still be caught by the
        // checks below.
        h::advance(1);
        EXPECT_TRUE(h::logged(c.logLine));
        EXPECT_EQ(h::sceneChanges().size(), changes);
        EXPECT_EQ(h::sceneStack(), std::vector<std::string>{"OpenLayerUnregisteredProbe"});
    }
}

}  // namespace
