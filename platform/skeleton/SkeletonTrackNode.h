#pragma once
// The runtime's other bone-animation node: animations played on numbered tracks. Setting an
// animation on a track starts it at once and drops what was queued there; adding one queues it
// behind the track's last entry, to start once that entry has played `delay` seconds (0 or less:
// when it ends a cycle). An entry added to an empty track starts at once. A track whose entry
// ends, unlooped, with nothing queued keeps that entry, complete. Nothing is posed: the entries
// are what the game sees.
//
// Its file is JSON: {"animations": [{"name": "walk", "duration": 1.2}, ...]} (seconds).
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "scene/Node.h"

namespace eng {

struct TrackEntry {
    std::string animation;
    float duration = 0;  // seconds, one cycle
    bool loop = false;
    float delay = 0;  // as queued
    float time = 0;   // seconds played
    bool complete = false;
};

class SkeletonTrackNode : public Node {
public:
    // Null, with a log line, for a missing or malformed file.
    static SkeletonTrackNode* createWithJsonFile(const std::string& file);
    // Null, with the reason in *error, for text that is not such a file.
    static SkeletonTrackNode* createWithJson(const std::string& text, std::string* error = nullptr);

    bool hasAnimation(const std::string& name) const;
    std::vector<std::string> getAnimationNames() const;  // by name
    // Null, with a log line, for an unknown animation or a negative track (nothing changes).
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    TrackEntry* getCurrent(int track = 0);                  // null for an empty track
    const std::deque<TrackEntry>& getQueue(int track = 0);  // waiting behind the current entry
    void clearTrack(int track = 0);
    void clearTracks();
    void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
    float getTimeScale() const { return timeScale_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    SkeletonTrackNode() = default;

private:
    struct Track {
        bool active = false;
        TrackEntry current;
        std::deque<TrackEntry> queue;
    };
    TrackEntry entry(const std::string& name, bool loop, float delay) const;
    static bool due(const TrackEntry& current, const TrackEntry& next, float previousTime);

    std::map<std::string, float> animations_;  // name to duration
    std::map<int, Track> tracks_;
    float timeScale_ = 1;
};

}  // namespace eng
