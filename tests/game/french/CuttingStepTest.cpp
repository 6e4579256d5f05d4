// The cutting step played like a child: the bowl and its body, the potatoes, both knives along
// their cuts, the tilt, the chips sliding onto the plate, three batches and the way on to frying.
#include "FriesPlay.h"
#include "input/Device.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"

namespace french_test {
namespace {

// The helpers play one whole batch's cutting and check as they go. A failed ASSERT inside a helper
// ends that helper but not the test that called it, so one early failure can bring further ones
// after it.
class CuttingStepTest : public FriesTest {
protected:
    // Knife one's cuts with what each shows: the next slice picture, the part it took, the guides.
    void cutWithKnifeOne() {
        ASSERT_TRUE(child.knifeIntoZone("knife_1"));
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE("knife one, cut " + std::to_string(n));
            EXPECT_NE(node(numbered("line_1_%d", n))->getNumberOfRunningActions(), 0u);  // this cut's guide blinks
            // The mark is taken again for each cut, so the counts of one belong to this cut alone.
            const size_t mark = h::soundMark();
            ASSERT_TRUE(child.cutDown("knife_1"));
            const std::vector<std::string> sounds = h::soundsSince(mark);
            EXPECT_EQ(count(sounds, "sound/cut.mp3"), 1);
            EXPECT_EQ(count(sounds, "sound/Cut food.mp3"), 1);
            EXPECT_FALSE(shown(numbered("line_1_%d", n)));
            EXPECT_EQ(node(numbered("line_1_%d", n))->getNumberOfRunningActions(), 0u);
            // The parts go from the highest number down: cut 1 takes potato_5 and cut 4 takes
            // potato_2. Four cuts make five parts, so potato_1 has no cut of its own and is
            // checked after the loop.
            EXPECT_FALSE(shown(numbered("potato_%d", 6 - n)));
            // The first three cuts show slices 0, 1 and 2, but the fourth goes straight to slice
            // 4.
            EXPECT_TRUE(showsPicture("potatoslice",
                                     n < 4 ? numbered("png/1/potatoslice%d.png", n - 1) : "png/1/potatoslice4.png"));
        }
        EXPECT_FALSE(shown("potato_1"));
    }
    void cutWithKnifeTwo() {
        // The knives change over during this wait; until it has passed the second knife is not
        // there to be dragged.
        h::advance(script::FriesScript::knifeOneToTwo);
        EXPECT_FALSE(shown("knife_1"));
        ASSERT_TRUE(shown("knife_2"));
        ASSERT_TRUE(child.knifeIntoZone("knife_2"));
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE("knife two, cut " + std::to_string(n));
            const size_t mark = h::soundMark();
            ASSERT_TRUE(child.cutDown("knife_2"));
            EXPECT_EQ(count(h::soundsSince(mark), "sound/Cut food.mp3"), 1);
            // The slice shrinks and the next guide blinks for cuts 1 to 3. After the fourth there
            // is no next guide, and the slice is hidden altogether.
            if (n < 4) {
                EXPECT_TRUE(showsPicture("potatoslice", numbered("png/1/potato1_%d.png", n)));
                EXPECT_NE(node(numbered("line_2_%d", n + 1))->getNumberOfRunningActions(), 0u);
            }
            // The chips grow by one picture with every cut, from potatochips0 to potatochips3.
            EXPECT_TRUE(showsPicture("potatochips", numbered("png/1/potatochips%d.png", n - 1)));
        }
        EXPECT_FALSE(shown("potatoslice"));
    }
    // A chip that has landed is a child of the plate without a name, so named children are left
    // out of the count.
    static int chipsOnPlate() {
        int chips = 0;
        for (eng::Node* child : node("plate")->getChildren()) chips += child->getName().empty();
        return chips;
    }
    static int finishBursts() {
        int bursts = 0;
        // Takes the step to be the first child of the running scene; bursts placed deeper than its
        // direct children are not found.
        eng::Node* layer = eng::Director::getInstance()->getRunningScene()->getChildren().front();
        for (eng::Node* child : layer->getChildren())
            if (auto* burst = dynamic_cast<eng::ParticleSystem*>(child))
                bursts += burst->getFile() == frenchFriesStep1Layer::finishBurst;
        return bursts;
    }
    // A knife as it stands at home, about to come in: whole, its blade hidden where the file has it.
    static void expectWholeKnife(const std::string& name) {
        eng::Node* knife = node(name);
        ASSERT_NE(knife, nullptr);
        EXPECT_EQ(knife->getOpacity(), 255);
        eng::Node* blade = knife->getChildByName("inner");
        ASSERT_NE(blade, nullptr);
        EXPECT_FALSE(blade->isVisible());
        EXPECT_EQ(blade->getPosition(), eng::Vec2(30, 110));
    }
};

TEST_F(CuttingStepTest, ThreeBatchesFromTheBowlToTheFryingStep) {
    openCutting();
    // One frame lets the opened scene become the running one, which the physics checks below rely
    // on.
    h::frames(1);
    eng::PhysicsWorld* world = eng::Director::getInstance()->getRunningScene()->getPhysicsWorld();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->getGravity(), eng::Vec2(0, -1000));
    EXPECT_FALSE(world->isDebugDrawEnabled());
    EXPECT_TRUE(eng::Device::isAccelerometerEnabled());

    h::advance(script::FriesScript::cuttingIntro);
    eng::PhysicsBody* bowlBody = eng::getPhysicsBody(node("bowl"));
    ASSERT_NE(bowlBody, nullptr);
    ASSERT_EQ(bowlBody->getShapes().size(), 1u);
    const eng::PhysicsShape& edge = bowlBody->getShapes()[0];
    EXPECT_EQ(edge.type, eng::PhysicsShape::Type::EdgeChain);
    // The bowl's wall is an open chain of points and not a solid shape, so things can lie inside
    // it. Its body is static, so gravity does not pull it down.
    EXPECT_EQ(edge.points.size(), 34u);
    EXPECT_FLOAT_EQ(edge.borderWidth, 10);
    EXPECT_EQ(edge.material, (eng::PhysicsMaterial{0, 0, 0}));
    EXPECT_FALSE(bowlBody->isDynamic());
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(shown(numbered("poteto_%d", i))) << i;
    EXPECT_TRUE(shown("board"));

    // Dropped beside the board, a potato goes back into the bowl.
    const eng::Vec2 inBowl = node("poteto_1")->getPosition();
    h::dragPath({h::centreOf(node("poteto_1")), {480, 600}});
    h::advance(0.5);
    EXPECT_EQ(node("poteto_1")->getPosition(), inBowl);
    EXPECT_FALSE(shown("knife_1"));

    // Batch n uses potato n, so three of the four potatoes are cut and the last stays in the bowl.
    for (int batch = 1; batch <= 3; ++batch) {
        SCOPED_TRACE("batch " + std::to_string(batch));
        if (batch > 1) {
            // The potatoes cut before lie hidden on the board: a touch there picks nothing up.
            eng::Node* used = node(numbered("poteto_%d", batch - 1));
            ASSERT_FALSE(used->isVisible());
            h::dragPath({h::centreOf(used), h::centreOf(used) + eng::Vec2(0, -60)});
            // Waits long enough for a knife to come in, had the touch picked up the hidden potato.
            h::advance(2.0);
            EXPECT_FALSE(shown("knife_1"));
            EXPECT_TRUE(shown(numbered("poteto_%d", batch)));
        }
        ASSERT_TRUE(child.potatoOntoBoard());
        EXPECT_FALSE(shown(numbered("poteto_%d", batch)));
        for (int part = 1; part <= 5; ++part) EXPECT_TRUE(shown(numbered("potato_%d", part)));
        ASSERT_TRUE(shown("knife_1"));
        expectWholeKnife("knife_1");
        cutWithKnifeOne();
        cutWithKnifeTwo();
        h::advance(script::FriesScript::knifeTwoToTilt);
        EXPECT_TRUE(shown("incline"));
        for (int k = 1; k <= 8; ++k) EXPECT_FALSE(shown(numbered("chips_%d", k)));
        const size_t tilted = h::soundMark();
        // The argument is true for batches 1 and 3 and false for batch 2, so both ways of tilting
        // are played in one run.
        ASSERT_TRUE(child.tiltBoard(batch != 2));
        EXPECT_FALSE(shown("incline"));
        EXPECT_FLOAT_EQ(node("board")->getRotation(), 40);
        h::advance(0.4);
        EXPECT_EQ(count(h::soundsSince(tilted), "sound/scrape_ice.mp3"), 1);
        for (int heap = 1; heap <= 3; ++heap) EXPECT_EQ(shown(numbered("plate_content_%d", heap)), heap <= batch);
        // Chip k slides for k tenths of a second, so the eighth lands last.
        h::advance(0.35);
        // At 0.75 s chips 1 to 7 have landed and chip 8 is due at 0.8 s. Chips of earlier batches
        // stay on the plate, so batch 2 counts 8 + 7 = 15 here and 16 a tenth later.
        EXPECT_EQ(chipsOnPlate(), 8 * (batch - 1) + 7);
        h::advance(0.1);
        EXPECT_EQ(chipsOnPlate(), 8 * batch);
        if (batch < 3) {
            // The checks since the tilt have used 0.4 + 0.35 + 0.1 = 0.85 s, which is taken off so
            // that the next batch starts on time.
            h::advance(script::FriesScript::tiltToNextBatch - 0.85);
            continue;
        }
        h::advance(1.9);  // chip 8 on the plate, the plate on its way to the middle
        EXPECT_EQ(count(h::soundsSince(tilted), "sound/done.mp3"), 0);
        // The two checks stand 2.75 s and 2.95 s after the tilt and hold the finish between them:
        // sound, burst and enlarged plate belong to the last batch alone.
        h::advance(0.2);
        EXPECT_EQ(count(h::soundsSince(tilted), "sound/done.mp3"), 1);
        EXPECT_EQ(finishBursts(), 1);
        EXPECT_FLOAT_EQ(node("plate")->getScale(), 1.3f);
    }
    const size_t changes = h::sceneChanges().size();
    // The scene must not change before the child has seen the finish. Nothing has happened at 5.05
    // s after the tilt, and the fade is running at 5.45 s.
    h::advance(2.1);
    EXPECT_EQ(h::sceneChanges().size(), changes);
    h::advance(0.4);
    ASSERT_TRUE(h::transition());
    EXPECT_EQ(h::transition()->kind, "Fade");
    EXPECT_FLOAT_EQ(h::transition()->duration, 0.8f);
    EXPECT_EQ(h::transition()->color, eng::Color3B::WHITE);
    // Longer than the 0.8 s fade, so the frying step is in charge by now; its scene is made
    // without physics.
    h::advance(1.0);
    EXPECT_EQ(h::layerClass(), "frenchFriesStep2Layer");
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene()->getPhysicsWorld(), nullptr);
}

// The bowl's body needs the world, but the play does not: the step logs the lack, leaves the body
// out, and still takes a potato and brings in the knife.
TEST_F(CuttingStepTest, WithoutAPhysicsWorldItSaysSoAndGoesOnWithoutTheBowlsBody) {
    openCutting(false);
    h::advance(script::FriesScript::cuttingIntro);
    EXPECT_TRUE(h::logged("frenchFriesStep1Layer: the scene has no physics world"));
    EXPECT_EQ(eng::getPhysicsBody(node("bowl")), nullptr);
    ASSERT_TRUE(child.potatoOntoBoard());
    EXPECT_TRUE(shown("knife_1"));
}

}  // namespace
}  // namespace french_test
