#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "core/Log.h"
#include "render/Image.h"
#include "scene/ClippingNode.h"
#include "scene/LayerColor.h"
#include "scene/RenderTexture.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

using namespace eng;
using render_test::placed;
using render_test::render;
using render_test::textureOf;
using Rows = std::vector<std::string>;

namespace {

using Clipping = render_test::PoolTest;

LayerColor* block(char letter, float x, float y, float width, float height) {
    LayerColor* layer = LayerColor::create(render_test::colorOf(letter), width, height);
    layer->setPosition(x, y);
    return layer;
}

}  // namespace

TEST_F(Clipping, StencilPixelsCountWhereAlphaIsAboveTheThreshold) {
    struct Case {
        float threshold;
        uint8_t stencilOpacity;
        bool inverted;
        Rows expected;
    };
    const Case cases[] = {
        {0.5f, 255, false, {"G.", ".G"}},
        {0.5f, 255, true, {".G", "G."}},
        {1.0f, 255, false, {"GG", "GG"}},  // no alpha test: the stencil's whole rectangle counts
        {1.0f, 255, true, {"..", ".."}},
        {0.5f, 100, false, {"..", ".."}},  // 100 / 255 is below one half
        {0.3f, 100, false, {"G.", ".G"}},
        {0.0f, 255, false, {"G.", ".G"}},  // transparent texels never pass a threshold below 1
    };
    for (const Case& c : cases) {
        Sprite* stencil = placed({"W.", ".W"}, 0, 0);
        stencil->setOpacity(c.stencilOpacity);
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setAlphaThreshold(c.threshold);
        clip->setInverted(c.inverted);
        clip->addChild(block('G', 0, 0, 2, 2));
        EXPECT_EQ(render(clip, 2, 2), c.expected) << c.threshold << " " << int(c.stencilOpacity) << " " << c.inverted;
    }
}

TEST_F(Clipping, BittenFoodLeavesExactlyTheUnbittenPixelsAndADarkerRim) {
    // As an eaten food is drawn: the food under an inverted clip of bite stamps, over a red copy
    // whose own inverted clip takes smaller stamps, so a red rim shows around each hole.
    const Rows food = {
        "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW",
    };
    const Rows bite = {".W.", "WWW", ".W."};
    Node* eat = Node::create();

    Layer* upperMask = Layer::create();
    ClippingNode* upper = ClippingNode::create(upperMask);
    upper->setAlphaThreshold(0.05f);
    upper->setInverted(true);
    upper->addChild(placed(food, 0, 0));
    eat->addChild(upper, 3);

    Layer* lowerMask = Layer::create();
    ClippingNode* lower = ClippingNode::create(lowerMask);
    lower->setAlphaThreshold(0.05f);
    lower->setInverted(true);
    Sprite* darker = placed(food, 0, 0);
    darker->setColor(Color3B::RED);
    lower->addChild(darker);
    eat->addChild(lower, 2);

    EXPECT_EQ(render(eat, 8, 5), food);  // no bite yet: the whole food
    for (Vec2 at : {Vec2(0, 2), Vec2(4, 0)}) {
        upperMask->addChild(placed(bite, at.x, at.y));
        lowerMask->addChild(placed({"W"}, at.x + 1, at.y + 1));
    }
    EXPECT_EQ(render(eat, 8, 5), (Rows{
                                     "WRWWWWWW",
                                     "R.RWWWWW",
                                     "WRWWWRWW",
                                     "WWWWR.RW",
                                     "WWWWWRWW",
                                 }));
}

TEST_F(Clipping, NestedLevelsIntersectAndSiblingsStandAlone) {
    ClippingNode* outer = ClippingNode::create(block('W', 0, 0, 2, 4));  // left half
    ClippingNode* inner = ClippingNode::create(block('W', 0, 2, 4, 2));  // top half
    inner->addChild(block('G', 0, 0, 4, 4));
    outer->addChild(inner);
    ClippingNode* sibling = ClippingNode::create(block('W', 3, 0, 1, 1));  // bottom-right corner
    sibling->addChild(block('B', 0, 0, 4, 4));
    Node* root = Node::create();
    root->addChild(outer);
    root->addChild(sibling);
    EXPECT_EQ(render(root, 4, 4), (Rows{"GG..", "GG..", "....", "...B"}));
}

TEST_F(Clipping, ThreeLevelsInsideARenderTextureThatIsDrawnThroughAClip) {
    // In the render texture: a threshold stencil keeps the left three columns, an inverted level
    // takes the top row away, a third keeps the right three columns.
    ClippingNode* threshold = ClippingNode::create(placed({"WWW.", "WWW.", "WWW.", "WWW."}));
    threshold->setAlphaThreshold(0.5f);
    ClippingNode* inverted = ClippingNode::create(block('W', 0, 3, 4, 1));
    inverted->setInverted(true);
    ClippingNode* right = ClippingNode::create(block('W', 1, 0, 3, 4));
    right->addChild(block('G', 0, 0, 4, 4));
    inverted->addChild(right);
    threshold->addChild(inverted);
    RenderTexture* inner = RenderTexture::create(4, 4, Texture2D::PixelFormat::RGBA8888, GL_DEPTH24_STENCIL8);
    inner->beginWithClear(0, 0, 0, 0);
    inner->visit(threshold);
    inner->end();
    Image* picture = inner->newImage();
    EXPECT_EQ(render_test::letters(picture), (Rows{"....", ".GG.", ".GG.", ".GG."}));
    picture->release();

    // The render texture's picture through a clip of the bottom half.
    ClippingNode* bottom = ClippingNode::create(block('W', 0, 0, 4, 2));
    inner->setPosition(2, 2);
    bottom->addChild(inner);
    EXPECT_EQ(render(bottom, 4, 4), (Rows{"....", "....", ".GG.", ".GG."}));
}

TEST_F(Clipping, ARenderTextureWithoutStencilDoesNotClipAndSaysSo) {
    ClippingNode* clip = ClippingNode::create(block('W', 0, 0, 1, 1));
    clip->addChild(block('R', 0, 0, 2, 1));
    RenderTexture* plain = RenderTexture::create(2, 1);
    size_t before = LogCapture::lines().size();
    plain->beginWithClear(0, 0, 0, 0);
    plain->visit(clip);
    plain->end();
    Image* picture = plain->newImage();
    EXPECT_EQ(render_test::letters(picture), (Rows{"RR"}));  // as GL draws without a stencil buffer
    picture->release();
    EXPECT_EQ(LogCapture::lines().size() - before, 1u);
}

TEST_F(Clipping, ClippedContentKeepsItsOwnOrderAndTheClippingNodeItsTransform) {
    ClippingNode* clip = ClippingNode::create(block('W', 0, 0, 2, 1));
    clip->setPosition(1, 1);
    clip->addChild(block('R', 0, 0, 3, 1), 1);
    clip->addChild(block('G', 1, 0, 3, 1), -1);  // drawn first, under the red
    EXPECT_EQ(render(clip, 4, 2), (Rows{".RR.", "...."}));
}

TEST_F(Clipping, WithoutStencilOnlyAnInvertedNodeShowsItsChildren) {
    ClippingNode* clip = ClippingNode::create();
    clip->addChild(block('R', 0, 0, 1, 1));
    EXPECT_EQ(render(clip, 1, 1), (Rows{"."}));
    clip->setInverted(true);
    EXPECT_EQ(render(clip, 1, 1), (Rows{"R"}));
    Sprite* hidden = placed({"W"}, 0, 0);
    hidden->setVisible(false);
    clip->setStencil(hidden);
    EXPECT_EQ(render(clip, 1, 1), (Rows{"R"}));
}

TEST_F(Clipping, PastEightLevelsContentIsDrawnUnclippedWithOneLogLine) {
    // Nine levels, each stencil the left pixel; the ninth's child would be clipped away if it counted.
    Node* root = Node::create();
    Node* parent = root;
    for (int level = 0; level < 9; ++level) {
        ClippingNode* clip = ClippingNode::create(block('W', 0, 0, 1, 1));
        clip->setInverted(level == 8);
        parent->addChild(clip);
        parent = clip;
    }
    parent->addChild(block('R', 0, 0, 2, 1));
    size_t before = LogCapture::lines().size();
    EXPECT_EQ(render(root, 2, 1), (Rows{"R."}));  // the eight real levels still clip to the left pixel
    EXPECT_EQ(LogCapture::lines().size() - before, 1u);
}

TEST_F(Clipping, StencilEntersAndExitsWithItsClippingNode) {
    Node* stencil = Node::create();
    ClippingNode* clip = ClippingNode::create(stencil);
    Scene* scene = Scene::create();
    scene->addChild(clip);
    scene->onEnter();
    EXPECT_TRUE(stencil->isRunning());
    Node* replacement = Node::create();
    clip->setStencil(replacement);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(replacement->isRunning());
    scene->onExit();
    EXPECT_FALSE(replacement->isRunning());
}
