#pragma once
// A texture atlas read from a "_tex.json" file: one picture and the named pieces cut from it.
//
// Format: {"name", "imagePath" (next to the file), "SubTexture": [{"name", "x", "y", "width", "height"}]}
// with rectangles in texels, y from the picture's top row.
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/Ref.h"

namespace eng {

class Texture2D;

struct SubTextureData {
    std::string name;
    Rect rect;
};

class TextureAtlasData : public Ref {
public:
    // Null, with the reason in *error, when the text is not an atlas file. The picture is looked
    // for next to the file at atlasFullPath; a path leaving that folder is refused.
    static TextureAtlasData* createFromJson(const std::string& text, const std::string& atlasFullPath, float scale,
                                            std::string* error = nullptr);
    ~TextureAtlasData() override;

    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getImagePath() const { return imagePath_; }          // as the file gives it
    const std::string& getImageFullPath() const { return imageFullPath_; }  // "" when refused
    float getScale() const { return scale_; }
    const std::vector<SubTextureData>& getSubTextures() const { return subTextures_; }
    const SubTextureData* getSubTexture(const std::string& name) const;

    // The atlas picture through the texture cache, loaded on first use; null when it cannot be.
    Texture2D* getTexture();

    TextureAtlasData() = default;

private:
    std::string name_, imagePath_, imageFullPath_;
    float scale_ = 1;
    std::vector<SubTextureData> subTextures_;
    Texture2D* texture_ = nullptr;  // retained
    bool textureTried_ = false;
};

}  // namespace eng
