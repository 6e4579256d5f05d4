/*
 * Draws colour layers, vector shapes, a stencil and text labels into tiny off-screen pictures and
 * checks the pixels that come out. The shape tests hand a node to render and compare its answer
 * with rows of letters, top row first, one letter per pixel and a dot for a clear one, while node
 * coordinates count up from the bottom left. Glyph shapes depend on the font, so the label tests
 * compare sizes with each other, or use inkOf to measure how much was drawn and where its columns
 * lie.
 */
#include <gtest/gtest.h>

#include <limits>

#include "RenderTestSupport.h"
#include "render/Image.h"
#include "render/Texture2D.h"
#include "scene/ClippingNode.h"
#include "scene/DrawNode.h"
#include "scene/Label.h"
#include "scene/LayerColor.h"
#include "scene/RenderTexture.h"

using namespace eng;
using render_test::render;
using Rows = std::vector<std::string>;

namespace {

using Shapes = render_test::PoolTest;
using Text = render_test::PoolTest;

constexpr Color4F kRed{1, 0, 0, 1};

// The ink of a rendered label: pixels with any alpha, and where their columns lie.
struct Ink {
    int pixels = 0;
    // Holds the sum of the columns during the scan and their mean afterwards; it stays 0 when
    // nothing was drawn.
    double meanX = 0;
    // Starts true, so an empty picture also reports only red; check pixels first for this to mean
    // anything.
    bool onlyRed = true;
};

// Draws the node over a fully clear target, so a pixel with alpha above 0 can only come from the
// node. The node must already be placed inside width by height, since what falls outside is not
// counted.
Ink inkOf(Node* node, int width, int height) {
    RenderTexture* target = RenderTexture::create(width, height);
    target->beginWithClear(0, 0, 0, 0);
    target->visit(node);
    target->end();
    Image* image = target->newImage();
    Ink ink;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Color4B c = image->getPixel(x, y);
            if (c.a == 0) continue;
            ++ink.pixels;
            ink.meanX += x;
            if (c.g != 0 || c.b != 0) ink.onlyRed = false;
        }
    // The guard avoids dividing 0 by 0 for a blank picture, which is what a hidden label gives.
    if (ink.pixels) ink.meanX /= ink.pixels;
    // newImage hands over a reference that this function has to give back, unlike the target from
    // create.
    image->release();
    return ink;
}

}  // namespace

// Position (1, 1) is the layer's bottom left corner. At 2 x 1 it fills columns 1 and 2 of the
// upper row in a picture two rows high; after the resize to 3 x 2 it grows right and up from the
// same corner.
TEST_F(Shapes, ColourLayerFillsItsContentRectangleIgnoringItsAnchor) {
    LayerColor* layer = LayerColor::create(Color4B{255, 0, 0, 255}, 2, 1);
    layer->setPosition(1, 1);
    EXPECT_EQ(render(layer, 4, 2), (Rows{".RR.", "...."}));
    layer->changeWidthAndHeight(3, 2);
    layer->setColor(Color3B::GREEN);
    EXPECT_EQ(render(layer, 4, 3), (Rows{".GGG", ".GGG", "...."}));
}

TEST_F(Shapes, ColourLayerBlendsStraightColourAsGlDoes) {
    RenderTexture* target = RenderTexture::create(1, 1);
    target->beginWithClear(0, 0, 0, 0);
    target->visit(LayerColor::create(Color4B{255, 0, 0, 128}, 1, 1));
    target->end();
    Image* image = target->newImage();
    // (source alpha, 1 - source alpha) on alpha too: 128 * 128 / 255 over a clear picture.
    EXPECT_EQ(image->getPixel(0, 0), (Color4B{255, 0, 0, 64}));
    image->release();
}

TEST_F(Shapes, DrawNodeCoversPixelsWhoseCentresAreInside) {
    struct Case {
        const char* what;
        void (*draw)(DrawNode*);
        Rows expected;
    };
    const Case cases[] = {
        {"solid rect",
         [](DrawNode* d) {
             d->drawSolidRect({1, 0}, {3, 2}, kRed);
         },
         {"....", "....", ".RR.", ".RR."}},
        {"triangle",
         [](DrawNode* d) {
             // The slanted edge is x + y = 4.2. Centres such as (0.5, 3.5) and (3.5, 0.5) add up
             // to 4 and are inside, the next ones add up to 5 and are outside; with 4 instead of
             // 4.2 they would lie on the edge itself.
             const Vec2 points[] = {{0, 0}, {4.2f, 0}, {0, 4.2f}};
             d->drawPolygon(points, 3, kRed, 0, kRed);
         },
         {"R...", "RR..", "RRR.", "RRRR"}},
        {"dot",
         [](DrawNode* d) {
             // The four middle centres are about 0.71 from (2, 2); the next nearest, such as (0.5,
             // 1.5), are about 1.58 away, beyond the radius of 1.2.
             d->drawDot({2, 2}, 1.2f, kRed);
         },
         {"....", ".RR.", ".RR.", "...."}},
        {"segment",
         [](DrawNode* d) {
             // The radius of 0.5 reaches from y = 0 to y = 1, which is exactly the bottom row.
             d->drawSegment({0, 0.5f}, {4, 0.5f}, 0.5f, kRed);
         },
         {"....", "....", "....", "RRRR"}},
        {"cleared",
         [](DrawNode* d) {
             d->drawDot({2, 2}, 2, kRed);
             d->clear();
         },
         {"....", "....", "....", "...."}},
    };
    for (const Case& c : cases) {
        DrawNode* node = DrawNode::create();
        c.draw(node);
        EXPECT_EQ(render(node, 4, 4), c.expected) << c.what;
    }
}

// Scaling by 2 turns the 2 x 1 rectangle into 4 x 2, and the position, which is not scaled, lifts
// it by one row. The second render uses the same shapes, so opacity has to act on what was already
// recorded.
TEST_F(Shapes, DrawNodeFollowsItsTransformAndOpacity) {
    DrawNode* node = DrawNode::create();
    node->drawSolidRect({0, 0}, {2, 1}, kRed);
    node->setScale(2);
    node->setPosition(0, 1);
    EXPECT_EQ(render(node, 4, 3), (Rows{"RRRR", "RRRR", "...."}));
    node->setOpacity(0);
    EXPECT_EQ(render(node, 4, 3), (Rows{"....", "....", "...."}));
}

// The triangle only decides where the blue layer shows; its own red must not appear. Its alpha of
// 1 is above the threshold of 0.5, so the picture has the same outline as the triangle case above.
TEST_F(Shapes, DrawNodeServesAsAStencil) {
    DrawNode* shape = DrawNode::create();
    const Vec2 points[] = {{0, 0}, {4.2f, 0}, {0, 4.2f}};
    shape->drawPolygon(points, 3, kRed, 0, kRed);
    ClippingNode* clip = ClippingNode::create(shape);
    clip->setAlphaThreshold(0.5f);
    LayerColor* content = LayerColor::create(Color4B{0, 0, 255, 255}, 4, 4);
    clip->addChild(content);
    EXPECT_EQ(render(clip, 4, 4), (Rows{"B...", "BB..", "BBB.", "BBBB"}));
}

TEST_F(Text, ContentSizeFollowsTheTextAndTheDimensions) {
    Label* label = Label::createWithSystemFont("Hi", "sans-serif", 20);
    ASSERT_NE(label, nullptr);
    const Size shortSize = label->getContentSize();
    EXPECT_GT(shortSize.width, 0);
    EXPECT_GE(shortSize.height, 20);
    label->setString("Hi there, farmer");
    EXPECT_GT(label->getContentSize().width, shortSize.width);
    EXPECT_EQ(label->getContentSize().height, shortSize.height);
    label->setString("Hi\nthere");
    EXPECT_EQ(label->getStringNumLines(), 2);
    EXPECT_GT(label->getContentSize().height, shortSize.height * 1.5f);
    // Fixed dimensions replace the measured size, and they still hold below when the empty string
    // leaves no texture at all.
    label->setDimensions(200, 80);
    EXPECT_EQ(label->getContentSize(), Size(200, 80));
    EXPECT_EQ(label->getDimensions(), Size(200, 80));
    label->setString("");
    EXPECT_EQ(label->getTexture(), nullptr);
    EXPECT_EQ(label->getContentSize(), Size(200, 80));
}

TEST_F(Text, FontSizesOutOfAnyScreensRangeDrawBetweenOneAnd1024PixelsHigh) {
    Label* label = Label::createWithSystemFont("Hi", "sans-serif", 20);
    ASSERT_NE(label, nullptr);
    // The two limits are measured first, because the line height of a font is not known in
    // advance. The requests below must then give exactly one of these two values.
    label->setSystemFontSize(1024);
    const float largest = label->getLineHeight();
    label->setSystemFontSize(1);
    const float smallest = label->getLineHeight();
    // If both limits gave the same height, the comparisons in the loop could not tell them apart.
    ASSERT_LT(smallest, largest);
    struct Case {
        float asked, lineHeight;
    };
    const Case cases[] = {
        {33333320, largest}, {std::numeric_limits<float>::infinity(), largest}, {-5, smallest},
        {0, smallest},       {std::numeric_limits<float>::quiet_NaN(), smallest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        label->setSystemFontSize(c.asked);
        EXPECT_EQ(label->getLineHeight(), c.lineHeight);
        EXPECT_NE(label->getTexture(), nullptr);
    }
}

TEST_F(Text, NarrowWidthWrapsIntoMoreLines) {
    // A width of 60 with a height of 0 limits the line length only, so the text has to break into
    // further lines.
    Label* label = Label::createWithTTF("one two three four five", "fonts/any.ttf", 16, Size(60, 0));
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->getStringNumLines(), 2);
    EXPECT_EQ(label->getContentSize().width, 60);
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "fonts/any.ttf");
}

TEST_F(Text, TextIsDrawnInItsColourAtItsAlignment) {
    Label* label = Label::createWithSystemFont("III", "sans-serif", 16, Size(120, 24), TextHAlignment::LEFT,
                                               TextVAlignment::CENTER);
    label->setTextColor(Color4B{255, 0, 0, 255});
    // With the bottom left corner at the origin, the 120 x 24 label box covers the 120 x 24
    // picture exactly, and columns in the picture are columns in the box.
    label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    Ink left = inkOf(label, 120, 24);
    EXPECT_GT(left.pixels, 0);
    EXPECT_TRUE(left.onlyRed);
    // The bounds are the outer thirds of the 120 columns: left-aligned ink must average below 40,
    // right-aligned ink above 80. That leaves room for different glyph widths.
    EXPECT_LT(left.meanX, 40);
    label->setHorizontalAlignment(TextHAlignment::RIGHT);
    EXPECT_GT(inkOf(label, 120, 24).meanX, 80);
    label->setVisible(false);
    EXPECT_EQ(inkOf(label, 120, 24).pixels, 0);
}
