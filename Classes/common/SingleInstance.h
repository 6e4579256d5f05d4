#pragma once
// Base of the game's singletons: made on first use with a plain allocation and never freed.
template <class T>
class SingleInstance {
public:
    static T* getInstance() {
        if (!instance) instance = new T();
        return instance;
    }
    virtual ~SingleInstance() {}

    static T* instance;
};

template <class T>
T* SingleInstance<T>::instance = nullptr;
