#pragma once
// A record of the events a component raised: what a screen's listeners would have heard.
#include <string>
#include <vector>

#include "common/component/ZRComponent.h"
#include "harness/Harness.h"

namespace components_test {

struct Heard {
    std::string key;
    DynAny data;
    double time;  // the platform clock when it was raised
};

// Listens on the component for each key and keeps what it hears, in order.
class EventRecord {
public:
    void listen(ZRComponent* component, const std::vector<std::string>& keys) {
        for (const std::string& key : keys)
            component->addListners(key, [this](ZRComponent*, OperateListner* listener) {
                heard.push_back({listener->getKey(), listener->getData(), eng::harness::now()});
                listener->setData(DynAny());  // so an event without data reads as empty
            });
    }
    std::vector<std::string> keys() const {
        std::vector<std::string> all;
        for (const Heard& h : heard) all.push_back(h.key);
        return all;
    }
    size_t count(const std::string& key) const {
        size_t n = 0;
        for (const Heard& h : heard) n += h.key == key;
        return n;
    }
    const Heard* last(const std::string& key) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->key == key) return &*it;
        return nullptr;
    }
    void clear() { heard.clear(); }

    std::vector<Heard> heard;
};

}  // namespace components_test
