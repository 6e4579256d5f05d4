#pragma once
// Creation by class name: every registered class carries a `DynClassInfo` and adds it to one
// process-wide registry at load time; `DynObject::createDynObject(name)` makes a new object.
#include <new>
#include <string>

#include "eng.h"

class DynObject;

// A class's registry record: its name and its create function.
class DynClassInfo {
public:
    using CreateFunc = DynObject* (*)();

    // Registers itself, so a static record is in the registry before the first scene.
    DynClassInfo(const std::string& className, CreateFunc createFunc);
    virtual ~DynClassInfo();

    const std::string& getClassName() const { return className_; }
    CreateFunc getCreateFunc() const { return createFunc_; }

private:
    std::string className_;
    CreateFunc createFunc_;
};

class DynObject {
public:
    DynObject() = default;
    virtual DynClassInfo* getClassInfo() const { return &_classInfo; }
    virtual ~DynObject() = default;

    // The first registration of a name wins; a null record is ignored. The registry is built on
    // first use, so the order in which files are linked cannot matter.
    static bool Register(DynClassInfo* classInfo);
    // A new, initialised object (autoreleased for engine classes), or null for an unknown name.
    static DynObject* createDynObject(const std::string& className);
    static bool isRegistered(const std::string& className);
    // A bare object, owned by the caller (it is not reference counted).
    static DynObject* createObject();

    static DynClassInfo _classInfo;
};

// The form the static initialisers call.
bool Register(DynClassInfo* classInfo);

// In the class body: the record, its getter and the registry factory, which makes the object
// with eng::create (and so befriends it).
#define DYN_DECLARE_CLASS(Type)                                               \
    ENG_CREATE_FRIEND                                                         \
                                                                              \
public:                                                                       \
    static DynClassInfo _classInfo;                                           \
    DynClassInfo* getClassInfo() const override { return &Type::_classInfo; } \
    static DynObject* createObject() { return ::eng::create<Type>(); }
// The class's source file registers it with one line from "common/Registration.h".
