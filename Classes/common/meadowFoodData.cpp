/*
 * Holds the game's shared progress in static members that live as long as the program. The name
 * list keeps each name once, in the order of adding, while the decoration registry owns a
 * reference per stored entry, which erasing or clearing gives back. reset() restores the starting
 * values and is registered to run at a fresh launch.
 */
#include "common/meadowFoodData.h"

#include <algorithm>

#include "eng.h"

// These starting values are repeated in reset(); change both together.
bool meadowFoodData::isDone = false;
bool meadowFoodData::isPotato = true;
std::string meadowFoodData::selectGameName;
bool meadowFoodData::isPushFarm = false;
int meadowFoodData::unicornIndex = 0;
std::string meadowFoodData::selectUnicornName;
std::vector<int> meadowFoodData::doneGameVector;
std::vector<std::string> meadowFoodData::decVector;
std::unordered_map<std::string, std::vector<eng::Node*>> meadowFoodData::decorations;
std::vector<eng::Node*> meadowFoodData::bedToy;

void meadowFoodData::pushDec(const std::string& name) {
    if (!isInDec(name)) decVector.push_back(name);
}

bool meadowFoodData::isInDec(const std::string& name) {
    return std::find(decVector.begin(), decVector.end(), name) != decVector.end();
}

void meadowFoodData::eareDec(const std::string& name) {
    auto found = std::find(decVector.begin(), decVector.end(), name);
    if (found != decVector.end()) decVector.erase(found);
}

void meadowFoodData::addDecoration(const std::string& category, eng::Node* node) {
    if (!node) return;
    // One retain per entry: a node added twice is stored twice and released twice.
    node->retain();
    decorations[category].push_back(node);
}

std::vector<eng::Node*> meadowFoodData::getDecoration(const std::string& category) {
    auto found = decorations.find(category);
    return found == decorations.end() ? std::vector<eng::Node*>{} : found->second;
}

void meadowFoodData::eraseDecoration(const std::string& category) {
    auto found = decorations.find(category);
    if (found == decorations.end()) return;
    std::vector<eng::Node*> nodes = std::move(found->second);
    // The entry goes before the releases, so a node destroyed by them finds its category already
    // gone.
    decorations.erase(found);
    for (eng::Node* node : nodes) node->release();
}

void meadowFoodData::clearDecoration() {
    auto all = std::move(decorations);
    decorations.clear();
    for (auto& [category, nodes] : all)
        for (eng::Node* node : nodes) node->release();
}

void meadowFoodData::reset() {
    isDone = false;
    isPotato = true;
    selectGameName.clear();
    isPushFarm = false;
    unicornIndex = 0;
    selectUnicornName.clear();
    doneGameVector.clear();
    decVector.clear();
    clearDecoration();
    bedToy.clear();
}

namespace {
// Defined after the members, because statics of one source file are constructed in order and
// reset() needs them to exist.
const eng::FreshLaunchReset resetFoodData("meadowFoodData", [] { meadowFoodData::reset(); });
}  // namespace
