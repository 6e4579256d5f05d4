// The farm tool: a drag that springs back with a back-out ease unless dropped on a target, puts
// its moving parts back as they were when it was attached, and can refuse see-through pixels and
// keep the drag inside a polygon.
#include "ScreenTest.h"
#include "common/component/ZRPolygon.h"
#include "common/component/ZRRect.h"
#include "farm/meadowToothTool.h"
#include "render/Image.h"
#include "render/Texture2D.h"
#include "scene/Sprite.h"

namespace {

namespace h = eng::harness;

// Drives one draggable tool with simulated touches and checks where it ends up, which events it
// sends and when. Typically a test attaches the component to a node, gives it targets or a limit,
// then plays a drag: a drop on a target leaves the node there, a miss starts a 0.2 second spring
// to the start. The node gets two named children, which the return test disturbs and expects to
// find restored. Listeners added on attaching write events, times and the drop index into the
// fixture's fields, where the asserts read them.
class ToothToolTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The tool stands at (200, 200): its drags begin there, and a missed drop must bring it
        // back there.
        tool = addNode({100, 100}, {200, 200}, nullptr, "shovel");
        blade = addChild(tool, "operateNode", {50, 20});
        particle = addChild(tool, "particle", {50, 90});
    }
    eng::Node* addChild(eng::Node* parent, const std::string& name, eng::Vec2 at) {
        eng::Node* child = eng::Node::create();
        child->setName(name);
        child->setPosition(at);
        parent->addChild(child);
        return child;
    }
    meadowToothTool* attach(eng::Node* owner) {
        auto* drag = eng::create<meadowToothTool>();
        owner->addComponent(drag);
        // All three events share one listener, so the keys land in heard in the order they fire.
        // The lambda captures the fixture itself, so the component must not fire once the fixture
        // is gone.
        for (const std::string& key : {ComponentTouchBegan, ComponentTouchEnd, ComponentTouchCancle})
            drag->addListners(key, [this](ZRComponent*, OperateListner* listener) {
                heard.push_back(listener->getKey());
                heardAt.push_back(h::now());
                if (listener->getKey() == ComponentTouchEnd) droppedOn = listener->getData().value<int>(-1);
            });
        return drag;
    }

    eng::Node* tool = nullptr;
    eng::Node* blade = nullptr;
    eng::Node* particle = nullptr;
    std::vector<std::string> heard;
    std::vector<double> heardAt;
    // -2 means that no touch-end has arrived; a touch-end whose data holds no int gives -1
    // instead, so the two cases stay apart.
    int droppedOn = -2;
};

// The class name serves both as the key under which the owner finds the component and as its entry
// in the DynObject registry, so renaming the class in one place breaks the other lookup.
TEST_F(ToothToolTest, ItIsADragOfMoveTypeZeroFoundByItsName) {
    meadowToothTool* drag = attach(tool);
    EXPECT_EQ(drag->getMoveType(), 0);
    EXPECT_TRUE(drag->getBrintTop());
    EXPECT_FALSE(drag->getTouchWithOpacity());
    EXPECT_EQ(drag->getMoveLimit(), nullptr);
    EXPECT_EQ(tool->getComponent("meadowToothTool"), drag);
    EXPECT_TRUE(DynObject::isRegistered("meadowToothTool"));
}

TEST_F(ToothToolTest, WithoutAnOwnerThereIsNoTarget) {
    // No node owns this component, so the RefPtr is what keeps it alive. A polygon without points
    // holds every point, so the -1 comes from the missing owner and not from a missed target.
    eng::RefPtr<meadowToothTool> loose(eng::create<meadowToothTool>());
    loose->setTarget(ZRPolygon::create());
    EXPECT_EQ(loose->getMoveTarget(), -1);
}

TEST_F(ToothToolTest, TheFirstOfTwoOverlappingTargetsIsTheOneDroppedOn) {
    meadowToothTool* drag = attach(tool);
    // The first rectangle covers x 550 to 650 and the second 500 to 600, so the drop at x 580 lies
    // in both and index 0 has to win by list order. The first one also starts further right, which
    // rules out a choice by position.
    drag->setTargets({ZRRect::create({{550, 150}, {100, 100}}), ZRRect::create({{500, 150}, {100, 100}})});
    h::dragPath({{200, 200}, {580, 200}});
    EXPECT_EQ(droppedOn, 0);
    EXPECT_EQ(drag->getMoveTarget(), 0);
    EXPECT_EQ(tool->getLocalZOrder(), TouchMoveComponent::DRAG_Z_ORDER);  // it stays where it was dropped
}

TEST_F(ToothToolTest, AReturnPutsTheMovingPartsBackThenSpringsToTheStart) {
    // Uneven values, set before attaching, make each restored field provable by itself: a uniform
    // scale or a single rotation would hide a mix-up of the x and y parts.
    blade->setAnchorPoint({0.2f, 0.3f});
    blade->setScale(1.5f, 0.5f);
    blade->setRotationSkewX(12);
    blade->setRotationSkewY(-7);
    meadowToothTool* drag = attach(tool);
    drag->setTarget(ZRRect::create({{700, 500}, {50, 50}}));
    eng::Node* late = addChild(tool, "operateNode", {5, 5});  // added after the record: not put back

    blade->setPosition({80, 80});
    blade->setScale(2);
    blade->setRotation(-18);
    blade->setAnchorPoint({0.5f, 0.5f});
    // The delay changes nothing that can be seen, and it never ends by itself. Finding its tag
    // gone later therefore proves that the return stopped it.
    auto* busy = eng::RepeatForever::create(eng::DelayTime::create(2.0f));
    busy->setTag(TouchMoveComponent::backActionTag);
    blade->runAction(busy);
    particle->setVisible(true);
    late->setPosition({60, 60});

    // The target spans x 700 to 750 and y 500 to 550, so (400, 300) misses it. The parts are
    // checked before time is advanced again: they snap back at the release, while the tool itself
    // is still travelling.
    h::dragPath({{200, 200}, {400, 300}});  // dropped on no target
    const double released = h::now();
    EXPECT_EQ(blade->getPosition(), eng::Vec2(50, 20));
    EXPECT_EQ(blade->getAnchorPoint(), eng::Vec2(0.2f, 0.3f));
    EXPECT_FLOAT_EQ(blade->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(blade->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(blade->getRotationSkewX(), 12);
    EXPECT_FLOAT_EQ(blade->getRotationSkewY(), -7);
    EXPECT_EQ(blade->getActionByTag(TouchMoveComponent::backActionTag), nullptr);
    EXPECT_FALSE(particle->isVisible());
    EXPECT_EQ(late->getPosition(), eng::Vec2(60, 60));
    // The cancel event belongs to the end of the spring, not to the release, so it must not be the
    // last one heard yet.
    EXPECT_TRUE(heard.empty() || heard.back() != ComponentTouchCancle);

    h::advance(0.1);
    EXPECT_NE(tool->getPosition(), eng::Vec2(200, 200));  // still on its way
    // 0.1 + 0.15 = 0.25 s, just past the 0.2 s spring.
    h::advance(0.15);
    EXPECT_EQ(tool->getPosition(), eng::Vec2(200, 200));
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), ComponentTouchCancle);
    // One frame of slack, because the end of the spring can only be noticed on a frame.
    EXPECT_NEAR(heardAt.back() - released, 0.2, 1.0 / 60 + 1e-6);
}

TEST_F(ToothToolTest, TheReturnEasesBackOut) {
    meadowToothTool* drag = attach(tool);
    drag->setTarget(ZRRect::create({{700, 500}, {50, 50}}));
    h::dragPath({{200, 200}, {400, 200}});
    // Back-out overshoots past the start before it settles; it never swings back the other way.
    float leftmost = 1e9f;
    // Twelve frames at 60 per second are the whole 0.2 s spring. The tool comes from x 400, so an
    // overshoot shows as x below 200, and only for a few frames in between; hence the sampling
    // after each one.
    for (int frame = 0; frame < 12; ++frame) {
        h::frames(1);
        leftmost = std::min(leftmost, tool->getPositionX());
    }
    EXPECT_LT(leftmost, 200.0f);
    EXPECT_EQ(tool->getPosition(), eng::Vec2(200, 200));
}

TEST_F(ToothToolTest, WithTheOpacityTestOnlyPixelsMoreOpaqueThanFiveTakeTheTouch) {
    // Three bands, 20 points each: clear, alpha 5, alpha 200.
    const int width = 60, height = 20;
    std::vector<unsigned char> rgba(static_cast<size_t>(width * height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &rgba[static_cast<size_t>((y * width + x) * 4)];
            // The clear band gets the same colour as the others, so alpha alone can decide. All
            // rows are equal, so it does not matter which way up the picture is read.
            p[0] = 200, p[1] = 80, p[2] = 40;
            p[3] = x < 20 ? 0 : x < 40 ? 5 : 200;
        }
    eng::RefPtr<eng::Image> image(eng::Image::createWithRawData(rgba.data(), width, height));
    eng::Sprite* picture = eng::Sprite::createWithTexture(eng::Texture2D::createWithImage(image.get()));
    picture->setPosition({480, 320});
    screen->addChild(picture);
    meadowToothTool* drag = attach(picture);
    drag->setTouchWithOpacity(true);

    struct Case {
        float x;
        bool taken;
    };
    // The picture is 60 wide and centred on x 480, so it spans 450 to 510, and the three touches
    // hit the middle of the bands: columns 10, 30 and 50. Alpha 5 is still refused, which pins the
    // limit as "more than 5".
    for (const Case& c : {Case{460, false}, Case{480, false}, Case{500, true}}) {
        heard.clear();
        h::dragPath({{c.x, 320}, {c.x + 40, 320}});
        EXPECT_EQ(picture->getPositionX() != 480, c.taken) << c.x;
        // Each case must start from the same place. A spring still running would carry the picture
        // on after the reset, so actions stop first; then the position and the start kept by the
        // component are both set again.
        picture->stopAllActions();
        picture->setPosition({480, 320});
        drag->setOrnagnalPos({480, 320});
        EXPECT_EQ(picture->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));  // put back after the test
    }
}

TEST_F(ToothToolTest, AMoveLimitKeepsTheCheckPointInsideItsPolygon) {
    meadowToothTool* drag = attach(tool);
    // The target covers the whole 960 by 640 screen, so any drop counts as a hit and no spring
    // moves the tool before its position is read.
    drag->setTarget(ZRRect::create({{0, 0}, {960, 640}}));
    drag->setMoveLimit(ZRRect::create({{100, 100}, {200, 200}}));
    // The limit spans x 100 to 300: the step to 260 is allowed and the one to 400 is not. The tool
    // must therefore have moved at least 52 from x 200, yet stay short of 300.
    h::dragPath({{200, 200}, {260, 200}, {400, 200}});
    EXPECT_LT(tool->getPositionX(), 300.0f);
    EXPECT_GE(tool->getPositionX(), 252.0f);

    drag->setMoveLimit(ZRPolygon::create());  // an empty polygon holds every point
    // The last drop was a hit, so the tool stayed there and this drag has to start from its
    // present position.
    h::dragPath({tool->getPosition(), {600, 400}});
    EXPECT_GT(tool->getPositionX(), 550.0f);
}

TEST_F(ToothToolTest, TheTargetNodesAreKeptInTargetOrder) {
    meadowToothTool* drag = attach(tool);
    eng::Node* first = addChild(screen, "first", {10, 10});
    eng::Node* second = addChild(screen, "second", {20, 20});
    // Handed over against the order in which they joined the screen, so a list sorted by child
    // order would fail.
    drag->setBadNodes({second, first});
    EXPECT_EQ(drag->getBadNodes(), (std::vector<eng::Node*>{second, first}));
    // This drops the parent's reference; the name can still be read because the component's list
    // holds one of its own.
    second->removeFromParent();
    EXPECT_EQ(drag->getBadNodes()[0]->getName(), "second");  // still held
    drag->setBadNodes({});
    EXPECT_TRUE(drag->getBadNodes().empty());
}

}  // namespace
