// The loading overlay: monsters hidden at first, then jumping one picture at a time, stars over
// the top, the background filling a wider screen, and a back key that goes nowhere.
#include <set>

#include "CrossFixture.h"
#include "cross/CrossLoadingLayer.h"

namespace cross_test {
namespace {

constexpr float kAtlasColumn = 106;  // the sprite sheet's monster pictures stand side by side

class CrossLoadingLayerTest : public CrossTest {
protected:
    CrossLoadingLayer* openOverlay() {
        CrossLoadingLayer* overlay = CrossLoadingLayer::create();
        EXPECT_NE(overlay, nullptr);
        screen->addChild(overlay);
        return overlay;
    }
    static eng::Sprite* monster(int place) {
        return dynamic_cast<eng::Sprite*>(h::find("monster" + std::to_string(place)));
    }
    // The picture a shown monster wears: its column in the sprite sheet.
    static int pictureOf(const eng::Sprite* sprite) {
        return static_cast<int>(sprite->getTextureRect().origin.x / kAtlasColumn + 0.5f);
    }
    static int starsOf(const CrossLoadingLayer* overlay) {
        int stars = 0;
        for (eng::Node* child : overlay->getChildren())
            if (dynamic_cast<eng::Sprite*>(child)) ++stars;
        return stars;
    }
};

TEST_F(CrossLoadingLayerTest, MonstersStartHiddenThenJumpWithNoPictureTwiceAtOnce) {
    CrossLoadingLayer* overlay = openOverlay();
    for (int place = 0; place < CrossLoadingLayer::monsterCount; ++place) {
        ASSERT_NE(monster(place), nullptr);
        EXPECT_FALSE(monster(place)->isVisible()) << place;
    }
    std::vector<eng::Vec2> homes;
    for (int place = 0; place < CrossLoadingLayer::monsterCount; ++place)
        homes.push_back(monster(place)->getPosition());

    std::set<int> placesUsed, picturesUsed;
    std::vector<double> shownSince(CrossLoadingLayer::monsterCount, -1);
    for (int frame = 0; frame < 12 * 60; ++frame) {
        h::frames(1);
        std::set<int> wornNow;
        for (int place = 0; place < CrossLoadingLayer::monsterCount; ++place) {
            eng::Sprite* sprite = monster(place);
            if (!sprite->isVisible()) {
                if (shownSince[place] >= 0) {
                    // Its jump is over: back at its place, after about 1.5 s.
                    EXPECT_NEAR(h::now() - shownSince[place], 1.5, 0.05) << place;
                    EXPECT_EQ(sprite->getPosition(), homes[place]) << place;
                    shownSince[place] = -1;
                }
                continue;
            }
            if (shownSince[place] < 0) shownSince[place] = h::now();
            const int picture = pictureOf(sprite);
            EXPECT_TRUE(wornNow.insert(picture).second) << "picture " << picture << " twice at " << h::now();
            placesUsed.insert(place);
            picturesUsed.insert(picture);
        }
    }
    // Every place and picture came free again and was used again.
    EXPECT_EQ(placesUsed.size(), 6u);
    EXPECT_EQ(picturesUsed.size(), 6u);
    EXPECT_GE(starsOf(overlay), 1);
}

TEST_F(CrossLoadingLayerTest, TheFirstStarComesWithinTheFirstSecondAndFadesAway) {
    CrossLoadingLayer* overlay = openOverlay();
    EXPECT_EQ(starsOf(overlay), 0);
    h::advance(0.95);
    EXPECT_EQ(starsOf(overlay), 1);
    h::advance(7.0);  // 6 to 6.9 s of fading, then it is gone; the next one came at 3 s
    EXPECT_LE(starsOf(overlay), 2);
    EXPECT_GE(starsOf(overlay), 1);
}

TEST_F(CrossLoadingLayerTest, TheBackKeyReachesNoOtherHandlerWhileTheOverlayIsUp) {
    int screenAsked = 0;
    KeyBackEvent::getInstance()->addBackEvent(
        [&screenAsked] {
            ++screenAsked;
            return true;
        },
        screen);
    CrossLoadingLayer* overlay = openOverlay();
    h::frames(1);
    h::back();
    EXPECT_EQ(screenAsked, 0);
    overlay->removeFromParent();
    h::frames(1);
    h::back();
    EXPECT_EQ(screenAsked, 1);
}

class CrossLoadingLayerWideTest : public CrossLoadingLayerTest {
protected:
    eng::Size frame() const override { return {1136, 640}; }
};

TEST_F(CrossLoadingLayerWideTest, TheBackgroundIsScaledToTheWiderVisibleArea) {
    openOverlay();
    eng::Node* bg = h::find("bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_FLOAT_EQ(bg->getContentSize().width, 960);
    EXPECT_FLOAT_EQ(bg->getScaleX(), 1136.0f / 960.0f);
    EXPECT_FLOAT_EQ(bg->getScaleY(), 1136.0f / 960.0f);
}

}  // namespace
}  // namespace cross_test
