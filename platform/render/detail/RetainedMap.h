/*
 * Owns one reference to every object it lists: set takes it, and erase, eraseUnused, clear and the
 * destructor give it back. get and all hand out plain pointers without retaining, so a caller that
 * keeps one past the entry's removal must retain it itself.
 */
#pragma once
// Reference-counted objects by name, each retained while the map holds it: the caches' storage.
#include <map>
#include <string>

namespace eng {

template <class T>
class RetainedMap {
public:
    RetainedMap() = default;
    // A copied map would release the same references a second time.
    RetainedMap(const RetainedMap&) = delete;
    RetainedMap& operator=(const RetainedMap&) = delete;
    ~RetainedMap() { clear(); }

    void set(const std::string& key, T* object) {  // replaces what the key held
        // Retaining first keeps an object alive when it is set again under its own key: its count
        // goes 1, 2, 1 instead of reaching 0 inside erase. The object must not be null.
        object->retain();
        erase(key);
        objects_[key] = object;
    }
    T* get(const std::string& key) const {
        auto it = objects_.find(key);
        return it == objects_.end() ? nullptr : it->second;
    }
    bool contains(const std::string& key) const { return objects_.count(key) > 0; }
    void erase(const std::string& key) {
        auto it = objects_.find(key);
        if (it == objects_.end()) return;
        it->second->release();
        objects_.erase(it);
    }
    void eraseUnused() {  // those nothing but the map holds
        for (auto it = objects_.begin(); it != objects_.end();) {
            if (it->second->getReferenceCount() == 1) {
                it->second->release();
                it = objects_.erase(it);
            } else {
                ++it;
            }
        }
    }
    void clear() {
        for (auto& entry : objects_) entry.second->release();
        objects_.clear();
    }
    size_t size() const { return objects_.size(); }
    const std::map<std::string, T*>& all() const { return objects_; }

private:
    std::map<std::string, T*> objects_;
};

}  // namespace eng
