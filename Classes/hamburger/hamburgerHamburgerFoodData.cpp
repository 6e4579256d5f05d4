/*
 * Turns the chosen flavor into lists of asset paths and keeps the decoration nodes that are handed
 * in. Paths are built anew at each call from the flavor of that moment, so a list taken before
 * setFlavor() stays on the old meat. Some lists check which pictures exist, others only compose
 * names. Decoration nodes are held by counted references until they are erased or cleared.
 */
#include "hamburger/hamburgerHamburgerFoodData.h"

#include <cstdio>

#include "common/FilePathUtil.h"

std::string hamburgerHamburgerFoodData::flavor = "beef";
const std::vector<std::string> hamburgerHamburgerFoodData::flavorNames = {"beef", "chicken", "pork"};
std::map<std::string, hamburgerHamburgerFoodData::NodeList> hamburgerHamburgerFoodData::decorations;

// Must stay below the statics: globals of one file are constructed from top to bottom, so reset()
// finds flavor and decorations built even if it is run at once.
static const eng::FreshLaunchReset resetHamburgerChoice("hamburgerHamburgerFoodData",
                                                        [] { hamburgerHamburgerFoodData::reset(); });

namespace {

const char* const sprinkleSheet = "Icicle/PNG/6/sprinkle/Plist.plist";
constexpr int sprinklePieces = 9;

template <class... Args>
std::string formatted(const char* format, Args... args) {
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// Full paths of the numbered pictures, up to the first that is missing.
std::vector<std::string> numberedPictures(const char* format, const std::string& flavor) {
    std::vector<std::string> paths;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    for (int i = 0; i < hamburgerHamburgerFoodData::maxMixPictures; ++i) {
        const std::string name = formatted(format, flavor.c_str(), i);
        // The first gap ends the list: with beef0 and beef1 present and beef2 missing, two paths
        // come back and beef3 is not looked for.
        if (!files->isFileExist(name)) break;
        paths.push_back(files->fullPathForFilename(name));
    }
    return paths;
}

bool hasFrame(const std::string& name) { return eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name); }

}  // namespace

void hamburgerHamburgerFoodData::reset() {
    flavor = "beef";
    decorations.clear();
}

std::vector<std::string> hamburgerHamburgerFoodData::getMixPath() {
    return numberedPictures("Hamburger/PNG/hamburger_3/bowl_%s%d.png", flavor);
}

std::vector<std::string> hamburgerHamburgerFoodData::getDecorationPath(const std::string& category, int index) {
    if (category != "sprinkle")
        return {formatted("hamburger/Hamburger/make1/dec/%s/%s%d.png", category.c_str(), category.c_str(), index)};
    std::vector<std::string> frames;
    // The frame lookups below search the cache, so the sheet has to be loaded first.
    if (eng::FileUtils::getInstance()->isFileExist(sprinkleSheet))
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sprinkleSheet);
    const std::string whole = formatted("Icicle/PNG/6/sprinkle/sprinkle%d.png", index);
    if (hasFrame(whole)) frames.push_back(whole);
    // Pieces count from 1 and follow the whole picture: index 3 tries sprinkle3.png, then
    // sprinkle3_1.png up to sprinkle3_9.png, stopping at the first missing piece.
    for (int piece = 1; piece <= sprinklePieces; ++piece) {
        const std::string name = formatted("Icicle/PNG/6/sprinkle/sprinkle%d_%d.png", index, piece);
        if (!hasFrame(name)) break;
        frames.push_back(name);
    }
    return frames;
}

std::vector<std::string> hamburgerHamburgerFoodData::getIconPath(const std::string& category) {
    std::vector<std::string> icons{"UI/decorate/no.png"};
    const std::string folder = "hamburger/Hamburger/make1/icon/" + category;
    const int count = FilePathUtil::getFileNum(folder);
    // The file count sets the number of icons, so items must be numbered from 0 without gaps;
    // three files give four entries, with item i at place i + 1.
    for (int i = 0; i < count; ++i) icons.push_back(formatted("%s/%s%d.png", folder.c_str(), category.c_str(), i));
    return icons;
}

void hamburgerHamburgerFoodData::addDecoration(const std::string& category, eng::Node* node) {
    // The reference keeps the node alive after it leaves its parent; a null node is ignored, and a
    // node added twice is listed twice.
    if (node) decorations[category].emplace_back(node);
}

hamburgerHamburgerFoodData::NodeList hamburgerHamburgerFoodData::getDecoration(const std::string& category) {
    // Using find() instead of [] keeps a mere lookup from creating an empty category; the caller
    // gets a copy of the list, but the nodes in it are shared.
    auto found = decorations.find(category);
    return found == decorations.end() ? NodeList{} : found->second;
}

void hamburgerHamburgerFoodData::eraseDecoration(const std::string& category) { decorations.erase(category); }

std::string hamburgerHamburgerFoodData::getChooseNext() {
    for (const char* falling : {"blueberry", "grape", "greengrape"})
        if (flavor == falling) return "HamburgerTouchFallLayer";
    return "HamburgerCutFruitLayer";
}

std::vector<std::string> hamburgerHamburgerFoodData::getFallThings() { return {"ice", "fruit"}; }

std::vector<std::string> hamburgerHamburgerFoodData::getCutPath() {
    int times = 1;
    for (const char* twice : {"kiwi", "orange", "apple", "lime", "banana"})
        if (flavor == twice) times = 2;
    if (flavor == "strawberry") times = 4;
    // The same scene file is listed as often as times says: kiwi gives two equal entries, beef
    // one.
    return std::vector<std::string>(times, "Hamburger/cutLayer/Cut" + flavor + ".csb");
}

std::vector<std::string> hamburgerHamburgerFoodData::getFallPath() {
    return {"Hamburger/PNG/fallsprite/" + flavor + "0.png", "Hamburger/PNG/fallsprite/" + flavor + "1.png"};
}

std::vector<std::string> hamburgerHamburgerFoodData::getInCupPath() {
    return {"Hamburger/PNG/Hamburger_5/cup_" + flavor + "0.png", "Hamburger/PNG/Hamburger_5/cup_" + flavor + "1.png"};
}

std::vector<std::string> hamburgerHamburgerFoodData::getFruitInbowl() {
    return numberedPictures("Hamburger/PNG/Hamburger_4/bowl_%s%d.png", flavor);
}

std::vector<std::string> hamburgerHamburgerFoodData::getFruitInBlend() {
    return numberedPictures("Hamburger/PNG/Hamburger_4/blender_%s%d.png", flavor);
}
