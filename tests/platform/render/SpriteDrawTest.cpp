/*
 * Draws sprites made from rows of colour letters into pictures of a few pixels and compares the
 * result letter by letter, which covers placement, flips, scaling, rotation, atlas frames, tint,
 * order and blending. In these tests placed gives a sprite whose bottom left corner sits at the
 * given point, while textureOf gives only the texture and leaves the default middle anchor. Most
 * tests let render do the drawing; those that need raw pixel values, another background or an
 * unflipped read-back drive a RenderTexture themselves, in the order beginWithClear, visit, end,
 * newImage, and then release the image.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "render/Image.h"
#include "render/SpriteFrame.h"
#include "render/Texture2D.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

using namespace eng;
using render_test::placed;
using render_test::render;
using render_test::textureOf;
using Rows = std::vector<std::string>;

namespace {

using SpriteDraw = render_test::PoolTest;

// Six different texels in a 2 x 3 shape, so no flip or turn gives the same picture and a mix-up of
// rows and columns shows at once.
const Rows kPattern = {
    "RG",
    "BY",
    "W.",
};

}  // namespace

TEST_F(SpriteDraw, UntransformedSpriteAtWholePixelsIsCopiedExactly) {
    Node* root = Node::create();
    root->addChild(placed(kPattern, 1, 1));  // y counts up from the bottom row
    EXPECT_EQ(render(root, 4, 5), (Rows{
                                      "....",
                                      ".RG.",
                                      ".BY.",
                                      ".W..",
                                      "....",
                                  }));
}

TEST_F(SpriteDraw, AnchorContentSizeAndDefaultCentre) {
    Sprite* sprite = Sprite::createWithTexture(textureOf({"RG", "BY"}));
    EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    sprite->setPosition(2, 2);  // centred on (2, 2): covers pixels 1..2
    Node* root = Node::create();
    root->addChild(sprite);
    EXPECT_EQ(render(root, 4, 4), (Rows{"....", ".RG.", ".BY.", "...."}));
}

TEST_F(SpriteDraw, ReadBackIsTopRowFirstUnlessNotFlipped) {
    RenderTexture* target = RenderTexture::create(2, 3);
    target->beginWithClear(0, 0, 0, 0);
    target->visit(placed(kPattern, 0, 0));
    target->end();
    // Both images come from one drawing, so any difference between them is due to the flip
    // argument alone.
    Image* upright = target->newImage();
    Image* stored = target->newImage(false);
    EXPECT_EQ(render_test::letters(upright), kPattern);
    EXPECT_EQ(render_test::letters(stored), (Rows{"W.", "BY", "RG"}));  // GL's bottom row first
    upright->release();
    stored->release();
}

TEST_F(SpriteDraw, FlipsMirrorThePicture) {
    struct Case {
        bool flipX, flipY;
        Rows expected;
    };
    const Case cases[] = {
        {true, false, {"GR", "YB", ".W"}},
        {false, true, {"W.", "BY", "RG"}},
        {true, true, {".W", "YB", "GR"}},
    };
    for (const Case& c : cases) {
        // A new sprite for each case keeps the flips of one case out of the next.
        Sprite* sprite = placed(kPattern, 0, 0);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        EXPECT_EQ(render(sprite, 2, 3), c.expected) << c.flipX << c.flipY;
    }
}

TEST_F(SpriteDraw, ScaleTakesTheNearestTexelOfEachPixelCentre) {
    Sprite* sprite = placed({"RG", "BY"}, 0, 0);
    sprite->setScale(2);
    EXPECT_EQ(render(sprite, 4, 4), (Rows{"RRGG", "RRGG", "BBYY", "BBYY"}));
    // Centres at 0.5, 1.5, 2.5 fall on texels 0, 1 exactly between 0 and 1, and 1 (from the bottom
    // left); GL breaks the tie toward the lower texture coordinate: the left column, the top row.
    sprite->setScale(1.5f);
    // In texels the three centres are at 0.5 / 1.5 = 0.33, 1.5 / 1.5 = 1 and 2.5 / 1.5 = 1.67.
    // Only the middle one is a tie, which is why R and B are doubled across and the RG row is
    // doubled down.
    EXPECT_EQ(render(sprite, 3, 3), (Rows{"RRG", "RRG", "BBY"}));
}

TEST_F(SpriteDraw, RotationIsClockwiseAboutTheAnchor) {
    Sprite* sprite = Sprite::createWithTexture(textureOf(kPattern));  // 2 x 3, anchor in the middle
    // Turned by 90 degrees the 2 x 3 picture is 3 wide and 2 high, so its middle must be at (1.5,
    // 1) to meet whole pixels. The left column read upwards, W B R, becomes the top row.
    sprite->setPosition(1.5f, 1);
    sprite->setRotation(90);
    EXPECT_EQ(render(sprite, 3, 2), (Rows{"WBR", ".YG"}));
    sprite->setRotation(180);
    // At 180 degrees the picture is 2 x 3 again and its middle moves to (1, 1.5). The result
    // equals flipping both ways.
    sprite->setPosition(1, 1.5f);
    EXPECT_EQ(render(sprite, 2, 3), (Rows{".W", "YB", "GR"}));
}

// The parent's scale widens the child's two texels to two pixels each, but does not touch the
// parent's own position: the picture starts at column 2 and ends before column 6.
TEST_F(SpriteDraw, ParentTransformsCompose) {
    Node* parent = Node::create();
    parent->setPosition(2, 1);
    parent->setScale(2, 1);
    parent->addChild(placed({"RG"}, 0, 0));
    Node* root = Node::create();
    root->addChild(parent);
    EXPECT_EQ(render(root, 7, 2), (Rows{"..RRGG.", "......."}));
}

TEST_F(SpriteDraw, SubRectangleAndRotatedFrameShowUpright) {
    // A 3 x 2 piece "RGB"/"YWK" at (1, 1); the atlas keeps a copy turned a quarter clockwise at (0, 0).
    Texture2D* atlas = textureOf({
        "YR....",
        "WG....",
        "KBRGB.",
        "..YWK.",
    });
    // The rectangle counts from the top left of the atlas: columns 2 to 4 of rows 2 and 3, which
    // read "RGB" and "YWK".
    Sprite* plain = Sprite::createWithTexture(atlas, Rect(2, 2, 3, 2));
    plain->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    EXPECT_EQ(render(plain, 3, 2), (Rows{"RGB", "YWK"}));
    // The rectangle gives the upright size, 3 x 2, although the turned copy takes up 2 columns and
    // 3 rows of the atlas: "YR", "WG", "KB". Drawing has to turn it back by a quarter.
    Sprite* turned = Sprite::createWithSpriteFrame(
        SpriteFrame::createWithTexture(atlas, Rect(0, 0, 3, 2), true, Vec2::ZERO, Size(3, 2)));
    turned->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    EXPECT_EQ(turned->getContentSize(), Size(3, 2));
    EXPECT_EQ(render(turned, 3, 2), (Rows{"RGB", "YWK"}));
}

TEST_F(SpriteDraw, TrimmedFrameSitsAtItsOffsetInTheUntrimmedSize) {
    // A 1 x 1 piece of a 3 x 3 picture, one point right of and above the centre.
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(textureOf({"R"}), Rect(0, 0, 1, 1), false, Vec2(1, 1), Size(3, 3));
    // The piece's middle lands at (1.5, 1.5) + (1, 1) = (2.5, 2.5), the centre of the top right
    // pixel.
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    EXPECT_EQ(sprite->getContentSize(), Size(3, 3));
    EXPECT_EQ(render(sprite, 3, 3), (Rows{"..R", "...", "..."}));
    // The flip mirrors the whole untrimmed 3 x 3 picture, so the offset changes side as well;
    // mirroring only the one texel would leave it at the right.
    sprite->setFlippedX(true);
    EXPECT_EQ(render(sprite, 3, 3), (Rows{"R..", "...", "..."}));
}

TEST_F(SpriteDraw, OpacityAndColourModulateAndCascade) {
    Sprite* sprite = placed({"W"}, 0, 0);
    sprite->setColor(Color3B::RED);
    sprite->setOpacity(128);
    RenderTexture* target = RenderTexture::create(1, 1);
    target->beginWithClear(0, 0, 0, 0);
    target->visit(sprite);
    target->end();
    Image* image = target->newImage();
    EXPECT_EQ(image->getPixel(0, 0), (Color4B{255, 0, 0, 128}));  // straight alpha on read-back
    image->release();

    // The parent is a plain node that draws nothing, so the one pixel shows the child alone.
    // Colour is switched on before opacity, because at opacity 0 black could no longer be told
    // from white.
    Node* parent = Node::create();
    parent->setOpacity(0);
    parent->setColor(Color3B::BLACK);
    Sprite* child = placed({"W"}, 0, 0);
    parent->addChild(child);
    EXPECT_EQ(render(parent, 1, 1), (Rows{"W"}));  // nothing cascades by default
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(render(parent, 1, 1), (Rows{"K"}));
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(render(parent, 1, 1), (Rows{"."}));
}

TEST_F(SpriteDraw, ZOrderArrivalAndVisibility) {
    Sprite* parent = placed({"RR"}, 0, 0);
    Sprite* below = placed({"G"}, 0, 0);
    Sprite* above = placed({"B"}, 1, 0);
    Sprite* later = placed({"Y"}, 1, 0);
    parent->addChild(above, 1);
    parent->addChild(later, 1);   // same z: arrival order, so drawn over "above"
    parent->addChild(below, -1);  // below the parent's own picture
    // Green lies under the parent's left R and cannot be seen, which proves that a negative z
    // draws before the parent itself.
    EXPECT_EQ(render(parent, 2, 1), (Rows{"RY"}));
    // A lower z than its sibling puts yellow before blue in the drawing order, although it was
    // added after it.
    later->setLocalZOrder(0);
    EXPECT_EQ(render(parent, 2, 1), (Rows{"RB"}));
    parent->setVisible(false);
    EXPECT_EQ(render(parent, 2, 1), (Rows{".."}));
}

TEST_F(SpriteDraw, EachBlendFunctionOverBlue) {
    struct Case {
        BlendFunc blend;
        const char* expected;  // over an opaque blue picture: an opaque red texel, then a transparent one
    };
    // Additive blending gives magenta because red is added to the blue beneath. With blending
    // disabled the clear texel overwrites the blue instead of letting it show.
    const Case cases[] = {
        {BlendFunc::ALPHA_PREMULTIPLIED, "RB"},
        {BlendFunc::ADDITIVE, "MB"},
        {BlendFunc::DISABLE, "R."},
        {{GL_ZERO, GL_SRC_ALPHA}, "B."},  // keeps what is under opaque texels, erases under clear ones
        {{GL_ZERO, GL_ZERO}, ".."},
    };
    for (const Case& c : cases) {
        RenderTexture* target = RenderTexture::create(2, 1);
        // The picture starts opaque blue rather than clear, so a dot in the result means that the
        // blend erased what was there.
        target->beginWithClear(0, 0, 1, 1);
        Sprite* sprite = placed({"R."}, 0, 0);
        sprite->setBlendFunc(c.blend);
        target->visit(sprite);
        target->end();
        Image* image = target->newImage();
        EXPECT_EQ(render_test::letters(image), Rows{c.expected}) << c.blend.src << "," << c.blend.dst;
        image->release();
    }
}

TEST_F(SpriteDraw, MissingPictureGivesNoSprite) {
    EXPECT_EQ(Sprite::create("no/such/picture.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    // A sprite made without any picture is valid, unlike the failed lookups above, and simply
    // draws nothing.
    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(render(empty, 1, 1), (Rows{"."}));
}
