#pragma once
// The unicorn baby of the baby-care rooms: a skeletal armature that plays its actions with their
// voices and goes back to idle after a one-shot action, grows up, and wears the pieces of the
// care rules' wardrobe (slots of the armature whose shown piece is switched), and a quilt.
#include <string>
#include <vector>

#include "eng.h"

// The baby's actions; each value has one animation name (a small and a grown-up one where the
// armature has both).
enum BABYACTION : int {
    kBabySwim = 0,
    kBabyEatSatisfied = 1,
    kBabyHappy = 2,
    kBabyShower = 3,
    kBabyDoze = 4,
    kBabyCry = 5,
    kBabyIdle = 6,  // what defaultAction plays
    kBabyHungry = 7,
    kBabyDoctorHappy = 8,
    kBabyDoctorSweat = 9,
    kBabyWrapTowel = 10,
    kBabyLaugh = 11,
    kBabyGrowUp = 12,
    kBabyActionCount = 13,
};

class meadowBabyNode : public eng::Node {
public:
    static constexpr int voiceActionTag = 10;
    static constexpr int backToIdleTag = 11;
    static constexpr float armatureScale = 0.5f;
    static constexpr float fadeInTime = 0.3f;
    static constexpr float idleDelay = 0.7f;
    static constexpr const char* eyesComponent = "BabyEyes";

    static meadowBabyNode* create();
    static meadowBabyNode* create(const std::string& name);
    using eng::Node::init;
    bool init(const std::string& name);
    ~meadowBabyNode() override;

    void play(BABYACTION action);
    void playRepeat(BABYACTION action);
    void defaultAction();
    void playImmediately(BABYACTION action, int times);
    void playAction(const std::string& name, int times);
    void playSound(const std::string& name, int times);
    void growUp();
    void setAnimationNames();
    const std::vector<std::string>& getAnimationNames() const { return animationNames; }

    void getClothes(const std::string& item);
    void hideClothes();
    void setQuiltVisible(bool visible);
    void changeQuilt(const std::string& picture);
    bool getQuiltVisible() const { return quiltVisible; }
    void setEyeEnable(bool enabled);

    static bool isInVector(const std::string& s, const std::vector<std::string>& list);
    int getPeopleIndex() const { return peopleIndex; }
    void changeHairDecs() {}
    void changeDecs() {}

    eng::ArmatureDisplay* getArmatureDisplay() const { return display; }
    const std::string& getArmatureName() const { return armatureName; }

    void onExit() override;
    void onExitTransitionDidStart() override;

    meadowBabyNode() = default;

private:
    // The name of an action, or null (logged) for a value without one.
    const std::string* nameOf(BABYACTION action, const char* caller) const;
    void listenForCompletion();
    void dropCompletion();
    void backToIdleLater();
    eng::SkeletonSlot* slot(const std::string& name) const;
    void wear(const std::string& slotName, int piece);
    void takeOff(const std::string& slotName);
    bool toggle(const std::string& slotName, int piece);  // true when it took the piece off
    void dress(const std::string& item);
    void redressHair(const std::string& style);
    void celebrate();

    std::string armatureName;
    eng::ArmatureDisplay* display = nullptr;  // a child
    bool quiltVisible = false;
    std::vector<std::string> animationNames;
    int completeCallback = 0;  // the armature's listener id; 0 for none
    eng::Node* eyes[2] = {nullptr, nullptr};
    int peopleIndex = 0;
};
