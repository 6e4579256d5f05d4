#pragma once
// The node that shows one armature: a sprite per slot (in slot order), an animation player timed
// by the skeletal clock while the node is in the running scene, and listeners of its events.
#include <memory>
#include <string>
#include <vector>

#include "scene/Node.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonEvent.h"
#include "skeleton/SkeletonSlot.h"

namespace eng {

class SkeletonClock;
class SkeletonData;
class TextureAtlasData;

class ArmatureDisplay : public Node {
public:
    // Null, with a log line, when the data has no such armature. The atlas may be null: the slots
    // then show no pictures.
    static ArmatureDisplay* create(SkeletonData* data, const std::string& armatureName, TextureAtlasData* atlas);
    using Node::init;
    bool init(SkeletonData* data, const std::string& armatureName, TextureAtlasData* atlas);
    ~ArmatureDisplay() override;

    const std::string& getArmatureName() const { return armatureName_; }
    SkeletonData* getSkeletonData() const { return data_.get(); }
    TextureAtlasData* getTextureAtlasData() const { return atlas_.get(); }
    SkeletonAnimation* getAnimation() { return &animation_; }

    SkeletonSlot* getSlot(const std::string& name) const;  // null for an unknown name
    std::vector<SkeletonSlot*> getSlots() const;

    // Listeners by event type (SkeletonEvent::COMPLETE, ...); the id removes one. A listener may
    // add or remove listeners, start another animation or remove the display.
    int addEventListener(const std::string& type, SkeletonEventCallback callback);
    bool removeEventListener(int id);
    void removeEventListeners(const std::string& type = "");  // "" removes every listener
    bool hasEventListener(const std::string& type) const;
    void dispatchEvent(const SkeletonEvent& event);

    void advanceTime(float dt);  // the skeletal clock's tick
    void onEnter() override;

    ArmatureDisplay();

private:
    struct Listener {
        int id;
        std::string type;
        SkeletonEventCallback callback;
    };

    std::string armatureName_;
    RefPtr<SkeletonData> data_;
    RefPtr<TextureAtlasData> atlas_;
    SkeletonAnimation animation_;
    std::vector<std::unique_ptr<SkeletonSlot>> slots_;
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
    SkeletonClock* clock_ = nullptr;
};

}  // namespace eng
