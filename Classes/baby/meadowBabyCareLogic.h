#pragma once
// The rules of the baby-care rooms: the hearts the child earns and spends (stored), the guide and
// growth flags, per-room play counts and the room the baby asks for next, the heart shower that
// ends a room, the button layer every room carries, and the baby's wardrobe, which outlives any
// one baby node so that clothes stay on from room to room.
//
// Everything that runs later (delayed heart launches, heart taps and landings, "HeartChange"
// listeners, the button handler) reaches the rules through getInstance() when it runs: reset()
// and releasInstance() delete the instance, and nothing may still point at it.
#include <map>
#include <string>
#include <vector>

#include "common/SingleInstance.h"
#include "eng.h"

#include "common/StudioLayer.h"

class meadowBabyCareLogic : public SingleInstance<meadowBabyCareLogic> {
public:
    static constexpr const char* heartKey = "heart_num";
    static constexpr const char* guideKey = "isGuide";
    static constexpr const char* growUpKey = "GROWUP";
    static constexpr const char* bigHeartKey = "isshowBigHeatt";
    static constexpr const char* heartChangeEvent = "HeartChange";
    static constexpr const char* buttonLayerFile = "BtnLayer.csb";
    static constexpr int showerHearts = 6;
    static constexpr int barActionTag = 10;
    static constexpr int buttonLayerZOrder = 10;
    static constexpr int photoZOrder = 30;
    static const std::vector<std::string> wardrobeSlots;  // the 13 armature slots, in construction order

    meadowBabyCareLogic();
    ~meadowBabyCareLogic() override = default;

    virtual bool getIsGuideChoose() { return isGuideChoose; }
    virtual void setIsGuideChoose(bool chosen) { isGuideChoose = chosen; }
    virtual std::string getEatFood() { return eatFood; }
    virtual void setEatFood(const std::string& food) { eatFood = food; }

    // Hearts.
    int getCoin();
    void addCoin(int delta);  // never below 0; raises no event
    void getHearts(StudioLayer* layer);
    void showReward();

    // Flags, stored.
    bool getIsGuide();
    void setIsGuide(bool guide);
    bool isGrowUp();
    void setGrowUp(bool grownUp);
    bool isshowBigHeatt();
    void setIsShowBigHeart(bool show);

    // Rooms and play counts.
    int getPlayCount(const std::string& room);
    void willAddCount(const std::string& room, int count);
    int getWillAddCount(const std::string& room) const;
    void setPlayCount(const std::string& room);
    void setCurrentStep(const std::string& room);
    std::string getCurrentStep() const { return currentStep; }
    void endOneStep(StudioLayer* layer);
    std::string getNewRequire();
    bool isFull();
    int getoperateCount() const { return operateCount; }
    void setoperateCount(int count) { operateCount = count; }
    const std::vector<std::string>& getRoomList() const { return roomList; }
    bool isRewardShowing() const { return rewardShowing; }
    StudioLayer* getPendingStepLayer() const { return pendingStepLayer.get(); }

    // Starts the baby over; this instance is deleted before it returns.
    void reset();
    static void releasInstance();

    // Prompts of this run.
    bool needShowOperatePrompt(const std::string& name) const;
    void endOperatePrompt(const std::string& name);

    // Screens and pictures.
    void addUILayer(StudioLayer* layer);
    static std::string getRewardPath(const std::string& category, int index);
    void playBgGround() {}

    // The wardrobe: per slot, the piece worn (-1 = none).
    int getWardrobe(const std::string& slot) const;
    void setWardrobe(const std::string& slot, int piece);
    const std::map<std::string, int>& getWardrobeEntries() const { return wardrobe; }
    std::string getHairStyle() const { return hairStyle; }
    void setHairStyle(const std::string& style) { hairStyle = style; }

    // The heart bar's percent for a heart count: 10 at none, full at 50.
    static float heartPercent(int hearts);

    // Steps of the heart shower, run by its delayed calls and taps on whichever instance is current.
    void launchHeart(StudioLayer* layer, eng::Node* heart, int index);
    void landHeart(StudioLayer* layer, eng::Node* heart, eng::Vec2 home);

private:
    void countLandedHeart();
    void runPendingStepEnd();

    bool isGuideChoose = false;
    std::string eatFood = "milk";
    std::string currentStep;
    std::vector<std::string> roomList;
    std::map<std::string, int> willAddCounts;
    int operateCount = 0;
    std::vector<std::string> endedPrompts;
    int heartsCollected = 0;
    bool rewardShowing = false;
    eng::RefPtr<StudioLayer> pendingStepLayer;  // held, so a room that has gone is never called
    std::map<std::string, int> wardrobe;
    std::string hairStyle;
};
