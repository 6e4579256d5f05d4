#pragma once
// What the farm game's steps tell each other: the story flag, the crop and the chosen drink.
// Static only, never instantiated, never stored: every launch starts from the same values.
// Every station reads it, so it lives with the common code.
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {
class Node;
class Sprite;
}  // namespace eng

class meadowFoodData {
public:
    meadowFoodData() = delete;

    static bool getIsDone() { return isDone; }
    static void setIsDone(bool done) { isDone = done; }
    static bool getIsPotato() { return isPotato; }
    static void setIsPotato(bool potato) { isPotato = potato; }
    static std::string getSelectGameName() { return selectGameName; }
    static void setSelectGameName(const std::string& name) { selectGameName = name; }

    // Members no screen of this game reaches.
    static bool getIsPushFarm() { return isPushFarm; }
    static void setIsPushFarm(bool push) { isPushFarm = push; }
    static int& getCarrotIndex() { return unicornIndex; }
    static void setCarrotIndex(const int& index) { unicornIndex = index; }
    static void playBgMusic() { ++unicornIndex; }  // plays nothing
    static std::string getSelectUnicornName() { return selectUnicornName; }
    static void setSelectUnicornName(const std::string& name) { selectUnicornName = name; }
    static void pushDoneGame(int game) { doneGameVector.push_back(game); }
    static std::vector<int> getVectorDoneGame() { return doneGameVector; }
    static void pushDec(const std::string& name);  // each name at most once
    static bool isInDec(const std::string& name);
    static void eareDec(const std::string& name);
    static std::vector<std::string> getVectorDec() { return decVector; }

    // Decoration nodes kept per category; the registry holds one reference to each node.
    static void addDecoration(const std::string& category, eng::Node* node);
    // The category's nodes, still owned by the registry; empty for an unknown category.
    static std::vector<eng::Node*> getDecoration(const std::string& category);
    static void eraseDecoration(const std::string& category);
    static void clearDecoration();

    // Every member back to its launch value (a fresh launch runs it).
    static void reset();

    // Picture builders; null or empty when the resources are not there.
    static eng::Sprite* getDecrationSprite(int type, std::string category, int index);
    static std::vector<std::string> getDecorationPath(const std::string& category, int number);
    static std::vector<std::string> getIconPath(const std::string& category);

    static bool isDone;
    static bool isPotato;
    static std::string selectGameName;
    static bool isPushFarm;
    static int unicornIndex;
    static std::string selectUnicornName;
    static std::vector<int> doneGameVector;
    static std::vector<std::string> decVector;
    static std::unordered_map<std::string, std::vector<eng::Node*>> decorations;
    static std::vector<eng::Node*> bedToy;  // never filled
};
