/*
 * Turns atlas JSON into named rectangles at once but leaves the picture until getTexture is first
 * called. The picture's path is settled at creation, so later loading needs nothing from the file.
 */
#include "skeleton/detail/TextureAtlasData.h"

#include "core/Log.h"
#include "render/Texture2D.h"
#include "render/TextureCache.h"
#include "skeleton/detail/JsonFields.h"
#include "storage/SiblingFilePath.h"

namespace eng {
using namespace skeleton_json;

TextureAtlasData::~TextureAtlasData() {
    if (texture_) texture_->release();
}

TextureAtlasData* TextureAtlasData::createFromJson(const std::string& text, const std::string& atlasFullPath,
                                                   float scale, std::string* error) {
    rapidjson::Document document;
    const rapidjson::Value* pieces = parseWithArray(text, "SubTexture", document, error);
    if (!pieces) return nullptr;
    auto* atlas = new (std::nothrow) TextureAtlasData();
    if (!atlas) return nullptr;
    atlas->name_ = stringField(document, "name");
    atlas->imagePath_ = stringField(document, "imagePath");
    atlas->scale_ = scale;
    // An empty result means the path was refused; the atlas is still made, with its rectangles but
    // no picture.
    atlas->imageFullPath_ = siblingFilePath(atlasFullPath, atlas->imagePath_);
    if (atlas->imageFullPath_.empty())
        logError("TextureAtlasData: picture path \"%s\" of %s refused", atlas->imagePath_.c_str(),
                 atlasFullPath.c_str());
    for (const auto& json : pieces->GetArray()) {
        if (!json.IsObject()) continue;
        atlas->subTextures_.push_back(
            {stringField(json, "name"), Rect(numberField(json, "x", 0), numberField(json, "y", 0),
                                             numberField(json, "width", 0), numberField(json, "height", 0))});
    }
    atlas->autorelease();
    return atlas;
}

const SubTextureData* TextureAtlasData::getSubTexture(const std::string& name) const {
    // The first of several pieces with the same name wins. The pointer lives as long as the atlas.
    for (const SubTextureData& piece : subTextures_)
        if (piece.name == name) return &piece;
    return nullptr;
}

Texture2D* TextureAtlasData::getTexture() {
    // Set before loading, so a failed picture is tried once and not again for each slot that asks.
    if (!textureTried_) {
        textureTried_ = true;
        if (!imageFullPath_.empty()) texture_ = TextureCache::getInstance()->addImage(imageFullPath_);
        // Keeps the texture alive should the cache drop it; the destructor gives this reference
        // back.
        if (texture_) texture_->retain();
    }
    return texture_;
}

}  // namespace eng
