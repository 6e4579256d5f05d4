// The hamburger data: the stirring pictures of the chosen meat, the icon and decoration paths,
// the finished modules, the registry of the steps, and the fresh launch that resets them all.
#include <filesystem>
#include <fstream>

#include "BurgerTest.h"
#include "common/DynObject.h"
#include "common/MainScene.h"
#include "hamburger/hamburgerFoodData.h"
#include "hamburger/hamburgerHamburgerFoodData.h"

namespace burger_test {
namespace {

using Data = hamburgerHamburgerFoodData;

// Exercises data reached through static functions, so a value set by one call is seen by the next
// without any object being passed. Pictures are faked as small text files under the writable path
// and found through the engine's search paths, which lets a test decide exactly which ones exist.
class HamburgerDataTest : public BurgerTest {
protected:
    // A search path of its own holding the first `count` stirring pictures of "lamb".
    static void lambPictures(int count) {
        const std::string root = h::writablePath() + "pack/";
        std::filesystem::create_directories(root + "Hamburger/PNG/hamburger_3");
        // Numbering starts at 0 without gaps, because the lookup stops at the first missing
        // number. The content is plain text, so these files serve only to be found, not to be
        // drawn.
        for (int i = 0; i < count; ++i)
            std::ofstream(root + "Hamburger/PNG/hamburger_3/bowl_lamb" + std::to_string(i) + ".png") << "picture";
        // Replaces the whole list, so after this call the pack's own pictures are out of reach and
        // only the files written here can be found.
        eng::FileUtils::getInstance()->setSearchPaths({root});
        Data::setFlavor("lamb");
    }
};

TEST_F(HamburgerDataTest, TheStirringPicturesStopAtTheFirstMissingOneAndAtTwenty) {
    // No meat has been chosen yet, so this reads the default, beef.
    const std::vector<std::string> beef = Data::getMixPath();
    ASSERT_EQ(beef.size(), 3u);  // the pack's beef stages
    for (size_t i = 0; i < beef.size(); ++i) {
        EXPECT_EQ(beef[i].front(), '/') << "a full path";
        EXPECT_NE(beef[i].find("Hamburger/PNG/hamburger_3/bowl_beef" + std::to_string(i) + ".png"), std::string::npos);
    }
    // With the normal search paths even bowl_lamb0.png is missing, so the list ends before it
    // begins.
    Data::setFlavor("lamb");
    EXPECT_TRUE(Data::getMixPath().empty());
    // With 25 pictures there is no gap before the limit, so it is the limit that ends the list:
    // numbers 0 to 19 are taken and 20 to 24 left out.
    lambPictures(25);
    const std::vector<std::string> many = Data::getMixPath();
    ASSERT_EQ(many.size(), 20u);
    EXPECT_NE(many.back().find("bowl_lamb19.png"), std::string::npos);
}

TEST_F(HamburgerDataTest, IconAndDecorationPaths) {
    // Without an icon folder only the icon that clears the category.
    EXPECT_EQ(Data::getIconPath("pickle"), (std::vector<std::string>{"UI/decorate/no.png"}));
    // With one, an icon for each of its pictures.
    const std::string root = h::writablePath() + "pack/";
    const std::string folder = "hamburger/Hamburger/make1/icon/sauce";
    std::filesystem::create_directories(root + folder);
    for (int i = 0; i < 3; ++i) std::ofstream(root + folder + "/sauce" + std::to_string(i) + ".png") << "icon";
    // The folder is added to the existing paths rather than put in their place, so the pack stays
    // reachable for the lookups further down.
    std::vector<std::string> paths = eng::FileUtils::getInstance()->getSearchPaths();
    paths.push_back(root);
    eng::FileUtils::getInstance()->setSearchPaths(paths);
    // The clearing icon comes first, ahead of the pictures in number order. Paths come back
    // relative to the search path, unlike the full paths of getMixPath.
    EXPECT_EQ(Data::getIconPath("sauce"), (std::vector<std::string>{"UI/decorate/no.png", folder + "/sauce0.png",
                                                                    folder + "/sauce1.png", folder + "/sauce2.png"}));
    EXPECT_EQ(hamburgerFoodData::getIconPath("cheese"), (std::vector<std::string>{"UI/decorate/no.png"}));
    // The second argument becomes the number in the file name, here cheese2.png, and the single
    // picture still comes back as a list.
    EXPECT_EQ(Data::getDecorationPath("cheese", 2),
              (std::vector<std::string>{"hamburger/Hamburger/make1/dec/cheese/cheese2.png"}));
    EXPECT_TRUE(Data::getDecorationPath("sprinkle", 0).empty()) << "no sprinkle frames in the pack";
    EXPECT_EQ(hamburgerFoodData::getDecorationPath("plate", 1),
              (std::vector<std::string>{"hamburger/PNG/dec/plate/plate1.png"}));
}

TEST_F(HamburgerDataTest, AFinishedModuleIsKeptOnce) {
    EXPECT_FALSE(hamburgerFoodData::isMadeFood("Hamburger"));
    // No module name has been set, so the default, "Hamburger", is what gets saved, twice.
    hamburgerFoodData::saveMakdeFood();
    hamburgerFoodData::saveMakdeFood();
    EXPECT_TRUE(hamburgerFoodData::isMadeFood("Hamburger"));
    hamburgerFoodData::setModuleName("Popcornchicken");
    hamburgerFoodData::saveMakdeFood();
    // Three saves have been made but only two different names. A store that kept repeats would
    // hold three entries here and could pass for complete.
    EXPECT_FALSE(hamburgerFoodData::isMadeAllFood()) << "two modules, not three: the repeat was not kept";
    hamburgerFoodData::setModuleName("Milk");
    hamburgerFoodData::saveMakdeFood();
    EXPECT_TRUE(hamburgerFoodData::isMadeAllFood());
}

TEST_F(HamburgerDataTest, AFreshLaunchForgetsTheMeatTheModulesAndTheDecorations) {
    Data::setFlavor("pork");
    hamburgerFoodData::saveMakdeFood();
    // The two classes keep separate decorations under the same key, so each gets one and each is
    // checked after the launch.
    Data::addDecoration("cheese", eng::Node::create());
    hamburgerFoodData::addDecoration("cheese", eng::Node::create());
    eng::freshLaunch();
    EXPECT_EQ(Data::getFlavor(), "beef");
    EXPECT_FALSE(hamburgerFoodData::isMadeFood("Hamburger"));
    EXPECT_TRUE(Data::getDecoration("cheese").empty());
    EXPECT_TRUE(hamburgerFoodData::getDecoration("cheese").empty());
    // The values above show that the reset works; the list shows that both classes are registered
    // for it under their own names.
    const std::vector<std::string> resets = eng::freshLaunchResets();
    for (const char* name : {"hamburgerHamburgerFoodData", "hamburgerFoodData"})
        EXPECT_NE(std::find(resets.begin(), resets.end(), name), resets.end()) << name;
}

TEST_F(HamburgerDataTest, TheStepsComeByNameAndTheOverlayOnlyFromTheSceneList) {
    const struct {
        const char* name;
        bool byName;
    } screens[] = {{"TouchMeatLayer", true},
                   {"hamburgerHamburgerBakeLayer", true},
                   {"hamburgerHamburgerChooseLayer", true},
                   {"hamburgerHamburgerAddIngredients", true},
                   {"hamburgerHamburgerRollLayer", true},
                   {"hamburgerparticleLayer", false}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        // The cast gives null both for an unknown name and for an object that is no layer, so one
        // check covers both.
        auto* layer = dynamic_cast<eng::Layer*>(DynObject::createDynObject(screen.name));
        EXPECT_EQ(layer != nullptr, screen.byName);
        EXPECT_EQ(MainScene::getSceneCreates().count(screen.name), 1u);
        EXPECT_NE(MainScene::createListedLayer(screen.name), nullptr);
    }
}

}  // namespace
}  // namespace burger_test
