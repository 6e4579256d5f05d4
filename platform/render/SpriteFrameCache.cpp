/*
 * Reads atlas descriptions into sprite frames and keeps them by name. The three file-loading
 * overloads differ in how they find the texture, then meet in addFrames, which parses the entries
 * one by one and stores the good ones. Two tables work together: frames_ holds the frames, and
 * framesOfFile_ remembers which names each atlas brought, so that they can be removed together.
 */
#include "render/SpriteFrameCache.h"

#include <cstdio>

#include "core/Log.h"
#include "render/SpriteFrame.h"
#include "render/Texture2D.h"
#include "render/TextureCache.h"
#include "render/detail/RetainedMap.h"
#include "storage/FileUtils.h"
#include "storage/Value.h"

namespace eng {
namespace {

// Atlas geometry strings: "{x,y}" and "{{x,y},{w,h}}"; numbers are read in order, braces ignored.
int readNumbers(const std::string& text, float* out, int count) {
    // "{{2,3},{40,50}}" gives 2, 3, 40, 50. Text with fewer numbers leaves the rest of out
    // untouched, so callers fill it beforehand; numbers past count are not read.
    int found = 0;
    const char* p = text.c_str();
    while (*p && found < count) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            out[found++] = std::strtof(p, &end);
            // strtof took nothing, as with a lone "-": that slot holds 0 and reading stops there.
            if (end == p) break;
            p = end;
        } else {
            ++p;
        }
    }
    return found;
}

Rect rectFrom(const Value& value) {
    // The zeros stand for missing numbers: text without a size gives a rectangle of zero width and
    // height, which frameFrom rejects.
    float n[4] = {0, 0, 0, 0};
    readNumbers(value.asString(), n, 4);
    return {n[0], n[1], n[2], n[3]};
}

Vec2 vecFrom(const Value& value) {
    float n[2] = {0, 0};
    readNumbers(value.asString(), n, 2);
    return {n[0], n[1]};
}

// Keeps the trailing slash so a file name can be appended directly: "ui/icons.plist" gives "ui/",
// and "icons.plist" gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// One frame in any of the atlas formats: keyed numbers (0), frame/offset/rotated/sourceSize (1, 2),
// textureRect/spriteOffset/textureRotated/spriteSourceSize (3).
SpriteFrame* frameFrom(const ValueMap& entry, Texture2D* texture) {
    auto has = [&](const char* key) { return entry.count(key) > 0; };
    Rect rect;
    Vec2 offset;
    Size original;
    bool rotated = false;
    // The layout is told from the keys present in the entry, not from a format number in the
    // atlas. The first match wins.
    if (has("frame")) {
        rect = rectFrom(valueForKey(entry, "frame"));
        offset = vecFrom(valueForKey(entry, "offset"));
        rotated = valueForKey(entry, "rotated").asBool();
        Vec2 source = vecFrom(valueForKey(entry, "sourceSize"));
        original = {source.x, source.y};
    } else if (has("textureRect")) {
        rect = rectFrom(valueForKey(entry, "textureRect"));
        offset = vecFrom(valueForKey(entry, "spriteOffset"));
        rotated = valueForKey(entry, "textureRotated").asBool();
        Vec2 source = vecFrom(valueForKey(entry, "spriteSourceSize"));
        // This layout spells out each number under its own key and has no rotation, so rotated
        // stays false.
        original = {source.x, source.y};
    } else if (has("width")) {
        rect = {valueForKey(entry, "x").asFloat(), valueForKey(entry, "y").asFloat(),
                valueForKey(entry, "width").asFloat(), valueForKey(entry, "height").asFloat()};
        offset = {valueForKey(entry, "offsetX").asFloat(), valueForKey(entry, "offsetY").asFloat()};
        original = {valueForKey(entry, "originalWidth").asFloat(), valueForKey(entry, "originalHeight").asFloat()};
    } else {
        return nullptr;
    }
    // An entry without a positive area is reported as malformed by addFrames, through the null
    // result.
    if (rect.size.width <= 0 || rect.size.height <= 0) return nullptr;
    // Without a usable source size the frame counts as untrimmed: a 40x50 rectangle gets an
    // original size of 40x50.
    if (original.width <= 0 || original.height <= 0) original = rect.size;
    return SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return cache;
}

SpriteFrameCache::SpriteFrameCache() : frames_(std::make_unique<RetainedMap<SpriteFrame>>()) {}
// Here rather than in the header, where RetainedMap is only declared and unique_ptr could not
// destroy it.
SpriteFrameCache::~SpriteFrameCache() = default;

size_t SpriteFrameCache::getSpriteFrameCount() const { return frames_->size(); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    if (full.empty()) {
        logError("SpriteFrameCache: cannot find atlas \"%s\"", plist.c_str());
        return;
    }
    ValueMap root = FileUtils::getInstance()->getValueMapFromFile(full);
    std::string textureName = valueForKey(valueForKey(root, "metadata").asValueMap(), "textureFileName").asString();
    std::string textureFile;
    if (textureName.empty()) {
        // With no texture named, "ui/icons.plist" leads to "ui/icons.png"; a name without a dot
        // simply gains ".png".
        size_t dot = plist.find_last_of('.');
        textureFile = (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
    } else {
        // The picture lies in the atlas's own folder, but not always under the same root as the
        // atlas (generated pictures have a root of their own): that folder through the search
        // paths, then the bare name.
        std::string inFolder = folderOf(plist) + textureName;
        textureFile = FileUtils::getInstance()->isFileExist(inFolder) ? inFolder : textureName;
    }
    addFrames(plist, root, TextureCache::getInstance()->addImage(textureFile));
}

// The given picture is used whatever the atlas's metadata names.
void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    addFrames(plist, FileUtils::getInstance()->getValueMapFromFile(plist),
              TextureCache::getInstance()->addImage(textureFile));
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    addFrames(plist, FileUtils::getInstance()->getValueMapFromFile(plist), texture);
}

// The plist string is the key in framesOfFile_ exactly as the caller wrote it, not the resolved
// path, so later queries and removals must use the same spelling.
void SpriteFrameCache::addFrames(const std::string& plist, const ValueMap& root, Texture2D* texture) {
    if (!texture) {
        logError("SpriteFrameCache: atlas \"%s\" has no texture", plist.c_str());
        return;
    }
    const Value& frames = valueForKey(root, "frames");
    if (frames.getType() != Value::Type::Map) {
        logError("SpriteFrameCache: atlas \"%s\" has no frames", plist.c_str());
        return;
    }
    // One bad entry is logged and skipped; the others are still added.
    for (const auto& [name, entry] : frames.asValueMap()) {
        SpriteFrame* frame = frameFrom(entry.asValueMap(), texture);
        if (!frame) {
            logError("SpriteFrameCache: frame \"%s\" of \"%s\" is malformed", name.c_str(), plist.c_str());
            continue;
        }
        addSpriteFrame(frame, name);
        // Recorded only after a frame was stored, so an atlas whose entries all fail does not
        // count as loaded. The set keeps a second load from listing names twice.
        framesOfFile_[plist].insert(name);
    }
}

// Frames added directly are not recorded under a file, so removal by file reaches them only when
// that file lists the same name. Null is ignored.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_->set(name, frame);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return framesOfFile_.count(plist) > 0;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const { return frames_->get(name); }

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_->erase(name); }

// The frames go first and the record last, because the loop walks the set which that record owns.
// An unknown file is a no-op.
void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = framesOfFile_.find(plist);
    if (it == framesOfFile_.end()) return;
    for (const std::string& name : it->second) removeSpriteFrameByName(name);
    framesOfFile_.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames() { frames_->eraseUnused(); }

// Both tables are emptied together, so no atlas still counts as loaded once its frames are gone.
void SpriteFrameCache::removeSpriteFrames() {
    frames_->clear();
    framesOfFile_.clear();
}

}  // namespace eng
