#pragma once
// Base of the game's singletons: made on first use with a plain allocation and never freed, unless
// the class's own release operation calls releaseInstance.
template <class T>
class SingleInstance {
public:
    static T* getInstance() {
        if (!instance) instance = new T();
        return instance;
    }
    virtual ~SingleInstance() {}

    // Deletes the instance, if there is one; the next use makes a new one. The pointer is cleared
    // first, so whatever the deletion releases never meets a half-deleted instance.
    static void releaseInstance() {
        T* old = instance;
        instance = nullptr;
        delete old;
    }

    static T* instance;
};

template <class T>
T* SingleInstance<T>::instance = nullptr;
