#pragma once
// The hamburger game's module names and the modules finished in this run, with a decoration
// store by category. All static, in memory only.
#include <map>
#include <string>
#include <vector>

#include "eng.h"

class hamburgerFoodData {
public:
    using NodeList = std::vector<eng::RefPtr<eng::Node>>;

    hamburgerFoodData() = delete;

    static const std::string& getModuleName() { return moduleName; }
    static void setModuleName(const std::string& name) { moduleName = name; }
    static const std::vector<std::string>& getAllModuleNames() { return ModuleNames; }

    static void saveMakdeFood();  // the current module, once
    static bool isMadeFood(const std::string& name);
    static bool isMadeAllFood() { return madeModules.size() == ModuleNames.size(); }
    static void clearFoods() { madeModules.clear(); }

    static void addDecoration(const std::string& category, eng::Node* node);
    static NodeList getDecoration(const std::string& category);  // empty for an unknown category
    static void eraseDecoration(const std::string& category) { decorations.erase(category); }
    static void clearDecoration() { decorations.clear(); }

    static std::vector<std::string> getIconPath(const std::string& category);
    static std::vector<std::string> getDecorationPath(const std::string& category, int index);

    static void reset();  // the launch values

private:
    static const std::vector<std::string> ModuleNames;
    static std::string moduleName;
    static std::vector<std::string> madeModules;
    static std::map<std::string, NodeList> decorations;
};
