// The fries data: which keys store a decoration index, the path builders and flavour tables, and
// the decoration registry's hold on its nodes.
#include "FriesPlay.h"
#include "RowName.h"
#include "french/frenchFoodData.h"

namespace french_test {
namespace {

using Paths = std::vector<std::string>;

// Calls the static functions of frenchFoodData directly, with no step on screen. What they store
// is shared by all callers, so tests count on the defaults at their start, then set a key or
// flavour and read back the values that depend on it.
class FriesDataTest : public GameTest {};

// The last three fields are what each getter should return after index has been stored under key;
// -1 stands for nothing chosen.
struct KeyCase {
    const char* name;
    const char* key;
    int index;
    int sauce, cup, extras;
};
// The last three rows store nothing: the box and the stickers have no index here, and the capital
// S shows that keys are compared with their case.
const KeyCase kKeys[] = {
    {"Sauce", "sauce", 3, 3, -1, -1},
    {"Cup", "cup", 5, -1, 5, -1},
    {"Extras", "extras", 7, -1, -1, 7},
    {"Box", "box", 2, -1, -1, -1},
    {"CapitalisedSauce", "Sauce", 4, -1, -1, -1},
    {"Tages", "tages", 1, -1, -1, -1},
};

class DecorationKeyTest : public FriesDataTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DecorationKeyTest, OnlyTheSauceCupAndExtrasKeysStoreAnIndex) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(frenchFoodData::getSauceIndex(), -1);
    frenchFoodData::setDecIndex(c.key, c.index);
    EXPECT_EQ(frenchFoodData::getSauceIndex(), c.sauce);
    EXPECT_EQ(frenchFoodData::getCupIndex(), c.cup);
    EXPECT_EQ(frenchFoodData::getExtrasIndex(), c.extras);
    frenchFoodData::setDecIndex(c.key, -1);  // "no"
    EXPECT_EQ(frenchFoodData::getSauceIndex(), -1);
    EXPECT_EQ(frenchFoodData::getCupIndex(), -1);
    // Stored again so that resetDec has something to clear; after the -1 above, the final check
    // would hold without it.
    frenchFoodData::setDecIndex(c.key, c.index);
    frenchFoodData::resetDec(c.key);
    EXPECT_EQ(frenchFoodData::getExtrasIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P(Keys, DecorationKeyTest, ::testing::ValuesIn(kKeys), RowName());

TEST_F(FriesDataTest, TheGarlandAndStepStartAtOneAmongThreeFlavours) {
    EXPECT_EQ(frenchFoodData::getGarlandIndex(), 1);
    EXPECT_EQ(frenchFoodData::getStep(), 1);
    EXPECT_EQ(frenchFoodData::getAllFlavor(), (Paths{"chocolate", "strawberry", "vanilla"}));
}

TEST_F(FriesDataTest, AFreshLaunchForgetsTheSauce) {
    frenchFoodData::setDecIndex("sauce", 6);
    // Any flavour other than the default grape would do: the launch has to bring it back along
    // with the index.
    frenchFoodData::setFlavor("kiwi");
    eng::freshLaunch();
    EXPECT_EQ(frenchFoodData::getSauceIndex(), -1);
    EXPECT_EQ(frenchFoodData::getFlavor(), "grape");
}

TEST_F(FriesDataTest, TheFlavourTablesFollowTheFlavour) {
    // One row per flavour with everything derived from it. cutScenes and mixPaths are expected
    // list lengths, not the entries themselves.
    struct Case {
        const char* flavour;
        const char* next;
        Paths fallThings;
        size_t cutScenes;
        Paths colours;
        size_t mixPaths;
        const char* fallPicture;
    };
    // Love, passion and mint share the raspberry falling picture; the other four have one of their
    // own. An empty list is a valid answer for a flavour without cutting or colours.
    const Case cases[] = {
        {"strawberry", "CutFruitLayer", {"ice", "fruit"}, 4, {}, 2, "french/PNG/fallsprite/strawberry0.png"},
        {"kiwi", "CutFruitLayer", {"ice", "fruit"}, 2, {}, 2, "french/PNG/fallsprite/kiwi0.png"},
        {"grape", "TouchFallLayer", {"ice", "fruit"}, 0, {}, 2, "french/PNG/fallsprite/grape0.png"},
        {"cola", "OpenLidLayer", {"ice", "cola"}, 0, {}, 1, "french/PNG/fallsprite/cola0.png"},
        {"love",
         "MakeIce",
         {"ice", "water", "color"},
         0,
         {"red", "green", "orange", "blue"},
         1,
         "french/PNG/fallsprite/raspberry0.png"},
        {"passion",
         "MakeIce",
         {"ice", "water", "color"},
         0,
         {"red", "blue", "green", "yellow", "purple"},
         1,
         "french/PNG/fallsprite/raspberry0.png"},
        {"mint", "BlenderLayer", {"ice", "water", "color"}, 0, {}, 1, "french/PNG/fallsprite/raspberry0.png"},
    };
    for (const Case& c : cases) {
        // Adds the flavour to any failure message, since all rows run through the same lines.
        SCOPED_TRACE(c.flavour);
        frenchFoodData::setFlavor(c.flavour);
        EXPECT_EQ(frenchFoodData::getChooseNext(), c.next);
        EXPECT_EQ(frenchFoodData::getFallThings(), c.fallThings);
        const Paths cuts = frenchFoodData::getCutPath();
        EXPECT_EQ(cuts.size(), c.cutScenes);
        // Every entry names the same scene, so strawberry yields cutLayer/Cutstrawberry.csb four
        // times. With no entries the loop checks nothing, and the size above carries the test.
        for (const std::string& cut : cuts) EXPECT_EQ(cut, std::string("cutLayer/Cut") + c.flavour + ".csb");
        EXPECT_EQ(frenchFoodData::getColorNames(), c.colours);
        EXPECT_EQ(frenchFoodData::getMixPath().size(), c.mixPaths);
        EXPECT_EQ(frenchFoodData::getMixPath()[0], std::string("french/PNG/5/Icicle_animation/") + c.flavour + "2.png");
        EXPECT_EQ(frenchFoodData::getFallPath()[0], c.fallPicture);
        EXPECT_EQ(frenchFoodData::getInCupPath(), (Paths{std::string("french/PNG/6/") + c.flavour + "_down.png",
                                                         std::string("french/PNG/6/") + c.flavour + "_on.png"}));
    }
}

TEST_F(FriesDataTest, PathBuildersNameTheirFoldersAndStopAtTheFirstMissingPicture) {
    // The cup decorations use a bare number as file name, while candy repeats its kind before the
    // number.
    EXPECT_EQ(frenchFoodData::getDecorationPath("cup", 3), (Paths{"french/PNG/6/decorative pattern/3.png"}));
    EXPECT_EQ(frenchFoodData::getDecorationPath("candy", 2), (Paths{"french/PNG/6/candy/candy2.png"}));
    EXPECT_TRUE(frenchFoodData::getDecorationPath("sprinkle", 1).empty());  // no sheet in this game
    EXPECT_TRUE(frenchFoodData::getNutPath(0).empty());

    // Sprinkle pictures in the writable folder, put first on the search paths: 2.png, 2_1 and 2_2,
    // then a gap at 2_3 before 2_4.
    const std::string folder = h::writablePath() + "png/dec/sprinkle/";
    eng::FileUtils::getInstance()->createDirectory(folder);
    // The content does not matter, only that the files exist. The set for 3 has no plain 3.png on
    // purpose.
    for (const char* name : {"2.png", "2_1.png", "2_2.png", "2_4.png", "3_1.png"})
        eng::FileUtils::getInstance()->writeStringToFile("x", folder + name);
    // True puts the folder before the others. The builder still returns the relative path, not the
    // place where the file was found.
    eng::FileUtils::getInstance()->addSearchPath(h::writablePath(), true);
    EXPECT_EQ(frenchFoodData::getSprinklePath(2),
              (Paths{"png/dec/sprinkle/2.png", "png/dec/sprinkle/2_1.png", "png/dec/sprinkle/2_2.png"}));
    // A missing plain picture does not end the search: the numbered ones are still tried from 1
    // on, and the first gap among those stops it.
    EXPECT_EQ(frenchFoodData::getSprinklePath(3), (Paths{"png/dec/sprinkle/3_1.png"}));

    const Paths icons = frenchFoodData::getIconPath("candy");
    ASSERT_FALSE(icons.empty());
    EXPECT_EQ(icons[0], "UI/decorate/no.png");
    // "No" takes place 0, so icon i shows decoration i - 1: icons[1] is candy0.png.
    for (size_t i = 1; i < icons.size(); ++i)
        EXPECT_EQ(icons[i], "french/PNG/6/icon/candy/candy" + std::to_string(i - 1) + ".png");
}

TEST_F(FriesDataTest, TheDecorationRegistryHoldsEachNodeOnce) {
    eng::Node* first = eng::Node::create();
    eng::Node* second = eng::Node::create();
    // The test takes its own reference before the pool is drained; without it the drain would
    // destroy both nodes.
    first->retain();
    second->retain();
    eng::AutoreleasePool::drain();  // ours alone now
    // Measured on the first node and used for both, as the two were made and retained in the same
    // way.
    const unsigned base = first->getReferenceCount();
    frenchFoodData::addDecoration("candy", first);
    frenchFoodData::addDecoration("candy", second);
    // The second node is put under two keys and is held once for each, hence base + 2 below.
    frenchFoodData::addDecoration("nut", second);
    EXPECT_EQ(first->getReferenceCount(), base + 1);
    EXPECT_EQ(second->getReferenceCount(), base + 2);
    {
        // The returned list holds references of its own. The inner block ends its life, so the
        // count falls back to base + 1 right after it.
        const auto copy = frenchFoodData::getDecoration("candy");
        ASSERT_EQ(copy.size(), 2u);
        EXPECT_EQ(copy[0].get(), first);
        EXPECT_EQ(first->getReferenceCount(), base + 2);  // held by the copy too, while it lives
    }
    EXPECT_EQ(first->getReferenceCount(), base + 1);
    EXPECT_TRUE(frenchFoodData::getDecoration("fruit").empty());
    frenchFoodData::eraseDecoration("candy");
    EXPECT_EQ(first->getReferenceCount(), base);
    // Erasing one key leaves the other alone: the hold under "nut" remains until everything is
    // cleared.
    EXPECT_EQ(second->getReferenceCount(), base + 1);
    frenchFoodData::clearDecoration();
    EXPECT_EQ(second->getReferenceCount(), base);
    // Registered again so that the fresh launch has a reference to let go of.
    frenchFoodData::addDecoration("candy", first);
    eng::freshLaunch();  // a fresh launch lets go of them too
    EXPECT_EQ(first->getReferenceCount(), base);
    // Gives back the references taken at the start; the registry holds none by now, so this frees
    // the nodes.
    first->release();
    second->release();
}

}  // namespace
}  // namespace french_test
