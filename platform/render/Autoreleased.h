#pragma once
// The create pattern for inits other than init(): allocate, run the given init, autorelease.
#include <new>

namespace eng {

template <class T, class Init>
T* autoreleasedIf(Init init) {
    T* object = new (std::nothrow) T();
    if (object && init(*object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace eng
