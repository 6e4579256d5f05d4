#include "skeleton/SkeletonFactory.h"

#include "core/Log.h"
#include "director/Director.h"
#include "skeleton/ArmatureDisplay.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/TextureAtlasData.h"
#include "storage/FileUtils.h"
#include "time/Scheduler.h"

namespace eng {
namespace {

// The full path and text of a file along the search paths; false, with a log line, when missing.
bool readFile(const std::string& file, std::string& fullPath, std::string& text) {
    fullPath = file.empty() ? "" : FileUtils::getInstance()->fullPathForFilename(file);
    if (fullPath.empty()) {
        log("SkeletonFactory: no file \"%s\"", file.c_str());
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

}  // namespace

SkeletonFactory* SkeletonFactory::getInstance() {
    static SkeletonFactory* factory = new SkeletonFactory();
    factory->scheduleClock();
    return factory;
}

void SkeletonFactory::scheduleClock() {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (scheduler->isScheduled(SkeletonClock::SCHEDULE_KEY, &clock_)) return;
    scheduler->schedule([this](float dt) { clock_.advanceTime(dt); }, &clock_, 0.0f, false,
                        SkeletonClock::SCHEDULE_KEY);
}

SkeletonData* SkeletonFactory::loadSkeletonData(const std::string& file, const std::string& name, float scale) {
    if (SkeletonData* loaded = name.empty() ? nullptr : find(skeletons_, name)) return loaded;
    std::string fullPath, text, error;
    if (!readFile(file, fullPath, text)) return nullptr;
    SkeletonData* data = SkeletonData::createFromJson(text, scale, &error);
    if (!data) {
        log("SkeletonFactory: %s is not skeleton data: %s", file.c_str(), error.c_str());
        return nullptr;
    }
    if (!name.empty()) data->setName(name);
    if (SkeletonData* loaded = find(skeletons_, data->getName())) return loaded;
    skeletons_[data->getName()] = data;
    return data;
}

TextureAtlasData* SkeletonFactory::loadTextureAtlasData(const std::string& file, const std::string& name,
                                                        float scale) {
    if (TextureAtlasData* loaded = name.empty() ? nullptr : find(atlases_, name)) return loaded;
    std::string fullPath, text, error;
    if (!readFile(file, fullPath, text)) return nullptr;
    TextureAtlasData* atlas = TextureAtlasData::createFromJson(text, fullPath, scale, &error);
    if (!atlas) {
        log("SkeletonFactory: %s is not a texture atlas: %s", file.c_str(), error.c_str());
        return nullptr;
    }
    if (!name.empty()) atlas->setName(name);
    if (TextureAtlasData* loaded = find(atlases_, atlas->getName())) return loaded;
    atlases_[atlas->getName()] = atlas;
    return atlas;
}

SkeletonData* SkeletonFactory::getSkeletonData(const std::string& name) const { return find(skeletons_, name); }

TextureAtlasData* SkeletonFactory::getTextureAtlasData(const std::string& name) const {
    return find(atlases_, name);
}

bool SkeletonFactory::isLoaded(const std::string& name) const {
    return getSkeletonData(name) && getTextureAtlasData(name);
}

void SkeletonFactory::removeSkeletonData(const std::string& name) { skeletons_.erase(name); }
void SkeletonFactory::removeTextureAtlasData(const std::string& name) { atlases_.erase(name); }

void SkeletonFactory::clear() {
    skeletons_.clear();
    atlases_.clear();
}

ArmatureDisplay* SkeletonFactory::buildArmatureDisplay(const std::string& armatureName, const std::string& dataName,
                                                       const std::string& skinName, const std::string& atlasName) {
    SkeletonData* data = nullptr;
    if (!dataName.empty()) {
        data = getSkeletonData(dataName);
    } else {
        for (const auto& [name, loaded] : skeletons_)
            if (!data && loaded->getArmature(armatureName)) data = loaded.get();
    }
    if (!data || !data->getArmature(armatureName)) {
        log("SkeletonFactory: no armature \"%s\" in %s", armatureName.c_str(),
            dataName.empty() ? "any loaded skeleton data" : ("skeleton data \"" + dataName + "\"").c_str());
        return nullptr;
    }
    TextureAtlasData* atlas = getTextureAtlasData(atlasName.empty() ? data->getName() : atlasName);
    if (!atlas) log("SkeletonFactory: no texture atlas for armature \"%s\"; its slots show no pictures",
                    armatureName.c_str());
    return ArmatureDisplay::create(data, armatureName, atlas);
}

}  // namespace eng
