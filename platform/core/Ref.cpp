#include "core/Ref.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace eng {

Ref::~Ref() = default;

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

namespace AutoreleasePool {
namespace {
std::vector<Ref*>& objects() {
    // Never destroyed: what is still pooled at exit stays reachable, not a leak.
    static auto* pool = new std::vector<Ref*>();
    return *pool;
}
}  // namespace

void add(Ref* object) { objects().push_back(object); }

void drain() {
    // Releasing may free objects whose destructors autorelease others: drain until empty.
    while (!objects().empty()) {
        std::vector<Ref*> batch;
        batch.swap(objects());
        for (Ref* object : batch) object->release();
    }
}

size_t size() { return objects().size(); }

bool contains(const Ref* object) { return std::find(objects().begin(), objects().end(), object) != objects().end(); }
}  // namespace AutoreleasePool

}  // namespace eng
