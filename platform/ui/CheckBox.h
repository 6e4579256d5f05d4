/*
 * Declares a two-state widget drawn from pictures that are chosen anew on each draw, from the
 * selection and from the brightness state kept by Widget. The setters therefore need no refresh
 * call. selected_ is shared by two paths: a tap, which reports the change, and setSelected, which
 * doesn't.
 */
#pragma once
// A check box: a background and a cross over it while selected. A tap flips the selection,
// then tells the select listener which way it went.
#include <functional>
#include <string>

#include "ui/Widget.h"
#include "ui/WidgetPicture.h"

namespace eng::ui {

class CheckBox : public Widget {
public:
    // Names the state after the flip: a tap on a clear box sends SELECTED.
    enum class EventType { SELECTED, UNSELECTED };
    using CheckBoxCallback = std::function<void(Ref*, EventType)>;

    static CheckBox* create();
    static CheckBox* create(const std::string& backGround, const std::string& cross,
                            TextureResType type = TextureResType::LOCAL);
    static CheckBox* create(const std::string& backGround, const std::string& backGroundSelected,
                            const std::string& cross, const std::string& backGroundDisabled,
                            const std::string& crossDisabled, TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(const std::string& backGround, const std::string& backGroundSelected, const std::string& cross,
              const std::string& backGroundDisabled, const std::string& crossDisabled, TextureResType type);
    const char* getDescription() const override { return "CheckBox"; }

    // --- pictures; an empty name leaves that picture as it is
    void loadTextures(const std::string& backGround, const std::string& backGroundSelected, const std::string& cross,
                      const std::string& backGroundDisabled, const std::string& crossDisabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGround(const std::string& name, TextureResType type = TextureResType::LOCAL);
    // Shown while the box is held down, not while it is selected; selection shows through the
    // cross alone.
    void loadTextureBackGroundSelected(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCross(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCrossDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getBackGroundTextureName() const { return backGround_.getName(); }
    const std::string& getFrontCrossTextureName() const { return cross_.getName(); }

    // Quiet: no listener hears a change made here.
    void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }
    // Holds one listener, so a second call replaces the first. An empty function turns the reports
    // off.
    void addEventListener(CheckBoxCallback callback) { selectCallback_ = std::move(callback); }

    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }

    // The background alone gives the natural size; a larger cross doesn't enlarge the box.
    Size getVirtualRendererSize() const override { return backGround_.getSize(); }
    void draw(RenderContext& context, const AffineTransform& transform) override;

    CheckBox() = default;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    // Flips the flag before the listener runs, so isSelected() called from inside it gives the new
    // value.
    void releaseUpEvent() override;

    // Pictures for held and disabled states are optional, as draw checks that they are loaded
    // before choosing them.
    WidgetPicture backGround_, backGroundSelected_, cross_, backGroundDisabled_, crossDisabled_;
    bool selected_ = false;
    float zoomScale_ = 0.1f;
    CheckBoxCallback selectCallback_;
};

}  // namespace eng::ui
