/*
 * Keeps time for animations on numbered tracks without posing anything. The factories fill a table
 * of names and durations, setAnimation and addAnimation turn a name from it into a track entry,
 * and update advances each active track's current entry and replaces it with the front of the
 * queue once due says so. Time moves only while the node is entered, since onEnter and onExit
 * schedule and unschedule update.
 */
#include "skeleton/SkeletonTrackNode.h"

#include <cmath>

#include "core/Log.h"
#include "skeleton/detail/JsonFields.h"
#include "storage/FileUtils.h"

namespace eng {

SkeletonTrackNode* SkeletonTrackNode::createWithJson(const std::string& text, std::string* error) {
    rapidjson::Document document;
    const rapidjson::Value* animations = skeleton_json::parseWithArray(text, "animations", document, error);
    if (!animations) return nullptr;
    auto* node = new (std::nothrow) SkeletonTrackNode();
    if (!node || !node->init()) {
        delete node;
        return nullptr;
    }
    for (const auto& json : animations->GetArray()) {
        if (!json.IsObject()) continue;
        const std::string name = skeleton_json::stringField(json, "name");
        const float duration = skeleton_json::numberField(json, "duration", 0);
        // A repeated name keeps its first duration, as emplace doesn't overwrite. Negative and
        // non-finite durations become 0, which due relies on before it divides.
        if (!name.empty()) node->animations_.emplace(name, std::isfinite(duration) && duration > 0 ? duration : 0);
    }
    node->autorelease();
    return node;
}

SkeletonTrackNode* SkeletonTrackNode::createWithJsonFile(const std::string& file) {
    const std::string text = FileUtils::getInstance()->getStringFromFile(file);
    if (text.empty()) {
        logError("SkeletonTrackNode: no skeleton file \"%s\"", file.c_str());
        return nullptr;
    }
    std::string error;
    SkeletonTrackNode* node = createWithJson(text, &error);
    if (!node) logError("SkeletonTrackNode: \"%s\" is no skeleton file: %s", file.c_str(), error.c_str());
    return node;
}

bool SkeletonTrackNode::hasAnimation(const std::string& name) const { return animations_.count(name) > 0; }

std::vector<std::string> SkeletonTrackNode::getAnimationNames() const {
    std::vector<std::string> names;
    for (const auto& animation : animations_) names.push_back(animation.first);
    return names;
}

TrackEntry SkeletonTrackNode::entry(const std::string& name, bool loop, float delay) const {
    TrackEntry e;
    e.animation = name;
    // Throws for an unknown name, so callers check hasAnimation first.
    e.duration = animations_.at(name);
    e.loop = loop;
    e.delay = std::isfinite(delay) ? delay : 0;
    return e;
}

TrackEntry* SkeletonTrackNode::setAnimation(int track, const std::string& name, bool loop) {
    if (track < 0 || !hasAnimation(name)) {
        logError("SkeletonTrackNode: no animation \"%s\" for track %d", name.c_str(), track);
        return nullptr;
    }
    Track& t = tracks_[track];
    t.queue.clear();
    t.current = entry(name, loop, 0);
    t.active = true;
    // Points into the track itself: when a queued entry starts, the same address holds that entry,
    // and clearing the track ends its life.
    return &t.current;
}

TrackEntry* SkeletonTrackNode::addAnimation(int track, const std::string& name, bool loop, float delay) {
    if (track < 0 || !hasAnimation(name)) {
        logError("SkeletonTrackNode: no animation \"%s\" for track %d", name.c_str(), track);
        return nullptr;
    }
    Track& t = tracks_[track];
    if (!t.active) {
        // The delay is stored but not waited for, since due reads it only from an entry behind
        // another.
        t.current = entry(name, loop, delay);
        t.active = true;
        return &t.current;
    }
    t.queue.push_back(entry(name, loop, delay));
    // Further additions leave this pointer valid, but it dangles once the entry starts, because
    // update copies it to current and pops it.
    return &t.queue.back();
}

TrackEntry* SkeletonTrackNode::getCurrent(int track) {
    auto it = tracks_.find(track);
    return it != tracks_.end() && it->second.active ? &it->second.current : nullptr;
}

// Asking about an unused track creates it, inactive and with an empty queue, so that there is a
// queue to refer to.
const std::deque<TrackEntry>& SkeletonTrackNode::getQueue(int track) { return tracks_[track].queue; }

void SkeletonTrackNode::clearTrack(int track) { tracks_.erase(track); }

void SkeletonTrackNode::clearTracks() { tracks_.clear(); }

void SkeletonTrackNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonTrackNode::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

// Whether the next entry starts now that the current one went from previousTime to its time.
bool SkeletonTrackNode::due(const TrackEntry& current, const TrackEntry& next, float previousTime) {
    if (next.delay > 0) return current.time >= next.delay;
    if (current.duration <= 0) return true;
    // True when this step crossed a cycle boundary: with a duration of 1.2, going from 1.1 to 1.3
    // raises the floor from 0 to 1. An entry queued after an unlooped one has finished sees no
    // crossing, so complete makes it due.
    return std::floor(current.time / current.duration) > std::floor(previousTime / current.duration) ||
           current.complete;
}

void SkeletonTrackNode::update(float dt) {
    const float step = dt * timeScale_;
    if (step <= 0) return;
    for (auto& [index, track] : tracks_) {
        if (!track.active) continue;
        TrackEntry& current = track.current;
        const float before = current.time;
        // A looped entry's time isn't wrapped at its duration; due needs the running total to
        // count cycles.
        current.time += step;
        if (!current.loop && current.time >= current.duration) {
            current.time = current.duration;
            current.complete = true;
        }
        if (!track.queue.empty() && due(current, track.queue.front(), before)) {
            // The new entry starts at time 0, without what the step had left over, and a track
            // starts at most one queued entry per update.
            track.current = track.queue.front();
            track.queue.pop_front();
        }
    }
}

}  // namespace eng
