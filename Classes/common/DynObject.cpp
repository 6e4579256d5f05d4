#include "common/DynObject.h"

#include <map>

namespace {
// Never freed: records register from static initialisers in any order and stay until exit.
std::map<std::string, DynClassInfo*>& registry() {
    static auto* classes = new std::map<std::string, DynClassInfo*>();
    return *classes;
}
}  // namespace

DynClassInfo::DynClassInfo(const std::string& className, CreateFunc createFunc)
    : className_(className), createFunc_(createFunc) {
    Register(this);
}

DynClassInfo::~DynClassInfo() {
    // A record destroyed at exit must not be found afterwards by a late lookup.
    auto& classes = registry();
    auto found = classes.find(className_);
    if (found != classes.end() && found->second == this) classes.erase(found);
}

DynClassInfo DynObject::_classInfo("DynObject", &DynObject::createObject);

bool DynObject::Register(DynClassInfo* classInfo) {
    if (!classInfo) return false;
    return registry().emplace(classInfo->getClassName(), classInfo).second;
}

DynObject* DynObject::createDynObject(const std::string& className) {
    auto& classes = registry();
    auto found = classes.find(className);
    if (found == classes.end() || !found->second->getCreateFunc()) return nullptr;
    return found->second->getCreateFunc()();
}

bool DynObject::isRegistered(const std::string& className) { return registry().count(className) != 0; }

DynObject* DynObject::createObject() { return new (std::nothrow) DynObject(); }

bool Register(DynClassInfo* classInfo) { return DynObject::Register(classInfo); }
