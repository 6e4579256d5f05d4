/*
 * Holds the choices of a cake-making flow in static data and builds picture paths from them.
 * Flavour paths go through one bounds check, while decoration and icon paths depend on the
 * category and on the module set beforehand. Placed decorations are kept by category as counted
 * references until erased, cleared or reset. As everything is static, the values carry over from
 * one user of the class to the next.
 */
#include "kit/FoodData.h"

#include "common/FilePathUtil.h"

std::string FoodData::flavor = "blue";
std::string FoodData::moduleName;
std::vector<std::string> FoodData::flavorNames = {"blue", "cyan", "green", "orange", "purple", "red", "yellow"};
std::vector<int> FoodData::rainbowFlavorIndex = {0, 1, 2, 3};
std::unordered_map<std::string, std::vector<eng::RefPtr<eng::Node>>> FoodData::decorations;

// Stands after the data because statics of one source file are constructed in order, so the data
// exists when the callback is handed over.
static const eng::FreshLaunchReset resetFoodData("FoodData", [] { FoodData::reset(); });

namespace {

// "%s" stands for the category and "%d" for the item.
std::string format(const char* pattern, const std::string& category, int index) {
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && (p[1] == 's' || p[1] == 'd')) {
            out += p[1] == 's' ? category : std::to_string(index);
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

// The pointer leads into flavorNames and is good only until that list changes, so callers use it
// at once. The negative test comes before the cast, which would turn -1 into a huge index.
const std::string* flavorName(int index, const char* caller) {
    if (index < 0 || static_cast<size_t>(index) >= FoodData::flavorNames.size()) {
        eng::log("FoodData::%s: no flavour %d", caller, index);
        return nullptr;
    }
    return &FoodData::flavorNames[static_cast<size_t>(index)];
}

}  // namespace

// These values repeat the definitions at the top; the two must be changed together.
void FoodData::reset() {
    flavor = "blue";
    moduleName.clear();
    flavorNames = {"blue", "cyan", "green", "orange", "purple", "red", "yellow"};
    rainbowFlavorIndex = {0, 1, 2, 3};
    decorations.clear();
}

std::string FoodData::getBakeEndPath(int index) {
    const std::string* name = flavorName(index, "getBakeEndPath");
    return name ? "PNG/3/pan_" + *name + "2.png" : "";
}

std::string FoodData::getInModlePath(int index) {
    const std::string* name = flavorName(index, "getInModlePath");
    return name ? "PNG/3/pan_" + *name + "0.png" : "";
}

std::string FoodData::getRainbowlFallParticle(int index) {
    const std::string* name = flavorName(index, "getRainbowlFallParticle");
    return name ? "PNG/2/coloring_" + *name + "1.png" : "";
}

std::vector<std::string> FoodData::getRainbowMixPath(int index) {
    const std::string* name = flavorName(index, "getRainbowMixPath");
    if (!name) return {};
    std::vector<std::string> paths;
    // Frames run from 1 to 4; the bowl picture numbered 0 is given out by getDecorationPath for
    // "flavor".
    for (int frame = 1; frame <= 4; ++frame) paths.push_back("PNG/2/bowl_" + *name + std::to_string(frame) + ".png");
    return paths;
}

std::vector<std::string> FoodData::getDecorationPath(const std::string& category, int index) {
    // Flavours and sprinkles are settled before the module is looked at, so they use the same
    // paths in all modules. Outside the flavour branch the index is not checked.
    if (category == "flavor") {
        const std::string* name = flavorName(index, "getDecorationPath");
        if (!name) return {};
        return {"PNG/2/coloring_" + *name + "0.png", "PNG/2/bowl_" + *name + "0.png"};
    }
    if (category == "sprinkle") {
        eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
        // The sheet has to be in the cache before the lookups below, which decide the variants
        // offered.
        frames->addSpriteFramesWithFile("PNG/6/sprinkle/Plist.plist");
        std::vector<std::string> paths = {format("PNG/6/%s/%s%d.png", category, index)};
        for (int variant = 0; variant <= 6; ++variant) {
            const std::string name = format("PNG/6/%s/%s%d_", category, index) + std::to_string(variant) + ".png";
            // The plain picture is listed regardless, a variant only if its frame is cached. If
            // item 2 has just variant 1, the result is sprinkle2.png and sprinkle2_1.png.
            if (frames->getSpriteFrameByName(name)) paths.push_back(name);
        }
        return paths;
    }
    if (moduleName == "cake1") {
        if (category == "Patterns") return {"PNG/new/5/decorate2/frosting/frosting" + std::to_string(index) + ".png"};
        return {format("PNG/new/5/decorate2/%s/%s%d.png", category, index)};
    }
    if (moduleName == "cake2") {
        // An empty list here is a regular answer, with no log line.
        if (category == "Patterns") return {};
        return {format("PNG/Torte3/PNG/PNG/1/decorate2/%s/%s%d.png", category, index)};
    }
    if (moduleName == "cake3") return {format("PNG/Torte4/PNG/8/%s/%s%d.png", category, index)};
    return {format("PNG/make_8dec/%s/%s%d.png", category, index)};
}

std::vector<std::string> FoodData::getIconPath(const std::string& category) {
    // One icon per flavour in list order, so an icon's position is the flavour index.
    if (category == "flavor") {
        std::vector<std::string> icons;
        for (const std::string& name : flavorNames) icons.push_back("PNG/2/coloring_" + name + "0.png");
        return icons;
    }
    const bool cake1 = moduleName == "cake1";
    const std::string word = cake1 && category == "Patterns" ? "frosting" : category;
    const std::string folder = (cake1 ? "PNG/new/5/icon/decorate2/" : "PNG/icon/") + word;
    // This leading entry shifts the rest by one: item i has its icon at position i + 1.
    std::vector<std::string> icons = {"UI/decorate/no.png"};
    // The count sets the numbering: 3 gives items 0, 1 and 2, so the pictures must be numbered
    // from 0 without gaps.
    const int count = FilePathUtil::getFileNum(folder);
    for (int i = 0; i < count; ++i) icons.push_back(folder + "/" + word + std::to_string(i) + ".png");
    return icons;
}

void FoodData::addDecoration(const std::string& category, eng::Node* node) {
    if (!node) {
        eng::log("FoodData::addDecoration: no node for \"%s\"", category.c_str());
        return;
    }
    decorations[category].emplace_back(node);
}

// The pointers are not retained for the caller; erasing the category may free the nodes. Using
// find keeps a query from creating an empty category.
std::vector<eng::Node*> FoodData::getDecoration(const std::string& category) {
    std::vector<eng::Node*> nodes;
    auto it = decorations.find(category);
    if (it != decorations.end())
        for (const auto& node : it->second) nodes.push_back(node.get());
    return nodes;
}

void FoodData::eraseDecoration(const std::string& category) { decorations.erase(category); }

void FoodData::clearDecoration() { decorations.clear(); }
