/*
 * Keeps the progress of the baby's care and decides which room comes next. Hearts, flags and play
 * counts live in the user store and survive a launch; the current step, the planned counts, the
 * ended prompts and the wardrobe live in the instance and go with it. A room passes through
 * setCurrentStep on entry, endOneStep when its task is done, which plans one play, and
 * setPlayCount, which stores it. getNewRequire and isFull then judge the rooms by those stored
 * counts.
 */
#include "baby/meadowBabyCareLogic.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The instance holds a room layer and the run's counts: a launch starts without it.
const eng::RelaunchReset resetBabyCare("meadowBabyCareLogic", [] { meadowBabyCareLogic::releasInstance(); });

const std::vector<std::string> kRooms = {"FeedRoom", "SleepRoom", "ShowerRoom", "WCRoom"};
const std::vector<std::string> kGrownUpRooms = {"FeedRoom", "SleepRoom", "ShowerRoom", "WCRoom", "GameChoose"};
// Plays after which a room is satisfied. It is also the scale of the weights in getNewRequire,
// where a room with two plays would weigh nothing.
constexpr int kPlaysToFill = 2;

eng::UserDefault* store() { return eng::UserDefault::getInstance(); }

// "FeedRoom" is stored under "FeedRoomStep"; another suffix would lose the counts already saved.
std::string playCountKey(const std::string& room) { return room + "Step"; }

bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

const std::vector<std::string> meadowBabyCareLogic::wardrobeSlots = {
    "leftearring5", "rightearring4", "pants1", "suit444",     "hair3_1_down", "clothes4", "hair",
    "hat3",         "necklace0",     "suit4",  "rightshoes4", "leftshoes4",   "ring"};

meadowBabyCareLogic::meadowBabyCareLogic() {
    roomList = store()->getBoolForKey(growUpKey, false) ? kGrownUpRooms : kRooms;
    // Every slot gets an entry from the start, so getWardrobeEntries lists bare slots too.
    for (const std::string& slot : wardrobeSlots) wardrobe[slot] = -1;
}

void meadowBabyCareLogic::releasInstance() { releaseInstance(); }

int meadowBabyCareLogic::getCoin() { return store()->getIntegerForKey(heartKey, 0); }

void meadowBabyCareLogic::addCoin(int delta) {
    // Added in 64 bits, so a large balance cannot overflow before the clamp. With 3 hearts, a
    // delta of -5 gives -2 and is stored as 0.
    const long long sum = static_cast<long long>(getCoin()) + delta;
    store()->setIntegerForKey(heartKey, static_cast<int>(std::clamp<long long>(sum, 0, INT32_MAX)));
    store()->flush();
    eng::log("HeartChangeaddCustomEventListener");
}

void meadowBabyCareLogic::showReward() {
    if (eng::Director::getInstance()->getRunningScene() && !rewardShowing) rewardShowing = true;
}

bool meadowBabyCareLogic::getIsGuide() { return store()->getBoolForKey(guideKey, true); }

void meadowBabyCareLogic::setIsGuide(bool guide) {
    store()->setBoolForKey(guideKey, guide);
    store()->flush();
}

bool meadowBabyCareLogic::isGrowUp() { return store()->getBoolForKey(growUpKey, false); }

void meadowBabyCareLogic::setGrowUp(bool grownUp) {
    // Only growing up changes the list in place. Going back leaves it alone, so reset() still
    // clears "GameChoose"; the next instance picks its list from the stored flag.
    if (grownUp) roomList = kGrownUpRooms;
    store()->setBoolForKey(growUpKey, grownUp);
    store()->flush();
}

bool meadowBabyCareLogic::isshowBigHeatt() { return store()->getBoolForKey(bigHeartKey, false); }

void meadowBabyCareLogic::setIsShowBigHeart(bool show) {
    store()->setBoolForKey(bigHeartKey, show);
    store()->flush();
}

int meadowBabyCareLogic::getPlayCount(const std::string& room) {
    return store()->getIntegerForKey(playCountKey(room).c_str(), 0);
}

// Replaces the planned amount for the room and stores nothing; the stored count changes only in
// setPlayCount.
void meadowBabyCareLogic::willAddCount(const std::string& room, int count) { willAddCounts[room] = count; }

int meadowBabyCareLogic::getWillAddCount(const std::string& room) const {
    auto it = willAddCounts.find(room);
    return it == willAddCounts.end() ? 0 : it->second;
}

void meadowBabyCareLogic::setPlayCount(const std::string& room) {
    // The planned amount stays in the map afterwards, so a second call adds it again.
    store()->setIntegerForKey(playCountKey(room).c_str(), getPlayCount(room) + getWillAddCount(room));
    store()->flush();
}

void meadowBabyCareLogic::setCurrentStep(const std::string& room) {
    // Only rooms on the current list count as operations: "GameChoose" does not before the baby
    // has grown up.
    if (contains(roomList, room)) ++operateCount;
    store()->setBoolForKey(("isPlay" + room).c_str(), true);
    store()->flush();
    rewardShowing = false;
    // A layer still waiting belongs to the previous step and must not end the new one.
    pendingStepLayer.reset();
    currentStep = room;
}

void meadowBabyCareLogic::endOneStep(StudioLayer* layer) {
    if (rewardShowing) {
        // The end is put off while the reward runs; runPendingStepEnd calls back with this layer
        // once the flag is down.
        pendingStepLayer.reset(layer);
        return;
    }
    eng::RefPtr<StudioLayer> keep(layer);  // it may be the pending layer dropped just below
    willAddCount(currentStep, 1);
    pendingStepLayer.reset();
    if (getIsGuide() || !layer) return;
    eng::Node* mapButton = layer->getNodeByName("btn_map");
    if (mapButton && !mapButton->isVisible()) mapButton->setVisible(true);
}

std::string meadowBabyCareLogic::getNewRequire() {
    // The guide has a fixed path: "SleepRoom" after "FeedRoom", and "FeedRoom" from anywhere else.
    if (getIsGuide()) return currentStep == "FeedRoom" ? "SleepRoom" : "FeedRoom";
    std::vector<std::string> candidates;
    for (const std::string& room : roomList)
        if (getPlayCount(room) < kPlaysToFill) candidates.push_back(room);
    // The current room is dropped only when another is left to ask for; a last unsatisfied room
    // may be asked for twice running.
    if (candidates.size() >= 2) {
        auto current = std::find(candidates.begin(), candidates.end(), currentStep);
        if (current != candidates.end()) candidates.erase(current);
    }
    if (candidates.empty())
        for (const std::string& room : roomList)
            if (room != currentStep) candidates.push_back(room);
    if (candidates.empty()) return currentStep;  // a list of the current room alone

    // Thresholds in candidate order: a room never played weighs 100 / n, a room played once half that.
    const float n = static_cast<float>(candidates.size());
    // From 0 to 99. With four unplayed candidates the thresholds are 25, 50, 75 and 100, so a draw
    // of 60 picks the third.
    const int draw = rand() % 100;
    int threshold = 0;
    for (const std::string& room : candidates) {
        threshold = static_cast<int>(threshold + (kPlaysToFill - getPlayCount(room)) / (2 * n) * 100);
        if (threshold > draw) return room;
    }
    // Takes the draws above the last threshold. Two candidates played once each reach only 25 and
    // 50, so draws from 50 up land here.
    return candidates.back();
}

bool meadowBabyCareLogic::isFull() {
    return std::all_of(roomList.begin(), roomList.end(),
                       [this](const std::string& room) { return getPlayCount(room) >= kPlaysToFill; });
}

void meadowBabyCareLogic::reset() {
    setGrowUp(false);
    setIsShowBigHeart(false);
    for (const std::string& room : roomList) {
        // Planning the negative of the stored count brings it to exactly 0: a count of 2 plans -2.
        willAddCount(room, -getPlayCount(room));
        setPlayCount(room);
    }
    releasInstance();  // deletes this: nothing may follow
}

bool meadowBabyCareLogic::needShowOperatePrompt(const std::string& name) const { return !contains(endedPrompts, name); }

void meadowBabyCareLogic::endOperatePrompt(const std::string& name) {
    if (!contains(endedPrompts, name)) endedPrompts.push_back(name);
}

std::string meadowBabyCareLogic::getRewardPath(const std::string& category, int index) {
    static const std::map<std::string, std::vector<std::string>> tables = {
        {"colorUPDec", {"meadow/PNG/bathroom/fish_toy1.png", "meadow/PNG/bathroom/duck_toy1.png"}},
        {"coloerPlayer",
         {"meadow/PNG/play/ball.png", "meadow/PNG/play/dog.png", "meadow/PNG/play/dog_kennel.png",
          "meadow/PNG/play/ipad.png", "meadow/PNG/play/radio_0.png", "meadow/PNG/ui_play/icon_windmill.png"}},
        {"colorbathroom", {"meadow/PNG/ui_bathroom/shower_nozzle3.png", "meadow/PNG/bathroom/shower_nozzle0.png"}},
    };
    if (auto it = tables.find(category); it != tables.end()) {
        const std::vector<std::string>& table = it->second;
        return index >= 0 && index < static_cast<int>(table.size()) ? table[index] : "";
    }
    if (category == "Dec") {
        if (index < 0) return "";  // no part for a negative index
        static const char* const parts[] = {"bed", "pillow", "quilt"};
        // The index runs through the three parts before the picture number rises: index 7 gives 7
        // % 3 = 1, the pillow, and 7 / 3 = 2, so "pillow2.png".
        const std::string part = parts[index % 3];
        return "meadow/PNG/dressup/" + part + "/" + part + std::to_string(index / 3) + ".png";
    }
    return "";
}

int meadowBabyCareLogic::getWardrobe(const std::string& slot) const {
    // An unknown slot reads as bare and, unlike with operator[], is not added to the map.
    auto it = wardrobe.find(slot);
    return it == wardrobe.end() ? -1 : it->second;
}

void meadowBabyCareLogic::setWardrobe(const std::string& slot, int piece) { wardrobe[slot] = piece; }

float meadowBabyCareLogic::heartPercent(int hearts) {
    // 25 hearts give 25 * 90 / 50 + 10 = 55. The product is taken in 64 bits because a balance may
    // be as high as INT32_MAX; the result is not capped at 100.
    return static_cast<float>(static_cast<long long>(hearts) * 90) / 50.0f + 10;
}
