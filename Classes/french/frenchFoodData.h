#pragma once
// What the fries steps hand on: the sauce the child chose in the box decoration, read back by the
// eating step. The rest (flavours, frame paths, a decoration registry) is the class's full set
// that no step of this game asks for. Static only; a fresh launch starts from the defaults.
#include <string>
#include <unordered_map>
#include <vector>

#include "eng.h"

class frenchFoodData {
public:
    frenchFoodData() = delete;
    static void reset();  // the defaults of a launch; releases the registered decorations

    // "sauce", "cup" and "extras" set their own index; any other key (case counts) changes nothing.
    static void setDecIndex(const std::string& key, int index);
    static void resetDec(const std::string& key);  // the same keys, back to -1

    static int getSauceIndex() { return _sauceIndex; }
    static void setSauceIndex(int index) { _sauceIndex = index; }
    static int getCupIndex() { return _cupIndex; }
    static void setCupIndex(int index) { _cupIndex = index; }
    static int getExtrasIndex() { return _extrasIndex; }
    static void setExtrasIndex(int index) { _extrasIndex = index; }
    static int getMouthIndex() { return _mouthIndex; }
    static void setMouthIndex(int index) { _mouthIndex = index; }
    static int getEyeIndex() { return _eyeIndex; }
    static void setEyeIndex(int index) { _eyeIndex = index; }
    static int getGarlandIndex() { return _garlandIndex; }
    static void setGarlandIndex(int index) { _garlandIndex = index; }
    static int getGlitterIndex() { return _glitterIndex; }
    static void setGlitterIndex(int index) { _glitterIndex = index; }
    static int getStep() { return _step; }
    static void setStep(int step) { _step = step; }
    static eng::Vec2 getMouthVec2() { return _mouthVec2; }
    static void setMouthVec2(const eng::Vec2& at) { _mouthVec2 = at; }
    static eng::Vec2 getEyeVec2() { return _eyeVec2; }
    static void setEyeVec2(const eng::Vec2& at) { _eyeVec2 = at; }
    static eng::Vec2 getExtrasVec2() { return _extrasVec2; }
    static void setExtrasVec2(const eng::Vec2& at) { _extrasVec2 = at; }
    static int getMouthZorder() { return _mouthZorder; }
    static void setMouthZorder(int z) { _mouthZorder = z; }
    static int getEyeZorder() { return _eyeZorder; }
    static void setEyeZorder(int z) { _eyeZorder = z; }
    static int getExtrasZorder() { return _extrasZorder; }
    static void setExtrasZorder(int z) { _extrasZorder = z; }
    static const std::string& getFlavor() { return flavor; }
    static void setFlavor(const std::string& name) { flavor = name; }
    static std::vector<std::string> getAllFlavor() { return flavorNames; }

    // Path builders and flavour tables.
    static std::vector<std::string> getDecorationPath(const std::string& category, int index);
    static std::vector<std::string> getSprinklePath(int index);
    static std::vector<std::string> getNutPath(int index);
    static std::vector<std::string> getIconPath(const std::string& category);
    static std::string getChooseNext();
    static std::vector<std::string> getFallThings();
    static std::vector<std::string> getMixPath();
    static std::vector<std::string> getFallPath();
    static std::vector<std::string> getInCupPath();
    static std::vector<std::string> getCutPath();
    static std::vector<std::string> getColorNames();

    // The decoration registry: each listed node is held once by the registry.
    static void addDecoration(const std::string& category, eng::Node* node);
    // A copy of the category's list: each node held once more while the copy lives.
    static std::vector<eng::RefPtr<eng::Node>> getDecoration(const std::string& category);
    static void eraseDecoration(const std::string& category);
    static void clearDecoration();

    static inline const std::string flavors[3] = {"chocolate", "vanilla", "strawberry"};

private:
    static int* indexFor(const std::string& key);

    static int _sauceIndex, _cupIndex, _extrasIndex, _mouthIndex, _eyeIndex;
    static int _garlandIndex, _glitterIndex, _step;
    static eng::Vec2 _mouthVec2, _eyeVec2, _extrasVec2;
    static int _mouthZorder, _eyeZorder, _extrasZorder;
    static std::string flavor;
    static const std::vector<std::string> flavorNames;
    static std::unordered_map<std::string, std::vector<eng::RefPtr<eng::Node>>> decorations;
};
