#pragma once
// Sprite frames by name, mostly from ".plist" atlases ("frames": name -> frame rectangle, rotated,
// offset, source size; "metadata": the texture file).
#include <map>
#include <memory>
#include <set>
#include <string>

#include "render/SpriteFrame.h"
#include "storage/Value.h"

namespace eng {

class Texture2D;
template <class T>
class RetainedMap;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();  // made on first use, never freed

    // The texture is the atlas's "metadata/textureFileName" beside the plist, else the plist's name
    // ending in ".png". A missing or malformed atlas adds nothing and writes a log line.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    SpriteFrame* getSpriteFrameByName(const std::string& name) const;  // null when absent, silently

    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const;

private:
    SpriteFrameCache();
    ~SpriteFrameCache();
    void addFrames(const std::string& plist, const ValueMap& root, Texture2D* texture);

    std::unique_ptr<RetainedMap<SpriteFrame>> frames_;
    std::map<std::string, std::set<std::string>> framesOfFile_;
};

}  // namespace eng
