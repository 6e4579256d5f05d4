#pragma once
// Reference counting: create() hands out an autoreleased object; parents and containers retain.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Inline: every frame retains and releases a great many objects.
    void retain() {
        assert(referenceCount_ > 0 && "retain of a destroyed object");
        ++referenceCount_;
    }
    void release() {  // deletes the object when the count reaches zero
        assert(referenceCount_ > 0 && "release of a destroyed object");
        if (--referenceCount_ == 0) delete this;
    }
    Ref* autorelease();  // released once when the current frame's pool drains
    unsigned getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    unsigned referenceCount_ = 1;
};

// The pool of autoreleased objects, drained at the end of every frame.
namespace AutoreleasePool {
void add(Ref* object);
void drain();
size_t size();
bool contains(const Ref* object);
}  // namespace AutoreleasePool

// A strong reference that retains what it holds; the keep-alive of a callback that may
// destroy its own node or component.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() {
        if (object_) object_->release();
    }
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void reset(T* object = nullptr) { *this = RefPtr(object); }

private:
    T* object_ = nullptr;
};

// The create-then-init pattern: allocate, init(args...), autorelease; null when init fails.
// Call it qualified (eng::create<T>): inside a class a bare create names the class's own.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object && object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace eng

// In the body of a class whose constructor is not public: lets eng::create construct it.
#define ENG_CREATE_FRIEND                                  \
    template <class CreatedType, class... CreateArguments> \
    friend CreatedType* ::eng::create(CreateArguments&&...);

// A class's own no-argument create(), for a constructor that need not be public.
#define ENG_CREATE_FUNC(Type) \
    ENG_CREATE_FRIEND         \
    static Type* create() { return ::eng::create<Type>(); }
