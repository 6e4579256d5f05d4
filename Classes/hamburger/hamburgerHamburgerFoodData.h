#pragma once
// What the hamburger steps share in memory: the chosen meat and the picture lists built from it.
// All static; every value starts from its default at each launch and nothing is stored.
#include <map>
#include <string>
#include <vector>

#include "eng.h"

class hamburgerHamburgerFoodData {
public:
    using NodeList = std::vector<eng::RefPtr<eng::Node>>;

    hamburgerHamburgerFoodData() = delete;

    static const std::vector<std::string>& getAllFlavor() { return flavorNames; }
    static const std::string& getFlavor() { return flavor; }
    static void setFlavor(const std::string& name) { flavor = name; }

    static constexpr int maxMixPictures = 20;
    // The stirring stages of the chosen meat, as full paths, up to the first picture missing.
    static std::vector<std::string> getMixPath();
    // The pictures of decoration item `index`; sprite-frame names for "sprinkle".
    static std::vector<std::string> getDecorationPath(const std::string& category, int index);
    // The category's "none" icon first, then one icon per item of its asset folder.
    static std::vector<std::string> getIconPath(const std::string& category);

    static void addDecoration(const std::string& category, eng::Node* node);
    static NodeList getDecoration(const std::string& category);
    static void eraseDecoration(const std::string& category);
    static void clearDecoration() { decorations.clear(); }

    // Kept from the shared kit, though no step of this game calls them.
    static std::string getChooseNext();
    static std::vector<std::string> getFallThings();
    static std::vector<std::string> getCutPath();
    static std::vector<std::string> getFallPath();
    static std::vector<std::string> getInCupPath();
    static std::vector<std::string> getFruitInbowl();
    static std::vector<std::string> getFruitInBlend();

    static void reset();  // the launch values

private:
    static std::string flavor;
    static const std::vector<std::string> flavorNames;
    static std::map<std::string, NodeList> decorations;
};
