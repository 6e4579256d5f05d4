// Curved paths: a Bézier chain through points, the oval move with its z-order swap, and the
// wrapper that reports every change of position.
#include <cmath>

#include "ComponentEvents.h"
#include "ScreenTest.h"
#include "common/helper/BezierCreator.h"
#include "common/helper/HighLightUtil.h"
#include "common/helper/HigthLIghtAction.h"
#include "common/helper/MoveOvalBy.h"
#include "common/helper/PositionChange.h"
#include "render/GLProgram.h"

using namespace components_test;
namespace harness = eng::harness;

namespace {

// Checks the path and highlight helpers partly by inspecting the actions they return (kinds,
// durations, control points) and partly by running those actions on a node for a set number of
// frames. Positions and uniform values are compared with points worked out by hand. An action
// spends its first frame only starting its clock, so the frame-exact tests count one extra frame
// before measuring. highLightOf reads back the factor that HighLightUtil and HigthLIghtAction hand
// to the shader through the node's program state.
class PathHelpersTest : public ScreenTest {};

TEST_F(PathHelpersTest, ABezierChainPlacesThenTakesOneSegmentPerFullGroupOfThree) {
    std::vector<eng::Vec2> points;
    for (int i = 0; i < 7; ++i) points.push_back({100.f * i, 50.f * (i % 2)});
    // The first point is placed and each full three after it make one segment, (count - 1) / 3 in
    // whole numbers: 7 points give 2, while 6 give 1 and the last two points are left unused.
    const struct {
        size_t count;
        std::vector<std::string> kinds;
    } cases[] = {
        {7, {"Place", "BezierTo", "BezierTo"}},
        {6, {"Place", "BezierTo"}},
        {4, {"Place", "BezierTo"}},
        {3, {"Place"}},
        {1, {"Place"}},
    };
    for (const auto& c : cases) {
        auto* chain = dynamic_cast<eng::Sequence*>(
            BezierCreator::createAction(std::vector<eng::Vec2>(points.begin(), points.begin() + c.count), 0.5f));
        ASSERT_NE(chain, nullptr) << c.count;
        std::vector<std::string> kinds;
        for (auto* step : chain->getActions()) kinds.push_back(step->kind());
        EXPECT_EQ(kinds, c.kinds) << c.count;
        // Place takes no time, so only the Bézier steps count: 7 points give 2 * 0.5 = 1 s.
        EXPECT_FLOAT_EQ(chain->getDuration(), 0.5f * static_cast<float>(c.kinds.size() - 1)) << c.count;
    }
    EXPECT_EQ(BezierCreator::createAction({}, 1), nullptr);
    auto* chain = dynamic_cast<eng::Sequence*>(BezierCreator::createAction(points, 0.5f));
    auto* second = dynamic_cast<eng::BezierTo*>(chain->getActions()[2]);
    EXPECT_EQ(second->getConfig(), (eng::BezierConfig{points[6], points[4], points[5]}));
    // The finger starts far off the path; the leading Place brings it to points[0] before the
    // curves run.
    eng::Node* finger = addNode({10, 10}, {900, 600});
    finger->runAction(chain);
    harness::advance(1.1);
    EXPECT_TRUE(finger->getPosition().fuzzyEquals(points[6], 1e-3f));
}

TEST_F(PathHelpersTest, TheArcRaisesItsControlsByTheirOwnX) {
    auto* arc = dynamic_cast<eng::BezierTo*>(BezierCreator::createParabola(1, {0, 0}, {400, 0}, 50, 60));
    ASSERT_NE(arc, nullptr);
    // cos 60° is 0.5, so for x of 100 and 200 the control heights are 50 + 50 = 100 and 50 + 100 =
    // 150.
    float c = std::cos(60 * 3.14159f / 180);
    EXPECT_EQ(arc->getConfig().endPosition, eng::Vec2(400, 0));
    EXPECT_NEAR(arc->getConfig().controlPoint_1.x, 100, 1e-4);
    EXPECT_NEAR(arc->getConfig().controlPoint_1.y, 50 + c * 100, 1e-3);
    EXPECT_NEAR(arc->getConfig().controlPoint_2.y, 50 + c * 200, 1e-3);
}

TEST_F(PathHelpersTest, TheOvalGoesOnceAroundAndSwapsItsZOrderHalfway) {
    eng::Node* moon = addNode({10, 10}, {0, 0});
    OvalConfig config{{100, 100}, 50, 20, true, 1, 2};
    moon->runAction(MoveOvalBy::create(2.0f, config));
    harness::frames(1);  // the first frame only starts its clock
    // At 60 frames a second the 2 s round takes 120 frames. Frame 30 is the top, (100, 120), and
    // 60 the left end, (50, 100), still with z-order 1; only frame 61, past the half, has 2, and
    // 120 is back at (150, 100).
    const struct {
        int frames;
        eng::Vec2 at;
        int z;
    } steps[] = {{30, {100, 120}, 1}, {30, {50, 100}, 1}, {1, {50, 100}, 2}, {59, {150, 100}, 2}};
    for (const auto& step : steps) {
        harness::frames(step.frames);
        EXPECT_TRUE(moon->getPosition().fuzzyEquals(step.at, 1.5f))
            << moon->getPositionX() << "," << moon->getPositionY();
        EXPECT_EQ(moon->getLocalZOrder(), step.z);
    }
    MoveOvalBy* reverse = MoveOvalBy::create(2.0f, config)->reverse();
    EXPECT_FALSE(reverse->getConfig().anticlockwise);
    moon->runAction(reverse);
    // One starting frame and 30 running ones make a quarter round.
    harness::frames(31);
    EXPECT_TRUE(moon->getPosition().fuzzyEquals({100, 80}, 0.6f))
        << moon->getPositionX() << "," << moon->getPositionY();  // clockwise: down first
}

TEST_F(PathHelpersTest, APositionChangeReportsEveryStepOfItsInnerMove) {
    eng::Node* node = addNode({10, 10}, {20, 30});
    auto* watched = PositionChange::create(eng::MoveBy::create(1.0f, {100, 0}));
    std::vector<std::pair<eng::Vec2, eng::Vec2>> steps;
    watched->setCallBack([&](eng::Node* target, const eng::Vec2& from, const eng::Vec2& to) {
        EXPECT_EQ(target, node);
        steps.emplace_back(from, to);
    });
    EXPECT_FLOAT_EQ(watched->getDuration(), 1.0f);
    EXPECT_EQ(watched->clone(), nullptr);
    EXPECT_EQ(watched->reverse(), nullptr);
    node->runAction(watched);
    harness::advance(1.1);
    ASSERT_GT(steps.size(), 50u);
    for (size_t i = 1; i < steps.size(); ++i) {
        // No movement may go unreported: each step begins exactly where the previous one ended.
        EXPECT_EQ(steps[i].first, steps[i - 1].second);
        EXPECT_GE(steps[i].second.x, steps[i].first.x);
    }
    EXPECT_EQ(steps.front().first, eng::Vec2(20, 30));
    EXPECT_TRUE(steps.back().second.fuzzyEquals({120, 30}, 1e-3f));
    EXPECT_EQ(PositionChange::create(nullptr), nullptr);
}

float highLightOf(eng::Node* node) {
    eng::GLProgramState* state = node->getGLProgramState();
    const eng::UniformValue* value = state ? state->getUniformValue(HighLightUtil::UNIFORM_NAME) : nullptr;
    // -1 marks a missing state or a value never set, and no test uses it as a factor. std::get
    // throws if the uniform holds another type than float.
    return value ? std::get<float>(*value) : -1;
}

TEST_F(PathHelpersTest, AHighlightGivesTheShaderOnceAndThenOnlyItsFactor) {
    eng::Node* picture = addNode({10, 10}, {100, 100});
    // A state of the plain program has no "highLight": it is replaced.
    picture->setGLProgramState(
        eng::GLProgramState::getOrCreateWithGLProgramName(eng::GLProgram::SHADER_POSITION_TEXTURE_COLOR_NO_MVP));
    HighLightUtil::setHiLight(picture, 1.0f);
    eng::GLProgram* program = eng::GLProgramCache::getInstance()->getGLProgram(HighLightUtil::PROGRAM_NAME);
    ASSERT_NE(program, nullptr);
    eng::GLProgramState* state = picture->getGLProgramState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getGLProgram(), program);
    EXPECT_EQ(program->getFragmentSource(), HigthLightShader_frag);
    EXPECT_EQ(program->getVertexSource(), eng::GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT);
    EXPECT_FLOAT_EQ(highLightOf(picture), 1.0f);

    HighLightUtil::setHiLight(picture, 0.5f);
    // The second call has to reuse the state and program of the first; only the factor differs.
    EXPECT_EQ(picture->getGLProgramState(), state);
    EXPECT_EQ(eng::GLProgramCache::getInstance()->getGLProgram(HighLightUtil::PROGRAM_NAME), program);
    EXPECT_FLOAT_EQ(highLightOf(picture), 0.5f);
}

TEST_F(PathHelpersTest, AHighlightChangesThePixelsItDraws) {
    const unsigned char texel[4] = {100, 60, 200, 255};
    eng::Sprite* picture =
        eng::Sprite::createWithTexture(eng::Texture2D::createWithImage(eng::Image::createWithRawData(texel, 1, 1)));
    // With the corner at the origin, the 1 x 1 sprite covers the target's single pixel.
    picture->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
    const struct {
        float factor;
        eng::Color4B expected;
    } cases[] = {{0.5f, {50, 30, 100, 255}}, {1.0f, {100, 60, 200, 255}}, {1.5f, {150, 90, 255, 255}}};
    // Colour channels are multiplied and capped, alpha is left alone: at 1.5, 200 would be 300 and
    // becomes 255, while 100 and 60 become 150 and 90.
    for (const auto& c : cases) {
        HighLightUtil::setHiLight(picture, c.factor);
        eng::RenderTexture* target = eng::RenderTexture::create(1, 1);
        target->beginWithClear(0, 0, 0, 0);
        target->visit(picture);
        target->end();
        eng::Image* drawn = target->newImage();
        EXPECT_EQ(drawn->getPixel(0, 0), c.expected) << c.factor;
        // newImage hands over a reference that the caller has to release, here after the last read
        // of the pixel.
        drawn->release();
    }
}

TEST_F(PathHelpersTest, AHighlightActionRunsItsFactorFromOneValueToTheOther) {
    eng::Node* picture = addNode({10, 10}, {100, 100});
    auto* brighten = HigthLIghtAction::create(1.0f, 1.0f, 2.0f);
    HigthLIghtAction* back = brighten->reverse();
    EXPECT_FLOAT_EQ(back->getFrom(), 2.0f);
    EXPECT_FLOAT_EQ(back->getTo(), 1.0f);
    HigthLIghtAction* copy = brighten->clone();
    EXPECT_FLOAT_EQ(copy->getFrom(), 1.0f);
    EXPECT_FLOAT_EQ(copy->getTo(), 2.0f);
    EXPECT_FLOAT_EQ(copy->getDuration(), 1.0f);

    picture->runAction(eng::Sequence::create(brighten, back));
    harness::frames(1);  // the first frame only starts its clock
    harness::frames(30);
    // Half of the first second: 1 + 0.5 * (2 - 1) = 1.5. The next 30 frames reach 2.0, and then
    // back takes over and returns to 1.0 in 60.
    EXPECT_NEAR(highLightOf(picture), 1.5f, 0.02f);
    harness::frames(30);
    EXPECT_NEAR(highLightOf(picture), 2.0f, 0.02f);
    harness::frames(60);
    EXPECT_NEAR(highLightOf(picture), 1.0f, 0.02f);
}

}  // namespace
