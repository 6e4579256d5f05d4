#pragma once
// The value an event carries to its listeners: empty, or one value of any kind (the components
// send an int, a float, a 2D point or a 3D vector). Copying copies the value.
#include <type_traits>
#include <typeinfo>

class DynAny {
public:
    class placeholder {
    public:
        virtual ~placeholder() = default;
        virtual const std::type_info& type() const = 0;
        virtual placeholder* cloneObj() const = 0;
    };

    template <class T>
    class holder : public placeholder {
    public:
        explicit holder(const T& value) : held(value) {}
        const std::type_info& type() const override { return typeid(T); }
        placeholder* cloneObj() const override { return new holder(held); }
        T held;
    };

    DynAny() = default;
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, DynAny>) DynAny(const T& value)
        : content_(new holder<std::decay_t<T>>(value)) {}
    DynAny(const DynAny& other) : content_(other.content_ ? other.content_->cloneObj() : nullptr) {}
    DynAny(DynAny&& other) noexcept : content_(other.content_) { other.content_ = nullptr; }
    DynAny& operator=(DynAny other) noexcept {
        std::swap(content_, other.content_);
        return *this;
    }
    ~DynAny() { delete content_; }

    bool empty() const { return content_ == nullptr; }
    const std::type_info& type() const { return content_ ? content_->type() : typeid(void); }

    // The value when it is of that kind, else null: a listener that reads the wrong kind gets nothing.
    template <class T>
    const T* get() const {
        if (!content_ || content_->type() != typeid(T)) return nullptr;
        return &static_cast<const holder<T>*>(content_)->held;
    }
    template <class T>
    T value(const T& fallback = T()) const {
        const T* held = get<T>();
        return held ? *held : fallback;
    }

private:
    placeholder* content_ = nullptr;
};
