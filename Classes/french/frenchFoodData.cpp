/*
 * Holds the choices of a run in static fields, so they outlast the screens that set them, and
 * derives file paths, item names and the next screen's name from the current flavor. The flavor
 * getters read that field at the moment of the call, so setFlavor has to come first. Path lists
 * are built anew on each call; some check that the pictures exist, others only assemble names. The
 * decoration registry keeps strong references, so its nodes live at least until they are erased,
 * cleared or reset.
 */
#include "french/frenchFoodData.h"

#include <algorithm>
#include <cstdio>

#include "common/FilePathUtil.h"

// -1 stands for nothing chosen. reset() repeats these starting values, so a changed default has to
// be changed in both places.
int frenchFoodData::_sauceIndex = -1;
int frenchFoodData::_cupIndex = -1;
int frenchFoodData::_extrasIndex = -1;
int frenchFoodData::_mouthIndex = -1;
int frenchFoodData::_eyeIndex = -1;
int frenchFoodData::_garlandIndex = 1;
int frenchFoodData::_glitterIndex = 1;
int frenchFoodData::_step = 1;
eng::Vec2 frenchFoodData::_mouthVec2;
eng::Vec2 frenchFoodData::_eyeVec2;
eng::Vec2 frenchFoodData::_extrasVec2;
int frenchFoodData::_mouthZorder = 0;
int frenchFoodData::_eyeZorder = 0;
int frenchFoodData::_extrasZorder = 0;
// This default is not among flavorNames, but the flavor tables below list it.
std::string frenchFoodData::flavor = "grape";
// The order differs from the public flavors array: index 1 is strawberry here and vanilla there,
// so an index from one must not be used in the other.
const std::vector<std::string> frenchFoodData::flavorNames = {"chocolate", "strawberry", "vanilla"};
std::unordered_map<std::string, std::vector<eng::RefPtr<eng::Node>>> frenchFoodData::decorations;

namespace {

// The sauce stays for the rest of a run; a fresh launch starts without one.
const eng::FreshLaunchReset resetFries("frenchFoodData", [] { frenchFoodData::reset(); });

// The arguments must match the pattern's types, so strings go in as c_str(). Text beyond 159
// characters is cut off.
template <class... Args>
std::string format(const char* pattern, Args... args) {
    char text[160];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

bool isOneOf(const std::string& value, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&value](const char* name) { return value == name; });
}

bool exists(const std::string& path) { return eng::FileUtils::getInstance()->isFileExist(path); }

// "<base>%d.png", then "<base>%d_%d.png" for 1 to 9 while each exists.
std::vector<std::string> numberedFiles(const char* single, const char* series, int index) {
    std::vector<std::string> paths;
    // The file without a part number is optional: if only 3_1.png and 3_2.png exist for index 3,
    // those two are returned.
    if (const std::string first = format(single, index); exists(first)) paths.push_back(first);
    for (int part = 1; part <= 9; ++part) {
        const std::string path = format(series, index, part);
        // The first gap ends the series: with parts 1 and 3 present but not 2, only part 1 is
        // listed.
        if (!exists(path)) break;
        paths.push_back(path);
    }
    return paths;
}

}  // namespace

void frenchFoodData::reset() {
    _sauceIndex = _cupIndex = _extrasIndex = _mouthIndex = _eyeIndex = -1;
    _garlandIndex = _glitterIndex = _step = 1;
    _mouthVec2 = _eyeVec2 = _extrasVec2 = eng::Vec2{};
    _mouthZorder = _eyeZorder = _extrasZorder = 0;
    flavor = "grape";
    // Drops the registry's references, which destroys every node that nothing else holds.
    decorations.clear();
}

// Only these three keys lead to a field; mouth, eye, garland and glitter are reached through their
// own setters. Null marks an unknown key.
int* frenchFoodData::indexFor(const std::string& key) {
    if (key == "sauce") return &_sauceIndex;
    if (key == "cup") return &_cupIndex;
    if (key == "extras") return &_extrasIndex;
    return nullptr;
}

void frenchFoodData::setDecIndex(const std::string& key, int index) {
    if (int* field = indexFor(key)) *field = index;
}

void frenchFoodData::resetDec(const std::string& key) { setDecIndex(key, -1); }

// For "sprinkle" the results are sprite frame names, checked against the cache, and the list may
// be empty. Other categories give exactly one file path, whether or not the file exists.
std::vector<std::string> frenchFoodData::getDecorationPath(const std::string& category, int index) {
    if (category == "sprinkle") {
        auto* frames = eng::SpriteFrameCache::getInstance();
        // The sheet must be loaded before the lookups below, which search only the frame cache.
        frames->addSpriteFramesWithFile("french/PNG/6/sprinkle/Plist.plist");
        std::vector<std::string> paths;
        if (const std::string first = format("french/PNG/6/sprinkle/sprinkle%d.png", index);
            frames->getSpriteFrameByName(first))
            paths.push_back(first);
        for (int part = 1; part <= 9; ++part) {
            const std::string name = format("french/PNG/6/sprinkle/sprinkle%d_%d.png", index, part);
            if (!frames->getSpriteFrameByName(name)) break;
            paths.push_back(name);
        }
        return paths;
    }
    if (category == "cup") return {format("french/PNG/6/decorative pattern/%d.png", index)};
    // The category serves as both folder and file prefix: "extras" with 3 gives
    // french/PNG/6/extras/extras3.png.
    return {format("french/PNG/6/%s/%s%d.png", category.c_str(), category.c_str(), index)};
}

// Looks for separate picture files on disk, unlike the "sprinkle" category of getDecorationPath,
// which uses sheet frames.
std::vector<std::string> frenchFoodData::getSprinklePath(int index) {
    return numberedFiles("png/dec/sprinkle/%d.png", "png/dec/sprinkle/%d_%d.png", index);
}

std::vector<std::string> frenchFoodData::getNutPath(int index) {
    return numberedFiles("png/dec/nut/%d.png", "png/dec/nut/%d_%d.png", index);
}

// The "no" picture comes first, so icon i sits at position i + 1. A folder of 3 files gives 4
// entries, numbered 0 to 2 after the first; this relies on the folder holding just those icons,
// numbered from 0 without gaps.
std::vector<std::string> frenchFoodData::getIconPath(const std::string& category) {
    const std::string folder = "french/PNG/6/icon/" + category;
    std::vector<std::string> paths = {"UI/decorate/no.png"};
    const int count = FilePathUtil::getFileNum(folder);
    for (int i = 0; i < count; ++i) paths.push_back(format("%s/%s%d.png", folder.c_str(), category.c_str(), i));
    return paths;
}

std::string frenchFoodData::getChooseNext() {
    if (isOneOf(flavor, {"strawberry", "orange", "kiwi"})) return "CutFruitLayer";
    if (isOneOf(flavor, {"blue-raspberry", "grape"})) return "TouchFallLayer";
    if (flavor == "cola") return "OpenLidLayer";
    if (isOneOf(flavor, {"love", "perfume", "magic", "passion", "rainbow"})) return "MakeIce";
    // Any flavor not named above ends here, such as chocolate or vanilla.
    return "BlenderLayer";
}

std::vector<std::string> frenchFoodData::getFallThings() {
    if (isOneOf(flavor, {"kiwi", "orange", "strawberry", "blue-raspberry", "grape"})) return {"ice", "fruit"};
    if (flavor == "cola") return {"ice", "cola"};
    return {"ice", "water", "color"};
}

std::vector<std::string> frenchFoodData::getMixPath() {
    const std::string base = "french/PNG/5/Icicle_animation/" + flavor;
    std::vector<std::string> paths = {base + "2.png"};
    // The flavors that drop "fruit" in getFallThings get a second picture: grape gives grape2.png
    // and grape3.png, while vanilla gives only vanilla2.png.
    if (isOneOf(flavor, {"kiwi", "orange", "strawberry", "blue-raspberry", "grape"})) paths.push_back(base + "3.png");
    return paths;
}

std::vector<std::string> frenchFoodData::getFallPath() {
    if (isOneOf(flavor, {"cola", "kiwi", "orange", "strawberry", "blue-raspberry", "grape"}))
        return {"french/PNG/fallsprite/" + flavor + "0.png", "french/PNG/fallsprite/" + flavor + "1.png"};
    // Flavors without pictures of their own share the raspberry pair.
    return {"french/PNG/fallsprite/raspberry0.png", "french/PNG/fallsprite/raspberry1.png"};
}

std::vector<std::string> frenchFoodData::getInCupPath() {
    return {"french/PNG/6/" + flavor + "_down.png", "french/PNG/6/" + flavor + "_on.png"};
}

// The length of the list carries meaning beside the path: the same scene comes twice for kiwi and
// orange and four times for strawberry. Other flavors give an empty list.
std::vector<std::string> frenchFoodData::getCutPath() {
    const std::string scene = "cutLayer/Cut" + flavor + ".csb";
    if (isOneOf(flavor, {"kiwi", "orange"})) return {scene, scene};
    if (flavor == "strawberry") return {scene, scene, scene, scene};
    return {};
}

// The count varies, with five names for passion and rainbow and four for the other three, so
// callers should go by the size.
std::vector<std::string> frenchFoodData::getColorNames() {
    if (flavor == "love") return {"red", "green", "orange", "blue"};
    if (flavor == "perfume") return {"cyan", "blue", "red", "yellow"};
    if (flavor == "magic") return {"green", "cyan", "blue", "purple"};
    if (flavor == "passion") return {"red", "blue", "green", "yellow", "purple"};
    if (flavor == "rainbow") return {"cyan", "blue", "red", "yellow", "green"};
    return {};
}

void frenchFoodData::addDecoration(const std::string& category, eng::Node* node) {
    if (!node) return;
    // The entry retains the node. Adding the same node twice makes two entries.
    decorations[category].emplace_back(node);
}

std::vector<eng::RefPtr<eng::Node>> frenchFoodData::getDecoration(const std::string& category) {
    auto found = decorations.find(category);
    // Uses find because operator[] would add an empty entry for each unknown category asked about.
    return found == decorations.end() ? std::vector<eng::RefPtr<eng::Node>>{} : found->second;
}

// Lists already handed out by getDecoration keep their nodes alive after this.
void frenchFoodData::eraseDecoration(const std::string& category) { decorations.erase(category); }

void frenchFoodData::clearDecoration() { decorations.clear(); }
