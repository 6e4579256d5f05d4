// The finger-painting variants: paint kept inside a shape or one pattern region, line art whose
// regions keep each stroke in, a brush canvas that paints itself, and strokes of a draw node.
#include <thread>

#include "KitTest.h"
#include "PaintingPictures.h"
#include "RowName.h"
#include "kit/scribble/CaculateScribbleNode.h"
#include "kit/scribble/FillNode.h"
#include "kit/scribble/ScribbleArmatureNode.h"
#include "kit/scribble/ScribbleSauce.h"
#include "kit/scribble/ScribbleShapeNode.h"
#include "kit/scribble/ScribbleWireframeNode.h"

using namespace kit_test;
using namespace painting_test;
using eng::Vec2;

namespace {

// Paint reaches a canvas only where a brush stamp and a mask overlap, and it takes its colour from
// a target colour or picture. The masked nodes are given a shape or pattern, a target and a brush,
// then painted at screen points and read back as letters. A pattern built from line art must be
// handed back on a later frame before it lets paint through, while the ready-made colour bands are
// used at once. The sauce and draw node canvases are driven by touches instead, and the armature
// canvas converts its points through a bone that moves.
class PaintingVariantsTest : public KitTest {
protected:
    // A node at (200, 200): its 12 x 5 canvas, centred there, has pixel (x, row from the top) here.
    static Vec2 canvasPoint(int x, int row) { return {194 + x + 0.5f, 202.5f - row - 0.5f}; }
    template <class T>
    T* place(T* node) {
        // The position must stay in step with canvasPoint, which assumes a 12 x 5 canvas centred
        // on (200, 200).
        node->setPosition(200, 200);
        screen->addChild(node);
        return node;
    }
};

TEST_F(PaintingVariantsTest, AShapeKeepsThePaintInsideItsOpaquePart) {
    auto* node = place(ScribbleShapeNode::create({12, 5}));
    node->setShape(
        writeLetters("shape.png", {"WWWW........", "WWWW........", "..WWWW......", "..WWWW......", "............"}));
    node->useTargetColor(colourOf('R'));
    node->useBrush(writeLetters("brush.png", Rows(5, "WWWWWWWWW")));
    // The stamp is 9 x 5, so it covers the shape's opaque part completely, and whatever stays
    // clear was kept out by the shape alone. The shape's white never shows, as only its opacity
    // counts.
    node->paint(canvasPoint(4, 2));  // the brush covers columns 0 to 8
    EXPECT_EQ(lettersOf(node->getCanvas()),
              (Rows{"RRRR........", "RRRR........", "..RRRR......", "..RRRR......", "............"}));
    // A picture target shows through the same shape.
    node->resetCanvas();
    node->useTarget(writeLetters("target.png", Rows(5, "GGGGGGGGGGGG")));
    node->paint(canvasPoint(4, 2));
    EXPECT_EQ(lettersOf(node->getCanvas())[2], "..GGGG......");
}

TEST_F(PaintingVariantsTest, PatternPaintingStaysInsideTheTouchedRegion) {
    auto* node = place(ScribbleLineFrameNode::create({12, 5}));
    node->setPattern(writeLetters("lineart.png", kLineArt), false);
    node->useBrush(writeLetters("brush.png", Rows(5, "WWWWWWWWW")));
    node->useTarget(colourOf('B'));
    node->paint(canvasPoint(5, 2));
    EXPECT_TRUE(lettersOf(node->getCanvas())[2].find('B') == std::string::npos) << "nothing before the pattern loads";
    h::frames(1);
    ASSERT_TRUE(node->isPatternLoaded());

    node->paint(canvasPoint(5, 2));  // the brush reaches from column 1 to 9
    // This is the second palette colour, given to the second region in scan order, the one holding
    // column 5.
    EXPECT_TRUE(h::logged("lTouchedColor 15 10 10 255"));
    EXPECT_EQ(lettersOf(node->getCanvas()),
              (Rows{"............", "....BBB.....", "....BBB.....", "....BBB.....", "............"}));
    // A stroke keeps the region it started in, even across the lines.
    node->paint(canvasPoint(2, 2), canvasPoint(9, 2));
    // The two-point stroke runs from region 1 to region 3, yet neither takes paint: the mask is
    // still region 2, picked by the single-point paint before it. Only a single-point paint, like
    // the next one, chooses a region anew.
    EXPECT_EQ(lettersOf(node->getCanvas())[2], "....BBB.....");
    node->paint(canvasPoint(9, 2));
    EXPECT_EQ(lettersOf(node->getCanvas())[2], "....BBB.BBB.");

    node->debugPattern(true);
    const std::vector<std::string> files = h::filesWritten();
    EXPECT_NE(std::find(files.begin(), files.end(), "pattern_debug.png"), files.end());
}

TEST_F(PaintingVariantsTest, TheFillNodeFillsAWholeRegionAtATap) {
    auto* node = place(FillNode::create({12, 5}));
    node->setStartColor(colourOf('Y'));
    node->setPattern(writeLetters("lineart.png", kLineArt), true);
    // The pattern fills on a worker here, so the test first waits for that to finish, for 2000
    // short sleeps at the most, and then runs the frame that hands the result back.
    for (int i = 0; i < 2000 && Pattern::fillsInFlight() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    h::frames(1);
    ASSERT_TRUE(node->isPatternLoaded());
    EXPECT_TRUE(node->fill(canvasPoint(1, 3)));
    // The paint is on the canvas of the colouring node inside the fill node. One tap near the
    // bottom of region 1 fills both its columns over all three rows, with no brush set.
    EXPECT_EQ(lettersOf(node->getColoringNode()->getCanvas()),
              (Rows{"............", ".YY.........", ".YY.........", ".YY.........", "............"}));
}

TEST_F(PaintingVariantsTest, TheWireframeNodeTakesItsMaskFromThePatternUnderAPoint) {
    auto* node = place(ScribbleWireframeNode::create({12, 5}));
    node->setPattern(writeLetters("regions.png", Rows(5, "RRRRGGGGBBBB")));
    EXPECT_EQ(node->getPatternColor(canvasPoint(5, 1)), colourOf('G'));
    EXPECT_EQ(node->getPatternColor({0, 0}), (eng::Color4B{0, 0, 0, 0})) << "off the pattern";
    // The mask colour is taken from column 9, in the blue band, while the paint below is centred
    // on column 6, in the green one. Only columns 8 to 11 take paint, so the mask follows this
    // call and not the painted point.
    node->setPatternColor(canvasPoint(9, 1));
    node->useTarget(colourOf('W'));
    node->useBrush(writeLetters("brush.png", Rows(5, "WWWWWWWWWWWW")));
    node->paint(canvasPoint(6, 2));
    EXPECT_EQ(lettersOf(node->getCanvas())[0], "........WWWW");

    eng::Node* first = eng::Node::create();
    node->setWireframe(first, {3, 4});
    node->setWireframe(eng::Node::create(), {1, 1});
    EXPECT_EQ(first->getParent(), nullptr) << "the old wire frame goes";
    EXPECT_EQ(node->getWireframe()->getPosition(), (Vec2{1, 1}));
}

struct ToleranceCase {
    const char* name;
    int tolerance;
    std::string painted;
};
const ToleranceCase kTolerances[] = {
    {"Tolerance0", 0, "WWWW........"},
    {"Tolerance1", 1, "WWWW........"},
    {"Tolerance4", 4, "WWWWWWWW...."},
};

class PatternToleranceTest : public PaintingVariantsTest, public ::testing::WithParamInterface<ToleranceCase> {};

// The two red bands differ by 3, so tolerances 0 and 1 keep them apart and 4 joins them. A
// difference equal to the tolerance is not tried. Blue is too far off in every case.
TEST_P(PatternToleranceTest, ThePatternMaskTakesColoursWithinItsTolerance) {
    const ToleranceCase& c = GetParam();
    auto* node = place(ScribblePatternNode::create({12, 5}));
    // Three bands: red 100, red 103, and blue.
    node->setPattern(writePicture("bands.png", 12, 5, [](int x, int) -> eng::Color4B {
        return x < 4   ? eng::Color4B{100, 0, 0, 255}
               : x < 8 ? eng::Color4B{103, 0, 0, 255}
                       : eng::Color4B{0, 0, 255, 255};
    }));
    node->setPatternColor({100, 0, 0, 255});
    node->setTolerance(c.tolerance);
    node->useTarget(colourOf('W'));
    node->useBrush(writeLetters("brush.png", Rows(5, "WWWWWWWWWWWW")));
    node->paint(canvasPoint(6, 2));
    EXPECT_EQ(lettersOf(node->getCanvas())[2], c.painted);
}

INSTANTIATE_TEST_SUITE_P(Tolerances, PatternToleranceTest, ::testing::ValuesIn(kTolerances), RowName());

TEST_F(PaintingVariantsTest, TheSauceCanvasPaintsTintedStampsAlongTheStroke) {
    ScribbleSauce* sauce = ScribbleSauce::create({40, 10});
    sauce->setPosition(100, 100);  // its canvas covers (100, 100) to (140, 110)
    screen->addChild(sauce);
    // Stamps 4 pixels wide set 1.14 apart overlap, so even one long move leaves an unbroken line.
    sauce->setBrush(eng::Sprite::create(writeLetters("blob.png", Rows(4, "WWWW"))));  // spacing 1.14
    sauce->setDrawColor({255, 0, 0});
    std::vector<int> phases;
    sauce->setEventCallback([&](eng::Touch*, int phase) { phases.push_back(phase); });
    h::press({105, 105});
    h::move({115, 105});
    h::release();
    // One call each for the press, the move and the release, in that order.
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 2}));
    const Rows rows = lettersOf(sauce->getCanvas());
    // The stroke runs from canvas x 5 to 15 and the blob reaches 2 further at each end. Columns 4
    // to 15 lie well inside that, which keeps the soft or uneven ends out of the check.
    EXPECT_EQ(rows[5].substr(4, 12), "RRRRRRRRRRRR");
    EXPECT_EQ(rows[5][0], '.');
    sauce->reset();
    EXPECT_EQ(lettersOf(sauce->getCanvas()), Rows(10, std::string(40, '.')));
}

TEST_F(PaintingVariantsTest, TheDrawNodeCanvasDrawsOnlyFromInsideItsArea) {
    CaculateScribbleNode* node = CaculateScribbleNode::create();
    node->setContentSize({100, 100});
    node->setPosition(100, 100);
    screen->addChild(node);
    // The draw node is asked for only after the node has been on the screen for a frame.
    h::frames(1);
    ASSERT_NE(node->getDrawNode(), nullptr);
    EXPECT_FLOAT_EQ(node->getDrawRadius(), 10);
    std::vector<Vec2> moves;
    node->setMoveCallback([&](CaculateScribbleNode*, Vec2 at) { moves.push_back(at); });
    h::press({50, 50});
    h::move({150, 150});  // from outside: no segment
    h::move({160, 150});
    h::release();
    // The callback hears both moves, including the one that came in from outside and drew nothing.
    // The press itself is not reported.
    EXPECT_EQ(moves, (std::vector<Vec2>{{150, 150}, {160, 150}}));
    eng::Image* drawn = eng::Renderer::renderScreen();
    // Image rows count from the top of the 640-point screen, so a height of 150 becomes row 490.
    // Column 155 is the middle of the segment from 150 to 160.
    EXPECT_EQ(drawn->getPixel(155, 640 - 150).a, 255) << "the segment inside";
    // The point (100, 100) lies on the straight way from (50, 50) to (150, 150), where a segment
    // drawn for the first move would show.
    EXPECT_EQ(drawn->getPixel(100, 640 - 100).r, 0) << "nothing on the way in";
    drawn->release();
    node->clear();
    // The same kind of stroke now starts inside the area, so only the switch can be what silences
    // the callback.
    node->setEnable(false);
    moves.clear();
    h::press({150, 150});
    h::move({170, 150});
    h::release();
    EXPECT_TRUE(moves.empty());
}

// An armature at (300, 300) with one bone at (50, 20), twice the size, that a movement takes 10
// points to the right.
const char* const kArm = R"({"name": "painter",
  "bones": [{"name": "arm", "parent": "", "x": 50, "y": 20, "rotation": 0, "scaleX": 2, "scaleY": 2,
             "z": 0, "displays": [], "displayIndex": 0}],
  "animations": [{"name": "reach", "duration": 0.5, "loop": false,
                  "bones": {"arm": [{"time": 0, "x": 0}, {"time": 0.5, "x": 10}]}}]})";

TEST_F(PaintingVariantsTest, TheArmatureCanvasFollowsItsBoneAndTakesPointsThroughIt) {
    eng::EditorArmatureData* data = eng::EditorArmatureData::createFromJson(kArm);
    ASSERT_NE(data, nullptr);
    eng::EditorArmature* armature = eng::EditorArmature::create(data);
    armature->setPosition(300, 300);
    screen->addChild(armature);
    ScribbleArmatureNode* node = ScribbleArmatureNode::create({8, 6});
    // Setting the bone also makes the canvas its child and its current display, so the test never
    // adds the canvas to the screen itself.
    node->setBone(armature->getBone("arm"));
    EXPECT_EQ(node->getParent(), armature->getBone("arm"));
    EXPECT_EQ(armature->getBone("arm")->getCurrentDisplay(), node);
    // Each column has its own letter and the brush is a single pixel, so the letter that appears
    // tells which column a point landed on.
    node->useTarget(writeLetters("target.png", Rows(6, "RGBYMCWK")));
    node->useBrush(writeLetters("dot.png", {"W"}));

    // Canvas pixel (1, top row) is local (-2.5, 2.5): armature (45, 25) through the bone.
    node->paint(Vec2{345, 325});
    EXPECT_EQ(lettersOf(node->getCanvas())[0], ".G......");
    armature->getAnimation()->play("reach");
    h::advance(0.6);
    // The movement has ended with the bone at 60, so armature x 61 is (61 - 60) / 2 = 0.5 from the
    // canvas centre. Adding half the width of 8 gives 4.5, column 4, which is M.
    node->paint(Vec2{355 + 2 * 3, 325});  // three pixels on, on the moved bone
    EXPECT_EQ(lettersOf(node->getCanvas())[0], ".G..M...");
    node->disAntiAliasing();  // nearest: twice the size, each canvas pixel shows as it is
    eng::Image* screenShot = eng::Renderer::renderScreen();
    // This is the first painted pixel, carried 10 points to the right of 345 by the bone.
    EXPECT_EQ(letterOf(screenShot->getPixel(355, 640 - 325)), 'G') << "the canvas is drawn on the bone, scaled";
    screenShot->release();

    node->setOffsetMode(true, {40, 17});  // armature point minus the offset, unscaled
    // The offset leaves (1.5, 2.5), and adding half of the 8 x 6 canvas gives (5.5, 5.5). Neither
    // the bone's place nor its scale takes part, so the dot lands in column 5, which is C.
    node->paint(Vec2{341.5f, 319.5f});    // armature (41.5, 19.5): pixel (5, 5 from the bottom)
    EXPECT_EQ(lettersOf(node->getCanvas())[0], ".G..MC..");
}

}  // namespace
