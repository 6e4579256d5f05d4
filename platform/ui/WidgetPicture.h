#pragma once
// A widget's picture: the name it was given and, when the file or frame loads, a sprite that draws
// it. The sprite is no child of the widget, so the widget's children stay the scene file's.
#include <string>

#include "core/Math.h"
#include "core/Ref.h"

namespace eng {
class RenderContext;
class Sprite;
class SpriteFrame;
class Texture2D;
}  // namespace eng

namespace eng::ui {

class WidgetPicture {
public:
    WidgetPicture();
    ~WidgetPicture();
    WidgetPicture(const WidgetPicture&) = delete;
    WidgetPicture& operator=(const WidgetPicture&) = delete;

    // A file through the search paths, or a frame of the sprite-frame cache. An empty name clears
    // the picture; a missing one keeps the name, draws nothing and has no size.
    void load(const std::string& name, bool fromFrameCache);
    void show(SpriteFrame* frame);  // the name becomes empty
    void show(Texture2D* texture);
    void clear();
    // The same picture: by its name when it has one, else the frame it shows.
    void copyFrom(const WidgetPicture& other);

    const std::string& getName() const { return name_; }
    bool isFromFrameCache() const { return fromFrameCache_; }
    bool isLoaded() const { return sprite_ != nullptr; }
    Size getSize() const;  // the picture's own size
    Sprite* getSprite() const { return sprite_; }

    // Stretches the picture over `area` of the widget's space; `crop` keeps that fraction of its
    // width, from the left or the right (a loading bar).
    void draw(RenderContext& context, const AffineTransform& widgetToRoot, const Rect& area, uint8_t opacity,
              const Color3B& color, float crop = 1, bool cropFromRight = false) const;

private:
    void setSprite(Sprite* sprite);
    std::string name_;
    bool fromFrameCache_ = false;
    Sprite* sprite_ = nullptr;  // retained
};

}  // namespace eng::ui
