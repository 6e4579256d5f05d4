/*
 * Keeps the hamburger game's progress and chosen decorations in static containers, and builds
 * picture paths for the decoration choices. Finished modules are recorded under the current module
 * name at most once, which lets isMadeAllFood compare two sizes. Decoration nodes stay referenced
 * here until their category is erased or the store is cleared.
 */
#include "hamburger/hamburgerFoodData.h"

#include <algorithm>
#include <cstdio>

#include "common/FilePathUtil.h"

const std::vector<std::string> hamburgerFoodData::ModuleNames = {"Hamburger", "Popcornchicken", "Milk"};
std::string hamburgerFoodData::moduleName = "Hamburger";
std::vector<std::string> hamburgerFoodData::madeModules;
std::map<std::string, hamburgerFoodData::NodeList> hamburgerFoodData::decorations;

// Defined after the containers, so they are constructed before this object.
static const eng::FreshLaunchReset resetHamburgerModules("hamburgerFoodData", [] { hamburgerFoodData::reset(); });

void hamburgerFoodData::reset() {
    moduleName = "Hamburger";
    madeModules.clear();
    decorations.clear();
}

void hamburgerFoodData::saveMakdeFood() {
    if (!isMadeFood(moduleName)) madeModules.push_back(moduleName);
}

bool hamburgerFoodData::isMadeFood(const std::string& name) {
    return std::find(madeModules.begin(), madeModules.end(), name) != madeModules.end();
}

void hamburgerFoodData::addDecoration(const std::string& category, eng::Node* node) {
    if (node) decorations[category].emplace_back(node);
}

hamburgerFoodData::NodeList hamburgerFoodData::getDecoration(const std::string& category) {
    // Uses find rather than the index operator, so asking for an unknown category does not add an
    // empty one. The result is a copy, unaffected by a later erase.
    auto found = decorations.find(category);
    return found == decorations.end() ? NodeList{} : found->second;
}

std::vector<std::string> hamburgerFoodData::getIconPath(const std::string& category) {
    // The "no" picture takes position 0, so file i sits at position i + 1: plate0.png is entry 1.
    std::vector<std::string> icons{"UI/decorate/no.png"};
    const std::string folder = "hamburger/PNG/dec/icon/" + category;
    const int count = FilePathUtil::getFileNum(folder);
    char path[256];
    for (int i = 0; i < count; ++i) {
        std::snprintf(path, sizeof path, "%s/%s%d.png", folder.c_str(), category.c_str(), i);
        icons.push_back(path);
    }
    return icons;
}

std::vector<std::string> hamburgerFoodData::getDecorationPath(const std::string& category, int index) {
    char path[256];
    std::snprintf(path, sizeof path, "hamburger/PNG/dec/%s/%s%d.png", category.c_str(), category.c_str(), index);
    std::vector<std::string> paths{path};
    if (category != "plate") return paths;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    // Plates may have a further picture under either spelling: index 3 tries 3_0.png and 3-0.png
    // and adds those that exist.
    for (const char* format : {"hamburger/PNG/dec/%s/%d_0.png", "hamburger/PNG/dec/%s/%d-0.png"}) {
        std::snprintf(path, sizeof path, format, category.c_str(), index);
        if (files->isFileExist(path)) paths.push_back(path);
    }
    return paths;
}
