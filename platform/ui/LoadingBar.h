/*
 * Keeps a picture, a percent and a direction on top of Widget. The picture's own size is what
 * getVirtualRendererSize reports, and draw reads the other two afresh each time, so their setters
 * need no refresh.
 */
#pragma once
// A progress bar: its picture shown up to the percent, from the left or from the right.
#include <string>

#include "ui/Widget.h"
#include "ui/WidgetPicture.h"

namespace eng::ui {

class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };  // the side the bar grows from

    static LoadingBar* create();
    static LoadingBar* create(const std::string& name, float percent = 0);
    static LoadingBar* create(const std::string& name, TextureResType type, float percent = 0);
    bool init() override;
    // Runs the plain init first and gives up if that fails; an empty name still succeeds and
    // leaves the bar without a picture.
    bool init(const std::string& name, TextureResType type, float percent);
    const char* getDescription() const override { return "LoadingBar"; }

    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureName() const { return picture_.getName(); }
    // Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    Size getVirtualRendererSize() const override { return picture_.getSize(); }
    void draw(RenderContext& context, const AffineTransform& transform) override;

    LoadingBar() = default;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    WidgetPicture picture_;
    // Held as 0 to 100, not as a fraction; draw divides by 100.
    float percent_ = 0;
    Direction direction_ = Direction::LEFT;
};

}  // namespace eng::ui
