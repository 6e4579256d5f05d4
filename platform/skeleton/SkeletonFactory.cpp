/*
 * Loads skeleton data and texture atlases, keeps them by name and builds armature displays from
 * them. Both loaders go through loadNamed, which returns what is already stored under a name
 * before it reads a file. buildArmatureDisplay only looks in the two maps, so the skeleton data
 * must be loaded first, and the atlas too if pictures are to show. Getting the instance also makes
 * sure that the skeletal clock is scheduled.
 */
#include "skeleton/SkeletonFactory.h"

#include "core/FreshLaunch.h"
#include "core/Log.h"
#include "director/Director.h"
#include "skeleton/ArmatureDisplay.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/detail/TextureAtlasData.h"
#include "storage/FileUtils.h"
#include "time/Scheduler.h"

namespace eng {
namespace {

// The full path and text of a file along the search paths; false, with a log line, when missing.
bool readFile(const std::string& file, std::string& fullPath, std::string& text) {
    fullPath = file.empty() ? "" : FileUtils::getInstance()->fullPathForFilename(file);
    if (fullPath.empty()) {
        logError("SkeletonFactory: no file \"%s\"", file.c_str());
        return false;
    }
    text = FileUtils::getInstance()->getStringFromFile(fullPath);
    return true;
}

template <class T>
T* find(const std::map<std::string, RefPtr<T>>& loaded, const std::string& name) {
    auto it = loaded.find(name);
    return it == loaded.end() ? nullptr : it->second.get();
}

// Loads a file under a name once: parse(text, fullPath, error) makes the object.
template <class T, class Parse>
T* loadNamed(std::map<std::string, RefPtr<T>>& loaded, const std::string& file, const std::string& name,
             const char* kind, Parse parse) {
    // A known name returns at once: the file is not read, and a different file or scale in this
    // call has no effect.
    if (T* known = name.empty() ? nullptr : find(loaded, name)) return known;
    std::string fullPath, text, error;
    if (!readFile(file, fullPath, text)) return nullptr;
    T* object = parse(text, fullPath, &error);
    if (!object) {
        logError("SkeletonFactory: %s is not %s: %s", file.c_str(), kind, error.c_str());
        return nullptr;
    }
    if (!name.empty()) object->setName(name);
    // Without a given name, the object's own name is known only after parsing, so the check is
    // repeated here. If a file naming itself "fish" is loaded twice that way, the second object is
    // dropped and the first returned, which keeps pointers already handed out valid.
    if (T* known = find(loaded, object->getName())) return known;
    // The map holds the reference and callers get a plain pointer; they must retain the object to
    // use it after a remove or clear.
    loaded[object->getName()] = object;
    return object;
}

}  // namespace

// The factory is never deleted, so clock_ stays valid for the scheduled callback, which captures
// this. Scheduling is tried on every call, so a clock that was unscheduled comes back at the next
// use.
SkeletonFactory* SkeletonFactory::getInstance() {
    static SkeletonFactory* factory = new SkeletonFactory();
    factory->scheduleClock();
    return factory;
}

void SkeletonFactory::scheduleClock() {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // Without this check each getInstance call would schedule the clock again.
    if (scheduler->isScheduled(SkeletonClock::SCHEDULE_KEY, &clock_)) return;
    scheduler->schedule([this](float dt) { clock_.advanceTime(dt); }, &clock_, 0.0f, false,
                        SkeletonClock::SCHEDULE_KEY);
}

SkeletonData* SkeletonFactory::loadSkeletonData(const std::string& file, const std::string& name, float scale) {
    return loadNamed(skeletons_, file, name, "skeleton data",
                     [scale](const std::string& text, const std::string&, std::string* error) {
                         return SkeletonData::createFromJson(text, scale, error);
                     });
}

TextureAtlasData* SkeletonFactory::loadTextureAtlasData(const std::string& file, const std::string& name, float scale) {
    return loadNamed(atlases_, file, name, "a texture atlas",
                     [scale](const std::string& text, const std::string& fullPath, std::string* error) {
                         return TextureAtlasData::createFromJson(text, fullPath, scale, error);
                     });
}

SkeletonData* SkeletonFactory::getSkeletonData(const std::string& name) const { return find(skeletons_, name); }

TextureAtlasData* SkeletonFactory::getTextureAtlasData(const std::string& name) const { return find(atlases_, name); }

// Both maps must hold the same name; an atlas loaded under another name does not count, though
// buildArmatureDisplay can take it through atlasName.
bool SkeletonFactory::isLoaded(const std::string& name) const {
    return getSkeletonData(name) && getTextureAtlasData(name);
}

void SkeletonFactory::removeSkeletonData(const std::string& name) { skeletons_.erase(name); }
void SkeletonFactory::removeTextureAtlasData(const std::string& name) { atlases_.erase(name); }

// Drops the factory's references only; clock_ and the displays in it are not touched.
void SkeletonFactory::clear() {
    skeletons_.clear();
    atlases_.clear();
}

namespace {
const RelaunchReset resetSkeletons("skeleton factory", [] { SkeletonFactory::getInstance()->clear(); });
}  // namespace

ArmatureDisplay* SkeletonFactory::buildArmatureDisplay(const std::string& armatureName, const std::string& dataName,
                                                       const std::string& skinName, const std::string& atlasName) {
    SkeletonData* data = nullptr;
    if (!dataName.empty()) {
        data = getSkeletonData(dataName);
    } else {
        // Without a data name the first match in the map's name order wins, not the first loaded:
        // if "a" and "b" both hold the armature, "a" is used. Callers that care must pass
        // dataName.
        for (const auto& [name, loaded] : skeletons_)
            if (!data && loaded->getArmature(armatureName)) data = loaded.get();
    }
    if (!data || !data->getArmature(armatureName)) {
        logError("SkeletonFactory: no armature \"%s\" in %s", armatureName.c_str(),
                 dataName.empty() ? "any loaded skeleton data" : ("skeleton data \"" + dataName + "\"").c_str());
        return nullptr;
    }
    // The atlas defaults to the one sharing the skeleton data's name. A missing atlas is logged
    // but does not stop the build, unlike a missing armature, which returns null.
    TextureAtlasData* atlas = getTextureAtlasData(atlasName.empty() ? data->getName() : atlasName);
    if (!atlas)
        logError("SkeletonFactory: no texture atlas for armature \"%s\"; its slots show no pictures",
                 armatureName.c_str());
    return ArmatureDisplay::create(data, armatureName, atlas);
}

}  // namespace eng
