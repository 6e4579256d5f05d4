/*
 * Builds one armature's slots and animations from skeleton data and passes the clock's ticks to
 * the animation player. init looks up the armature, fills the player and the slots, and joins the
 * clock last; the destructor leaves it. Events go out through dispatchEvent, which tolerates
 * listeners that change the list or drop the display while it runs.
 */
#include "skeleton/ArmatureDisplay.h"

#include <algorithm>

#include "core/Log.h"
#include "skeleton/SkeletonClock.h"
#include "skeleton/SkeletonFactory.h"
#include "skeleton/detail/TextureAtlasData.h"

namespace eng {

ArmatureDisplay::ArmatureDisplay() : animation_(this) {}

ArmatureDisplay* ArmatureDisplay::create(SkeletonData* data, const std::string& armatureName, TextureAtlasData* atlas) {
    return eng::create<ArmatureDisplay>(data, armatureName, atlas);
}

bool ArmatureDisplay::init(SkeletonData* data, const std::string& armatureName, TextureAtlasData* atlas) {
    // Missing data and an unknown name both end as null here and share one error path.
    const ArmatureData* armature = data ? data->getArmature(armatureName) : nullptr;
    if (!armature) {
        logError("ArmatureDisplay: no armature \"%s\" in skeleton data \"%s\"", armatureName.c_str(),
                 data ? data->getName().c_str() : "");
        return false;
    }
    armatureName_ = armatureName;
    data_ = data;
    atlas_ = atlas;
    setName(armatureName);
    animation_.setAnimations(armature->animations);
    // Each slot is given its place in the armature's order as its index.
    for (size_t i = 0; i < armature->slots.size(); ++i)
        slots_.push_back(std::make_unique<SkeletonSlot>(armature->slots[i], atlas, this, static_cast<int>(i)));
    clock_ = SkeletonFactory::getInstance()->getClock();
    // Joining comes after the player and slots are filled, so a tick finds them complete.
    clock_->add(this);
    return true;
}

ArmatureDisplay::~ArmatureDisplay() {
    // clock_ is still null when init failed or was never called.
    if (clock_) clock_->remove(this);
}

void ArmatureDisplay::onEnter() {
    Node::onEnter();
    SkeletonFactory::getInstance();  // the clock may have been unscheduled by a director reset
}

SkeletonSlot* ArmatureDisplay::getSlot(const std::string& name) const {
    for (const auto& slot : slots_)
        if (slot->getName() == name) return slot.get();
    return nullptr;
}

std::vector<SkeletonSlot*> ArmatureDisplay::getSlots() const {
    std::vector<SkeletonSlot*> slots;
    for (const auto& slot : slots_) slots.push_back(slot.get());
    return slots;
}

int ArmatureDisplay::addEventListener(const std::string& type, SkeletonEventCallback callback) {
    // Ids only count up within a display, so an old id cannot remove a listener added later.
    int id = nextListenerId_++;
    listeners_.push_back({id, type, std::move(callback)});
    return id;
}

bool ArmatureDisplay::removeEventListener(int id) {
    return std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; }) > 0;
}

void ArmatureDisplay::removeEventListeners(const std::string& type) {
    std::erase_if(listeners_, [&type](const Listener& listener) { return type.empty() || listener.type == type; });
}

bool ArmatureDisplay::hasEventListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&type](const Listener& listener) { return listener.type == type; });
}

// Works from a list of ids taken beforehand and looks each one up again before its call. If
// listeners 1, 2 and 3 match, and 1 removes 2 and adds 4, then 1 and 3 run and 4 waits for the
// next event. keepAlive holds the display in case a callback drops the last other reference.
void ArmatureDisplay::dispatchEvent(const SkeletonEvent& event) {
    RefPtr<ArmatureDisplay> keepAlive(this);
    std::vector<int> ids;
    for (const Listener& listener : listeners_)
        if (listener.type == event.type) ids.push_back(listener.id);
    for (int id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [id](const Listener& listener) { return listener.id == id; });
        if (it == listeners_.end()) continue;  // removed by an earlier listener
        // Copied because the callback may change listeners_, which could move or destroy the
        // function while it runs.
        SkeletonEventCallback callback = it->callback;
        callback(event);
    }
}

void ArmatureDisplay::advanceTime(float dt) { animation_.advanceTime(dt); }

}  // namespace eng
