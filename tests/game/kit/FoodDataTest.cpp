// The kit's path builders as tables, and the decorations it keeps per category.
#include "KitTest.h"
#include "kit/FoodData.h"

using namespace kit_test;
using Paths = std::vector<std::string>;

namespace {

// Checks static functions that share stored state: a module name, which picks the folders for
// decorations and icons, and lists of nodes kept by category. A value set by one call stays for
// the calls after it, so the order of calls within a test matters.
class FoodDataTest : public KitTest {};

TEST_F(FoodDataTest, FlavourPathsFollowTheFlavourList) {
    struct Case {
        std::string got, expected;
    };
    // Index 0 is blue, 3 orange and 6 yellow, the last flavour. 7 and -1 lie just outside on
    // either side and give an empty path.
    const Case cases[] = {
        {FoodData::getBakeEndPath(0), "PNG/3/pan_blue2.png"},
        {FoodData::getInModlePath(6), "PNG/3/pan_yellow0.png"},
        {FoodData::getRainbowlFallParticle(3), "PNG/2/coloring_orange1.png"},
        {FoodData::getBakeEndPath(7), ""},
        {FoodData::getInModlePath(-1), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
    EXPECT_EQ(FoodData::getRainbowMixPath(0),
              (Paths{"PNG/2/bowl_blue1.png", "PNG/2/bowl_blue2.png", "PNG/2/bowl_blue3.png", "PNG/2/bowl_blue4.png"}));
    EXPECT_TRUE(FoodData::getRainbowMixPath(9).empty());
    EXPECT_TRUE(h::logged("no flavour 9"));
    EXPECT_EQ(FoodData::getFlavor(), "blue");
    EXPECT_EQ(FoodData::getRainbowFlavorIndexs(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(FoodDataTest, DecorationPathsByModuleAndCategory) {
    struct Case {
        const char* module;
        const char* category;
        int index;
        Paths expected;
    };
    // The module picks the folder and the category the file name. Under cake1, Patterns turns into
    // frosting; under cake2 it has no pictures. An unknown module such as "other" gets the same
    // folder as an empty one. A missing variant does not end the search: sprinkle 3 has no variant
    // 1, yet variant 2 is found.
    const Case cases[] = {
        {"", "cream", 2, {"PNG/make_8dec/cream/cream2.png"}},
        {"", "flavor", 1, {"PNG/2/coloring_cyan0.png", "PNG/2/bowl_cyan0.png"}},
        {"", "flavor", 7, {}},
        {"cake1", "Patterns", 4, {"PNG/new/5/decorate2/frosting/frosting4.png"}},
        {"cake1", "candy", 0, {"PNG/new/5/decorate2/candy/candy0.png"}},
        {"cake2", "Patterns", 1, {}},
        {"cake2", "candy", 3, {"PNG/Torte3/PNG/PNG/1/decorate2/candy/candy3.png"}},
        {"cake3", "fruit", 5, {"PNG/Torte4/PNG/8/fruit/fruit5.png"}},
        {"other", "fruit", 5, {"PNG/make_8dec/fruit/fruit5.png"}},
        // The sheet holds variants 0 and 2 of item 3, so only those follow its base picture.
        {"",
         "sprinkle",
         3,
         {"PNG/6/sprinkle/sprinkle3.png", "PNG/6/sprinkle/sprinkle3_0.png", "PNG/6/sprinkle/sprinkle3_2.png"}},
        {"", "sprinkle", 1, {"PNG/6/sprinkle/sprinkle1.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.module) + "/" + c.category + std::to_string(c.index));
        // The name stays set until the next call, so each row sets its own. The last rows set it
        // back to empty.
        FoodData::setModuleName(c.module);
        EXPECT_EQ(FoodData::getDecorationPath(c.category, c.index), c.expected);
    }
}

TEST_F(FoodDataTest, IconPathsStartWithTheNoneIconAndCountTheFolder) {
    // These paths hold for an empty module name; it must not be left over from another module at
    // this point.
    EXPECT_EQ(FoodData::getIconPath("cream"), (Paths{"UI/decorate/no.png", "PNG/icon/cream/cream0.png",
                                                     "PNG/icon/cream/cream1.png", "PNG/icon/cream/cream2.png"}));
    EXPECT_EQ(FoodData::getIconPath("candy"), (Paths{"UI/decorate/no.png"})) << "a folder with no files";
    const Paths flavours = FoodData::getIconPath("flavor");
    // Seven icons for seven flavours: this category gets no leading none icon.
    ASSERT_EQ(flavours.size(), 7u);
    EXPECT_EQ(flavours.front(), "PNG/2/coloring_blue0.png");
    EXPECT_EQ(flavours.back(), "PNG/2/coloring_yellow0.png");
    FoodData::setModuleName("cake1");
    EXPECT_EQ(FoodData::getIconPath("Patterns"), (Paths{"UI/decorate/no.png"}))
        << "cake1 looks in its own folder, under the word frosting";
}

TEST_F(FoodDataTest, DecorationsHoldTheirNodesUntilErased) {
    eng::Node* node = eng::Node::create();
    // Later counts are compared with this one, so the test does not depend on how many references
    // a new node starts with.
    const unsigned before = node->getReferenceCount();
    FoodData::addDecoration("candy", node);
    FoodData::addDecoration("candy", node);
    FoodData::addDecoration("candy", nullptr);
    // The same node is listed twice, since duplicates are kept, and the null left no entry. Each
    // entry holds a reference of its own, hence the count of two more.
    EXPECT_EQ(FoodData::getDecoration("candy"), (std::vector<eng::Node*>{node, node}));
    EXPECT_EQ(node->getReferenceCount(), before + 2);
    EXPECT_TRUE(FoodData::getDecoration("fruit").empty());
    // Erasing a category that holds nothing must do no harm. The erase after it gives back both
    // references at once.
    FoodData::eraseDecoration("fruit");
    FoodData::eraseDecoration("candy");
    EXPECT_EQ(node->getReferenceCount(), before);
    FoodData::addDecoration("fruit", node);
    FoodData::clearDecoration();
    EXPECT_EQ(node->getReferenceCount(), before);
}

}  // namespace
