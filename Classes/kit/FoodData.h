#pragma once
// The kit's data for a cake-making flow: the chosen flavour and module, the flavours offered, the
// mixed batter's flavours, the decorations placed per category, and the builders of every picture
// path such a flow needs. Static only; nothing is stored.
#include <string>
#include <unordered_map>
#include <vector>

#include "eng.h"

class FoodData {
public:
    FoodData() = delete;

    static const std::string& getFlavor() { return flavor; }
    static void setFlavor(const std::string& name) { flavor = name; }
    static const std::string& getModuleName() { return moduleName; }
    static void setModuleName(const std::string& name) { moduleName = name; }
    static const std::vector<std::string>& getAllFlavor() { return flavorNames; }
    static const std::vector<int>& getRainbowFlavorIndexs() { return rainbowFlavorIndex; }
    static void saveRainbowFlavorIndex(const std::vector<int>& indexes) { rainbowFlavorIndex = indexes; }

    // A flavour index outside the list gives "" (or an empty list) with a log line.
    static std::string getBakeEndPath(int index);
    static std::string getInModlePath(int index);
    static std::string getRainbowlFallParticle(int index);
    static std::vector<std::string> getRainbowMixPath(int index);
    static std::vector<std::string> getDecorationPath(const std::string& category, int index);
    static std::vector<std::string> getIconPath(const std::string& category);

    static void addDecoration(const std::string& category, eng::Node* node);  // a null node is ignored
    static std::vector<eng::Node*> getDecoration(const std::string& category);
    static void eraseDecoration(const std::string& category);
    static void clearDecoration();

    static void reset();  // launch values

    static std::string flavor;
    static std::string moduleName;
    static std::vector<std::string> flavorNames;
    static std::vector<int> rainbowFlavorIndex;
    static std::unordered_map<std::string, std::vector<eng::RefPtr<eng::Node>>> decorations;
};
