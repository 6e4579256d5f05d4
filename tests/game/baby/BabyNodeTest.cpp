// The unicorn baby in the fixture room: its actions and voices, the way back to idle, growing up,
// dressing from the wardrobe, the hair style's pictures and the quilt.
#include "BabyTest.h"
#include "RowName.h"
#include "baby/meadowBabyNode.h"

using namespace baby_test;

namespace {

class BabyNodeTest : public BabyTest {
protected:
    // Opens the room on first use, or again after a test has set room to null. Hair style and
    // wardrobe must be set in the rules before this call where a test wants them on the new baby.
    meadowBabyNode* addBaby() {
        if (!room) openRoom();
        meadowBabyNode* baby = meadowBabyNode::create();
        baby->setPosition(480, 200);
        room->addChild(baby);
        return baby;
    }
    // The index of the picture the slot shows, with -1 for nothing. The slot must exist in the
    // armature.
    static int shown(meadowBabyNode* baby, const std::string& slot) {
        return baby->getArmatureDisplay()->getSlot(slot)->getDisplayIndex();
    }
    static eng::SkeletonAnimation* animation(meadowBabyNode* baby) {
        return baby->getArmatureDisplay()->getAnimation();
    }
};

TEST_F(BabyNodeTest, TheBabyIsTheUnicornArmatureAtHalfScaleWithNothingOn) {
    meadowBabyNode* baby = addBaby();
    ASSERT_TRUE(baby->getArmatureDisplay());
    EXPECT_EQ(baby->getArmatureName(), "unicorn_girl");
    EXPECT_EQ(baby->getArmatureDisplay()->getArmatureName(), "Armature");
    // The half scale sits on the armature inside the node. The baby's own scale is separate, and
    // it is the one that growing up changes.
    EXPECT_EQ(baby->getArmatureDisplay()->getScale(), 0.5f);
    for (const std::string& slot : meadowBabyCareLogic::wardrobeSlots) EXPECT_EQ(shown(baby, slot), -1) << slot;
    EXPECT_EQ(shown(baby, "quilt0"), -1);
    EXPECT_EQ(baby->getAnimationNames()[kBabyIdle], "default_wink_s");
    EXPECT_EQ(meadowBabyNode::create("no_such_baby")->getArmatureDisplay(), nullptr);  // logged, shows nothing
}

TEST_F(BabyNodeTest, EachAnimationHasItsVoiceOnceOrInALoop) {
    meadowBabyNode* baby = addBaby();
    const std::pair<std::vector<const char*>, const char*> table[] = {
        {{"default0", "growup", "swimming_s", "swimming_old", "eat_milk_satisfaction_old", "eat_milk_satisfaction_s"},
         "sound/baby/laugh.mp3"},
        {{"default1_old", "default1_s", "doctor_happy", "shawer_old", "shawer_s", "包浴巾"}, "sound/baby/smile.mp3"},
        {{"doze_old", "doze_s"}, "sound/baby/falling_asleep.mp3"},
        {{"hungry_s", "wc_cry_old", "wc_cry_s", "doctor_sweat"}, "sound/baby/babyCry.mp3"},
        {{"default_wink_old", "default_wink_s"}, "sound/baby/heng.mp3"},
    };
    for (const auto& [names, sound] : table)
        for (const char* name : names) {
            SCOPED_TRACE(name);
            const size_t mark = h::soundMark();
            baby->playAction(name, 1);
            // Compares the whole list, so a second voice or an extra sound fails too, not only a
            // missing one.
            EXPECT_EQ(h::soundsSince(mark), std::vector<std::string>{sound});
            EXPECT_EQ(animation(baby)->getLastAnimationName(), name);
            EXPECT_EQ(animation(baby)->getFadeInTime(), 0.3f);
        }
    // A name outside the table plays in silence.
    const size_t mark = h::soundMark();
    baby->playAction("no_voice", 1);
    EXPECT_TRUE(h::soundsSince(mark).empty());

    // Played without end, the voice repeats: every 4.5 s, or 6.0 s for the wink; a new play stops it.
    for (const auto& [name, sound, interval] : {std::tuple{"default0", "sound/baby/laugh.mp3", 4.5},
                                                std::tuple{"default_wink_s", "sound/baby/heng.mp3", 6.0}}) {
        SCOPED_TRACE(name);
        const size_t loopMark = h::soundMark();
        // Taken from the clock that also stamps the sounds, so the differences below are true
        // delays.
        const double start = h::now();
        baby->playAction(name, 0);
        EXPECT_TRUE(baby->getActionByTag(meadowBabyNode::voiceActionTag));
        // Long enough for three plays and no fourth: at 4.5 s they fall at 0, 4.5 and 9.0 within a
        // window of 9.1 s, and the next would come at 13.5.
        h::advance(2 * interval + 0.1);
        const std::vector<double> times = timesOf(sound, loopMark);
        ASSERT_EQ(times.size(), 3u);
        EXPECT_NEAR(times[0] - start, 0, 0.02);
        EXPECT_NEAR(times[1] - start, interval, 0.02);
        EXPECT_NEAR(times[2] - start, 2 * interval, 0.02);
        // Zero play times means an endless loop.
        EXPECT_EQ(animation(baby)->getPlayTimes(), 0);
    }
    // A single play must also remove the repeating voice left by the loop before it, or the wink
    // would go on sounding over the doze.
    baby->playAction("doze_s", 1);
    EXPECT_FALSE(baby->getActionByTag(meadowBabyNode::voiceActionTag));
}

TEST_F(BabyNodeTest, AOneShotActionGoesBackToTheIdleLoopAfterItEnds) {
    meadowBabyNode* baby = addBaby();
    baby->play(kBabyHappy);
    EXPECT_EQ(animation(baby)->getLastAnimationName(), "default1_s");
    const double length = animation(baby)->getDuration("default1_s");
    // The way back waits a little after the animation's end: 0.6 s past it the old animation is
    // still the last one, and 0.75 s past it the idle loop has begun.
    h::advance(length + 0.6);
    EXPECT_EQ(animation(baby)->getLastAnimationName(), "default1_s");
    const size_t mark = h::soundMark();
    h::advance(0.15);
    EXPECT_EQ(animation(baby)->getLastAnimationName(), "default_wink_s");
    EXPECT_EQ(animation(baby)->getPlayTimes(), 0);
    // The mark was set just before the switch, so this is the idle loop's first voice and nothing
    // else.
    EXPECT_EQ(h::soundsSince(mark), std::vector<std::string>{"sound/baby/heng.mp3"});
    EXPECT_TRUE(baby->getActionByTag(meadowBabyNode::voiceActionTag));

    // A new action before the way back cancels it.
    baby->play(kBabyCry);
    // The length is still that of the happy animation. This wait and the next end 1.3 s past it,
    // beyond the moment at which the way back came above.
    h::advance(length + 0.3);
    baby->playRepeat(kBabyDoze);
    h::advance(1.0);
    EXPECT_EQ(animation(baby)->getLastAnimationName(), "doze_s");

    // playImmediately plays at once, without a fade and without a way back.
    baby->playImmediately(kBabySwim, 1);
    EXPECT_EQ(animation(baby)->getFadeInTime(), -1);
    // Well past the 0.75 s within which play would have gone back to idle; the swimming animation
    // stays the last one.
    h::advance(length + 1.0);
    EXPECT_EQ(animation(baby)->getLastAnimationName(), "swimming_s");
}

TEST_F(BabyNodeTest, ActionsWithoutANameAreIgnored) {
    meadowBabyNode* baby = addBaby();
    baby->playRepeat(kBabyDoze);
    // One value below the range, the first one past its end, and one far outside.
    for (int value : {-1, static_cast<int>(kBabyActionCount), 99}) {
        SCOPED_TRACE(value);
        const size_t mark = h::soundMark();
        baby->play(static_cast<BABYACTION>(value));
        baby->playRepeat(static_cast<BABYACTION>(value));
        baby->playImmediately(static_cast<BABYACTION>(value), 2);
        EXPECT_TRUE(h::soundsSince(mark).empty());
        // Ignoring means more than silence: the doze that was running goes on. No time passes
        // inside the loop, so the doze's own repeating voice cannot disturb the check above.
        EXPECT_EQ(animation(baby)->getLastAnimationName(), "doze_s");
    }
    EXPECT_TRUE(h::logged("play of action 99, which has no animation"));
    EXPECT_TRUE(h::logged("playImmediately of action -1"));
}

TEST_F(BabyNodeTest, GrowingUpScalesTheBabyToFullSizeAndTakesTheGrownUpNames) {
    meadowBabyNode* baby = addBaby();
    baby->setScale(0.6f);
    // The flag in the rules is set before the baby is told to grow; afterwards the names it uses
    // are the grown-up ones.
    rules()->setGrowUp(true);
    baby->growUp();
    EXPECT_EQ(animation(baby)->getLastAnimationName(), "growup");
    EXPECT_EQ(baby->getAnimationNames()[kBabyIdle], "default_wink_old");
    // Traced from the call: at 0.55 s the scale has not moved, at 1.6 s it is halfway with (0.6 +
    // 1.0) / 2 = 0.8, and at 2.7 s it has arrived at 1.0.
    h::advance(0.55);
    EXPECT_FLOAT_EQ(baby->getScale(), 0.6f);
    h::advance(1.05);
    EXPECT_NEAR(baby->getScale(), 0.8f, 0.02);
    h::advance(1.1);
    EXPECT_FLOAT_EQ(baby->getScale(), 1.0f);
    // The three waits above add up to 2.7 s, so this one ends 0.9 s after the end of the growing
    // animation, when the way back to idle is over.
    h::advance(animation(baby)->getDuration("growup") + 0.9 - 2.7);
    EXPECT_EQ(animation(baby)->getLastAnimationName(), "default_wink_old");
}

// One call of getClothes and the pieces expected right after it. Slots that are not listed are not
// checked.
struct WardrobeStep {
    const char* item;
    std::vector<std::pair<const char*, int>> shows;
};
// The pieces in before are in the rules when the baby is created. The steps then run in order on
// that one baby, so each builds on the result of the last.
struct DressingCase {
    const char* name;
    std::vector<std::pair<const char*, int>> before;
    std::vector<WardrobeStep> steps;
};
// GoogleTest finds this by its argument type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const DressingCase& c, std::ostream* out) { *out << c.name; }

// An item is a kind and a piece number. When a piece of that kind is already on, a call only takes
// it off: with clothes 1 worn, the first "clothes2" gives -1 and the second gives 2. Pairs go on
// and off together, and the right side has its own numbering: earring0 shows 0 on the left and 4
// on the right. Only suit 0 fills the slot suit444; suit2 leaves it at -1. A suit and separate
// clothes push each other off.
const DressingCase kDressings[] = {
    {"ASuitOnABareBabyThenOff",
     {},
     {{"suit0", {{"suit4", 0}, {"suit444", 0}, {"clothes4", -1}, {"pants1", -1}}},
      {"suit0", {{"suit4", -1}, {"suit444", -1}}}}},
    {"ASuitTakesTheTopAndTrousersOff",
     {{"clothes4", 1}, {"pants1", 2}},
     {{"suit2", {{"suit4", 2}, {"suit444", -1}, {"clothes4", -1}, {"pants1", -1}}}}},
    {"ATopOverATopTakesItOffFirst",
     {{"clothes4", 1}},
     {{"clothes2", {{"clothes4", -1}}}, {"clothes2", {{"clothes4", 2}}}}},
    {"ATopOrTrousersTakeTheSuitOff",
     {{"suit4", 0}, {"suit444", 0}},
     {{"pants3", {{"pants1", 3}, {"suit4", -1}, {"suit444", -1}}}}},
    {"EarringsInAPair",
     {},
     {{"earring0", {{"leftearring5", 0}, {"rightearring4", 4}}},
      {"earring1", {{"leftearring5", -1}, {"rightearring4", -1}}}}},
    {"ShoesInAPair", {}, {{"shoes1", {{"leftshoes4", 1}, {"rightshoes4", 4}}}, {"shoes4", {{"rightshoes4", -1}}}}},
    {"HatNecklaceAndRing",
     {},
     {{"hat2", {{"hat3", 2}}}, {"necklace3", {{"necklace0", 3}}}, {"ring7", {{"ring", 0}}}, {"ring1", {{"ring", -1}}}}},
    {"NamesThatChangeNothing",
     {{"hat3", 1}},
     {{"", {{"hat3", 1}}},
      {"hatX", {{"hat3", 1}}},
      {"shoes5", {{"leftshoes4", -1}, {"rightshoes4", -1}}},
      {"earring9", {{"leftearring5", -1}}},
      {"scarf1", {{"hat3", 1}}}}},
};

class BabyNodeDressing : public BabyNodeTest, public ::testing::WithParamInterface<DressingCase> {};

TEST_P(BabyNodeDressing, DressingTogglesPiecesAndPairsThem) {
    const DressingCase& c = GetParam();
    for (const auto& [slot, piece] : c.before) rules()->setWardrobe(slot, piece);
    meadowBabyNode* baby = addBaby();
    for (const WardrobeStep& step : c.steps) {
        SCOPED_TRACE(step.item);
        const size_t mark = h::soundMark();
        // Sparkles of earlier steps may still be there, as no time passes between steps, so only
        // the increase is checked.
        const int sparkles = countOf<eng::ParticleSystem>(baby);
        baby->getClothes(step.item);
        for (const auto& [slot, piece] : step.shows) {
            EXPECT_EQ(shown(baby, slot), piece) << slot;
            // The slot and the rules must agree, since a later baby is dressed from the rules.
            EXPECT_EQ(rules()->getWardrobe(slot), piece) << slot;
        }
        // The sound and the sparkle come with each call, even for an empty name or a piece that
        // does not exist.
        EXPECT_EQ(h::soundsSince(mark), std::vector<std::string>{"sound/done.mp3"});
        EXPECT_EQ(countOf<eng::ParticleSystem>(baby), sparkles + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Wardrobe, BabyNodeDressing, ::testing::ValuesIn(kDressings), RowName());

TEST_F(BabyNodeTest, APieceTheWardrobeLacksIsLogged) {
    addBaby()->getClothes("shoes5");
    EXPECT_TRUE(h::logged("there is no shoes piece 5"));
}

TEST_F(BabyNodeTest, ANewBabyWearsWhatTheLastOnePutOn) {
    meadowBabyNode* first = addBaby();
    first->getClothes("hat2");
    first->getClothes("earring3");
    h::runLayer(eng::Layer::create());  // the next room
    // The old room went with its scene. Clearing the pointer makes addBaby open a new one instead
    // of adding to the old.
    room = nullptr;
    meadowBabyNode* second = addBaby();
    // The second baby was never given these items; it takes them from the shared rules. The third
    // earring again differs by side, 3 on the left and 2 on the right.
    EXPECT_EQ(shown(second, "hat3"), 2);
    EXPECT_EQ(shown(second, "leftearring5"), 3);
    EXPECT_EQ(shown(second, "rightearring4"), 2);
    EXPECT_EQ(shown(second, "clothes4"), -1);
}

// The fields hair and down are the expected slot indices, with -1 for nothing shown. With
// ownPictures set, both slots must also carry the style's own textures.
struct HairCase {
    const char* name;
    const char* style;
    int hair, down;
    bool ownPictures;
};
void PrintTo(const HairCase& c, std::ostream* out) { *out << c.style; }

// The first number picks the hair piece and must be 1 to 5, so 0 and 6 show nothing. The down
// piece is numbered differently: style 1 shows 1, style 2 shows 0 and style 5 shows 3. A path that
// leads out of the folder is refused although a 4 stands in it.
const HairCase kHairStyles[] = {
    {"Hair_3_1", "hair_3_1", 3, -1, true},  // the third style has no down piece
    {"Hair_5_2", "hair_5_2", 5, 3, false},  // its own hair picture, no down picture: the armature's stays below
    {"Hair_1_1", "hair_1_1", 1, 1, false},   {"Hair_2_9", "hair_2_9", 2, 0, false},
    {"NoPieceNumber", "ab", -1, -1, false},  {"Hair_0_1", "hair_0_1", -1, -1, false},
    {"Hair_6_1", "hair_6_1", -1, -1, false}, {"AnOutsidePath", "../4_1", -1, -1, false},
};

class BabyNodeHair : public BabyNodeTest, public ::testing::WithParamInterface<HairCase> {};

TEST_P(BabyNodeHair, TheHairStyleChoosesTheHairPiecesAndItsOwnPictures) {
    const HairCase& c = GetParam();
    auto pictureOf = [](meadowBabyNode* baby, const char* slot) {
        return baby->getArmatureDisplay()->getSlot(slot)->getDisplay()->getTexture();
    };
    // The cache hands out one texture per path, so comparing pointers is enough to tell which
    // picture a slot carries.
    eng::Texture2D* styled = eng::TextureCache::getInstance()->addImage("stageart/PNG/hairsalon/hair/hair_3_1.png");
    eng::Texture2D* styledDown =
        eng::TextureCache::getInstance()->addImage("stageart/PNG/hairsalon/hair/hair_3_1_down.png");
    // Without this check a missing fixture picture would give null, and the comparisons below
    // would prove nothing.
    ASSERT_TRUE(styled && styledDown);
    rules()->setHairStyle(c.style);
    meadowBabyNode* baby = addBaby();
    EXPECT_EQ(shown(baby, "hair"), c.hair);
    EXPECT_EQ(shown(baby, "hair3_1_down"), c.down);
    if (c.ownPictures) {
        EXPECT_EQ(pictureOf(baby, "hair"),
                  eng::TextureCache::getInstance()->addImage("stageart/PNG/hairsalon/hair/hair_3_1.png"));
        // The slot shows nothing for this style, yet its display still gets the matching picture.
        EXPECT_EQ(pictureOf(baby, "hair3_1_down"),
                  eng::TextureCache::getInstance()->addImage("stageart/PNG/hairsalon/hair/hair_3_1_down.png"));
    } else if (std::string(c.style) != "hair_5_2") {
        // Guards against pictures of the third style on babies with another style; hair_5_2 is
        // left to the index checks alone.
        EXPECT_NE(pictureOf(baby, "hair"), styled);
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, BabyNodeHair, ::testing::ValuesIn(kHairStyles), RowName());

TEST_F(BabyNodeTest, AHairStyleWithoutAPieceNumberIsLogged) {
    rules()->setHairStyle("ab");
    addBaby();
    EXPECT_TRUE(h::logged("hair style \"ab\" names no hair piece 1 to 5"));
}

TEST_F(BabyNodeTest, TheQuiltShowsAndTakesANewPicture) {
    meadowBabyNode* baby = addBaby();
    baby->changeQuilt("png/tips/heart1.png");  // hidden: nothing changes
    EXPECT_EQ(shown(baby, "quilt0"), -1);
    baby->setQuiltVisible(true);
    EXPECT_EQ(shown(baby, "quilt0"), 0);
    // Fetched once the quilt is shown and used for both pictures: a change adds a cover to this
    // sprite rather than replacing it.
    eng::Sprite* quilt = baby->getArmatureDisplay()->getSlot("quilt0")->getDisplay();
    for (const char* picture : {"png/tips/heart1.png", "png/tips/heart2.png"}) {
        baby->changeQuilt(picture);
        // Still one child on the second round, so the new cover takes the place of the old instead
        // of piling up.
        ASSERT_EQ(quilt->getChildrenCount(), 1u);
        auto* cover = dynamic_cast<eng::Sprite*>(quilt->getChildByTag(10));
        ASSERT_TRUE(cover);
        EXPECT_EQ(cover->getTexture(), eng::TextureCache::getInstance()->addImage(picture));
        // The armature's own quilt picture turns invisible, leaving the cover to be seen in its
        // place.
        EXPECT_EQ(quilt->getOpacity(), 0);
        // The cover swells to about 1.03 by half a second and is back at 1.0 shortly after one
        // second.
        h::advance(0.5);
        EXPECT_NEAR(cover->getScale(), 1.03f, 0.005);
        h::advance(0.55);
        EXPECT_FLOAT_EQ(cover->getScale(), 1.0f);
    }
    // A picture that cannot be loaded leaves the present cover where it is.
    baby->changeQuilt("no/such/quilt.png");
    EXPECT_EQ(quilt->getChildrenCount(), 1u);
    baby->setQuiltVisible(false);
    EXPECT_EQ(shown(baby, "quilt0"), -1);
    EXPECT_FALSE(baby->getQuiltVisible());
}

}  // namespace
