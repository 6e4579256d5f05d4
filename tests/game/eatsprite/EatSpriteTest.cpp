// Food eaten by bites, on small pictures: which touches bite, what a bite leaves on screen, and
// how the node measures the share eaten.
#include <gtest/gtest.h>

#include <memory>

#include "GameTest.h"
#include "RowName.h"
#include "TestPictures.h"
#include "common/EatSprite.h"

namespace h = eng::harness;

namespace {

// The darker copy of a food pixel has 0.8 of each colour channel: 200, 80, 40 becomes 160, 64, 32,
// with alpha unchanged. The rim check compares exact values, so the two constants must change
// together.
const eng::Color4B kFood{200, 80, 40, 255};
const eng::Color4B kDarkerFood{160, 64, 32, 255};
const eng::Vec2 kBite{105, 112};

// Tests set up a node, move the harness clock and touch it, then read the stamps, the reported
// shares or the drawn pixels. A finger's bite puts a stamp in two mask layers: the full one cuts
// the food, the 0.85 one cuts the darker copy beneath, and the strip between them shows as the
// rim.
class EatSpriteTest : public GameTest {
protected:
    // A 40 x 25 food picture with its corner at (100, 100), 1000 visible pixels, and a bite
    // stamp 12 x 60: tapped at (105, 112), its 0.85 copy covers food columns 100..109 whole and
    // the full stamp one more, so 250 pixels go and one column of rim shows.
    EatSprite* open(bool checkEnable = true, bool enable = true) {
        biteImage = test_pictures::writePicture("bite.png", 12, 60, {255, 255, 255, 255});
        eng::Layer* layer = eng::Layer::create();
        eat = EatSprite::create();
        eat->biteImage = biteImage;
        eat->setCheckEnable(checkEnable);
        eat->setEnable(enable);
        // Reports are kept in order, so the size of shares tells how many measurements have
        // reported; the first measurement only sets the whole and adds no entry.
        eat->percentCallback = [this](float share) { shares.push_back(share); };
        food = eng::Sprite::create(test_pictures::writePicture("food.png", 40, 25, kFood));
        // With the corner as anchor the food spans x 100 to 140 and y 100 to 125, which the touch
        // points and pixel checks below rely on.
        food->setAnchorPoint({0, 0});
        food->setPosition(100, 100);
        eat->addSprite(food);
        eat->CloneSprite();
        layer->addChild(eat);
        h::runLayer(layer);
        return eat;
    }

    // What the eat sprite shows, drawn as its own measurement draws it.
    std::vector<eng::Color4B> pixels(const std::vector<eng::Vec2>& points) const {
        eng::RenderTexture* texture =
            eng::RenderTexture::create(960, 640, eng::Texture2D::PixelFormat::RGBA8888, GL_DEPTH24_STENCIL8);
        texture->beginWithClear(0, 0, 0, 0);
        texture->visit(eat);
        texture->end();
        // The visit only queues draw commands; they have to be rendered before the texture is read
        // back.
        eng::Renderer::getInstance()->render();
        eng::Image* image = texture->newImage(true);
        std::vector<eng::Color4B> found;
        for (const eng::Vec2& p : points)
            found.push_back(image->getPixel(static_cast<int>(p.x), 639 - static_cast<int>(p.y)));
        uint64_t visible = EatSprite::calcute(image);
        // newImage hands over an image the caller owns, so it is released here, after its last use
        // by calcute.
        image->release();
        lastVisible = visible;
        return found;
    }

    // Gives the first child at this z order, or null when there is none or when that child is not
    // a clipping node.
    static eng::ClippingNode* clipAt(EatSprite* node, int z) {
        for (eng::Node* child : node->getChildren())
            if (child->getLocalZOrder() == z) return dynamic_cast<eng::ClippingNode*>(child);
        return nullptr;
    }

    std::string biteImage;
    EatSprite* eat = nullptr;
    eng::Sprite* food = nullptr;
    std::vector<float> shares;
    // Holds the visible pixel count of the latest pixels() call, so read it only after one. It is
    // mutable because pixels() is const.
    mutable uint64_t lastVisible = 0;
};

bool same(const eng::Color4B& a, const eng::Color4B& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

struct TouchPoint {
    const char* name;
    eng::Vec2 point;
    bool bites;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes; it has to stay in the namespace of TouchPoint.
void PrintTo(const TouchPoint& touch, std::ostream* out) { *out << touch.name; }

// The food's edges count as inside: both opposite corners bite, while x 99 and y 126, one unit
// outside, do not.
const TouchPoint kTouchPoints[] = {
    {"OnTheFood", {120, 112}, true}, {"OnItsCorner", {100, 100}, true}, {"OnTheOppositeCorner", {140, 125}, true},
    {"LeftOfIt", {99, 112}, false},  {"AboveIt", {120, 126}, false},    {"FarFromIt", {500, 400}, false},
};

class EatSpriteTouches : public EatSpriteTest, public ::testing::WithParamInterface<TouchPoint> {};

TEST_P(EatSpriteTouches, TouchesInsideAFoodRectangleBiteWhereTheFingerLifts) {
    const TouchPoint& c = GetParam();
    open(false);
    std::vector<eng::Vec2> bites;
    eat->biteCallback = [&](eng::Vec2 world) { bites.push_back(world); };
    const size_t mark = h::soundMark();
    h::tap(c.point);
    EXPECT_EQ(eat->getMaksLayer()->getChildrenCount(), c.bites ? 1u : 0u);
    EXPECT_EQ(eat->getDownMaskLayer()->getChildrenCount(), c.bites ? 1u : 0u);
    EXPECT_EQ(count(h::soundsSince(mark), "eat.mp3"), c.bites ? 1 : 0);
    EXPECT_EQ(countOf<eng::ParticleSystem>(), c.bites ? 1 : 0);
    ASSERT_EQ(bites.size(), c.bites ? 1u : 0u);
    if (c.bites) {
        EXPECT_EQ(bites[0], c.point);
        eng::Node* stamp = eat->getMaksLayer()->getChildren()[0];
        // The eat sprite stays at the origin of its layer, so a stamp's position in the mask
        // equals the world point of the touch.
        EXPECT_EQ(stamp->getPosition(), c.point);
        EXPECT_FLOAT_EQ(eat->getDownMaskLayer()->getChildren()[0]->getScale(), 0.85f);
    }
}

INSTANTIATE_TEST_SUITE_P(Points, EatSpriteTouches, ::testing::ValuesIn(kTouchPoints), RowName());

// The touch test goes by the food's rectangle and not by what is left of it, so a second bite at
// the same point adds a second stamp.
TEST_F(EatSpriteTest, AnEatenSpotStillTakesABite) {
    open(false);
    h::tap(kBite);
    h::tap(kBite);
    EXPECT_EQ(eat->getMaksLayer()->getChildrenCount(), 2u);
}

TEST_F(EatSpriteTest, ABiteLeavesAHoleWithADarkerRimAndAQuarterEaten) {
    open();
    h::advance(2.1);  // the first measurement: the whole food, 1000 pixels
    EXPECT_TRUE(shares.empty());
    h::tap(kBite);
    // The full stamp spans x 99 to 111 and the 0.85 one 99.9 to 110.1. Pixel centres lie at half
    // units, so column 109 is cut by both, 110 by the full stamp only, and 111 by neither. The
    // first three points lie in the hole, two of them at its opposite corners.
    const auto seen = pixels({{104, 110}, {100, 124}, {109, 100}, {110, 110}, {111, 110}, {139, 124}});
    EXPECT_EQ(seen[0].a, 0);  // gone under both stamps
    EXPECT_EQ(seen[1].a, 0);
    EXPECT_EQ(seen[2].a, 0);
    EXPECT_TRUE(same(seen[3], kDarkerFood));  // between the 0.85 stamp and the full one
    EXPECT_TRUE(same(seen[4], kFood));        // beyond the full stamp
    EXPECT_TRUE(same(seen[5], kFood));
    // The 25 rim pixels still count as visible: only the 10 columns of 25 under both stamps are
    // gone, and 1 - 750 / 1000 gives the share of 0.25 below.
    EXPECT_EQ(lastVisible, 750u);
    h::advance(2.0);
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_FLOAT_EQ(shares[0], 0.25f);
    EXPECT_FLOAT_EQ(eat->getEatPercentage(), 0.25f);
}

// The bite comes before the count at 2.0 s, so the whole is 750 pixels and the count at 4.0 s
// reports 1 - 750 / 750 = 0.
TEST_F(EatSpriteTest, BitesBeforeTheFirstMeasurementArePartOfTheWholeFood) {
    open();
    h::advance(1.0);
    h::tap(kBite);
    h::advance(1.1);  // the first measurement, at 2.0 s, takes the bitten food as whole
    EXPECT_TRUE(shares.empty());
    h::advance(2.0);
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_FLOAT_EQ(shares[0], 0.0f);
    h::advance(2.0);
    EXPECT_EQ(shares.size(), 2u);  // every measurement from the second on reports
}

TEST_F(EatSpriteTest, FoodThatShowsNothingCountsAsOnePixel) {
    open();
    food->setVisible(false);
    // The darker copies have to be hidden too, or they would show through where the food was and
    // be counted.
    for (eng::Node* copy : clipAt(eat, EatSprite::lowerClipZOrder)->getChildren()) copy->setVisible(false);
    EXPECT_FLOAT_EQ(eat->getEatPercentage(), 0.0f);  // nothing measured yet: no share, not 0/0
    h::advance(4.1);
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_FLOAT_EQ(shares[0], 1.0f);  // 1 - 0 / 1
}

TEST_F(EatSpriteTest, SwitchedOffItNeitherBitesNorMeasuresUntilSwitchedOn) {
    open(true, false);
    h::tap(kBite);
    EXPECT_EQ(eat->getMaksLayer()->getChildrenCount(), 0u);
    // Switching off leaves the timer scheduled; its ticks just do no measuring, which is why
    // switching on again needs no new setup.
    EXPECT_TRUE(eat->isScheduled(EatSprite::checkKey));
    h::advance(6.0);
    EXPECT_TRUE(shares.empty());
    eat->setEnable(true);
    // Ticks come every 2 s: of the 11 s in all, the one at 8 s sets the whole and the one at 10 s
    // reports.
    h::advance(5.0);  // the first count only comes now, so one report
    EXPECT_EQ(shares.size(), 1u);
}

TEST_F(EatSpriteTest, WithoutTheCheckItNeverMeasures) {
    open(false);
    EXPECT_FALSE(eat->isScheduled(EatSprite::checkKey));
    h::advance(6.0);
    EXPECT_TRUE(shares.empty());
}

TEST_F(EatSpriteTest, CountsPixelsAboveAlphaTenThatAreNotPureBlack) {
    struct Case {
        eng::Color4B pixel;
        uint64_t counted;
    };
    const Case cases[] = {
        {{200, 80, 40, 10}, 0}, {{200, 80, 40, 11}, 1}, {{0, 0, 0, 255}, 0},     {{0, 0, 0, 11}, 0},
        {{0, 0, 1, 11}, 1},     {{1, 0, 0, 255}, 1},    {{255, 255, 255, 0}, 0},
    };
    for (const Case& c : cases) {
        // The second pixel always counts, which gives the + 1 below and shows that counting goes
        // on after a rejected pixel. The 2 passed to calcute is a number of pixels, not of bytes.
        const unsigned char rgba[8] = {c.pixel.r, c.pixel.g, c.pixel.b, c.pixel.a, 9, 9, 9, 255};
        EXPECT_EQ(EatSprite::calcute(rgba, 2), c.counted + 1)
            << int(c.pixel.r) << " " << int(c.pixel.g) << " " << int(c.pixel.b) << " " << int(c.pixel.a);
    }
    // The cast picks the image overload; a missing image counts as 0 pixels.
    EXPECT_EQ(EatSprite::calcute(static_cast<const eng::Image*>(nullptr)), 0u);
}

TEST_F(EatSpriteTest, DarkerCopiesFollowTheFoodSprites) {
    eng::Layer* layer = eng::Layer::create();
    EatSprite* node = EatSprite::create();
    eng::Sprite* piece = eng::Sprite::create(test_pictures::writePicture("piece.png", 30, 20));
    // Every property is given a value other than its default, so one that the copy failed to take
    // over would show up below.
    piece->setPosition(300, 200);
    piece->setRotation(30);
    piece->setScale(1.5f, 0.5f);
    piece->setAnchorPoint({0.2f, 0.7f});
    piece->setLocalZOrder(4);
    piece->setFlippedX(true);
    piece->setColor({255, 101, 5});
    node->addSprite(piece);
    node->CloneSprite();
    layer->addChild(node);
    h::runLayer(layer);

    eng::ClippingNode* lower = clipAt(node, EatSprite::lowerClipZOrder);
    ASSERT_NE(lower, nullptr);
    ASSERT_EQ(lower->getChildrenCount(), 1u);
    auto* copy = dynamic_cast<eng::Sprite*>(lower->getChildren()[0]);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getTexture(), piece->getTexture());
    EXPECT_EQ(copy->getTextureRect().size, piece->getTextureRect().size);
    EXPECT_EQ(copy->getPosition(), piece->getPosition());
    EXPECT_FLOAT_EQ(copy->getRotation(), 30);
    EXPECT_FLOAT_EQ(copy->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(copy->getScaleY(), 0.5f);
    EXPECT_EQ(copy->getAnchorPoint(), piece->getAnchorPoint());
    EXPECT_EQ(copy->getLocalZOrder(), 4);
    EXPECT_TRUE(copy->isFlippedX());
    EXPECT_FALSE(copy->isFlippedY());
    // Each channel is multiplied by 0.8 and cut to a whole number: 101 gives 80.8 and ends as 80,
    // where rounding would give 81. The food itself keeps its colour.
    EXPECT_EQ(copy->getColor(), (eng::Color3B{204, 80, 4}));
    EXPECT_EQ(piece->getColor(), (eng::Color3B{255, 101, 5}));
    eng::ClippingNode* upper = clipAt(node, EatSprite::upperClipZOrder);
    ASSERT_NE(upper, nullptr);
    // Inverted, the clip shows food where the mask has no stamp. The threshold makes stamp pixels
    // of alpha 0.05 or less cut nothing, so transparent corners of a bite picture leave the food
    // whole.
    EXPECT_TRUE(upper->isInverted());
    EXPECT_FLOAT_EQ(upper->getAlphaThreshold(), 0.05f);
    EXPECT_EQ(upper->getStencil(), node->getMaksLayer());
    EXPECT_EQ(lower->getStencil(), node->getDownMaskLayer());
}

TEST_F(EatSpriteTest, ResetMakesTheFoodWholeAndCountsAfresh) {
    open();
    h::advance(2.1);
    h::tap(kBite);
    h::advance(2.0);
    ASSERT_EQ(shares.size(), 1u);
    eat->reset();
    EXPECT_EQ(eat->getMaksLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(eat->getDownMaskLayer()->getChildrenCount(), 0u);
    // This call also refreshes lastVisible for the next check, so the two lines must keep their
    // order.
    EXPECT_TRUE(same(pixels({{104, 110}})[0], kFood));
    EXPECT_EQ(lastVisible, 1000u);
    // The 2.5 s hold exactly one tick whether reset() restarts the 2 s timer, at 4.1 s, or lets it
    // run on: it falls at 6.1 or 6.0 s.
    h::advance(2.5);  // a new first measurement: no report
    EXPECT_EQ(shares.size(), 1u);
    h::advance(2.0);
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_FLOAT_EQ(shares[1], 0.0f);
}

TEST_F(EatSpriteTest, EatsItselfInSixSilentBitesHalfASecondApart) {
    open(false);
    // Replaces the picture given in open(); the scales checked below only come out if
    // autoEatSelf() uses the path set at this moment.
    eat->biteImage = test_pictures::writePicture("round.png", 10, 5, {255, 255, 255, 255});
    const size_t mark = h::soundMark();
    eat->autoEatSelf();
    std::vector<size_t> stamps;
    // Looking a quarter second off the half-second beat keeps each sample clear of the moment a
    // bite lands.
    h::advance(0.25);
    for (int i = 0; i < 6; ++i) {
        stamps.push_back(eat->getMaksLayer()->getChildrenCount());
        h::advance(0.5);
    }
    EXPECT_EQ(stamps, (std::vector<size_t>{1, 2, 3, 4, 5, 6}));
    h::advance(2.0);
    ASSERT_EQ(eat->getMaksLayer()->getChildrenCount(), 6u);
    EXPECT_TRUE(h::soundsSince(mark).empty());
    // Fit scale 2 * min(20 / 10, 12.5 / 5) = 4: the stamps at 4.2 and 4.3, from their corner.
    const float w = 40, hgt = 25;
    for (int i = 0; i < 6; ++i) {
        eng::Node* upper = eat->getMaksLayer()->getChildren()[i];
        eng::Node* lower = eat->getDownMaskLayer()->getChildren()[i];
        // Two rows of three: x is 100, 111.43 and 122.86, y is 116.25 for the first three bites
        // and 106.25 for the rest.
        const eng::Vec2 expected = eng::Vec2{100, 100} + (i < 3 ? eng::Vec2{i * w / 3.5f, 0.65f * hgt}
                                                                : eng::Vec2{(i - 3) * w / 3.5f, 0.25f * hgt});
        EXPECT_NEAR(upper->getPositionX(), expected.x, 1e-3) << i;
        EXPECT_NEAR(upper->getPositionY(), expected.y, 1e-3) << i;
        EXPECT_EQ(upper->getAnchorPoint(), (eng::Vec2{0, 0}));
        EXPECT_FLOAT_EQ(upper->getScale(), 4.2f);
        // Here the lower stamp is the larger one, the reverse of a finger's bite, so the darker
        // copy is cut beyond the food's hole and no rim shows.
        EXPECT_FLOAT_EQ(lower->getScale(), 4.3f);
    }
}

TEST_F(EatSpriteTest, WithoutABitePictureItEatsNothingByItself) {
    open(false);
    eat->biteImage = "no/such/bite.png";
    eat->autoEatSelf();
    // Longer than all six bites would take, so the absence of stamps is not just a matter of
    // looking too early.
    h::advance(3.5);
    EXPECT_EQ(eat->getMaksLayer()->getChildrenCount(), 0u);
    EXPECT_TRUE(h::logged("cannot be loaded"));
}

TEST_F(EatSpriteTest, WithoutFoodItEatsNothingByItself) {
    // The node is built by hand because open() always adds food.
    EatSprite* empty = EatSprite::create();
    eng::Layer* layer = eng::Layer::create();
    layer->addChild(empty);
    h::runLayer(layer);
    empty->autoEatSelf();
    h::advance(3.5);
    EXPECT_EQ(empty->getMaksLayer()->getChildrenCount(), 0u);
    EXPECT_TRUE(h::logged("no food"));
}

TEST_F(EatSpriteTest, AReportMayClearItsOwnCallback) {
    open();
    int reports = 0;
    eat->percentCallback = [&](float) {
        ++reports;
        // From here on the lambda's captures may be gone, so nothing after this line may use them,
        // and the node has to keep the function alive while it runs. The count is therefore raised
        // first.
        eat->percentCallback = nullptr;  // destroys the function that is running
    };
    h::advance(6.0);
    EXPECT_EQ(reports, 1);
}

}  // namespace
