#pragma once
// The album and share pop-up: a picture of the finished food in a frame (or cut out by a mask),
// with buttons to save it to the phone's album, to mail it, and to close. Saving and sharing ask
// for the storage permission first; the answer's work runs in the engine's main loop.
#include <functional>
#include <string>

#include "common/BaseStepLayer.h"

namespace eng {
class Image;
class RenderTexture;
}  // namespace eng

class AblumLayer : public BaseStepLayer {
    DYN_DECLARE_CLASS(AblumLayer)
public:
    static std::string mailTitle;    // the share mail's subject and the album folder's name
    static std::string mailcontent;  // the share mail's body
    static inline const std::string defaultMailContent =
        "I just made a delicious Food at this SUPER FUNNN app!!! Download it for FREE now! See if you can make a "
        "better one!";

    static constexpr int albumRequest = 1;
    static constexpr int shareRequest = 2;
    static constexpr long long storagePermission = 8388608;  // bit 23: the Java part's storage access
    static constexpr float maskMargin = 10;                  // the photo overlaps the mask by this much
    static constexpr float enterDelay = 0.01f;
    static inline const std::string savedText = "Image was saved to your Camera Roll!";
    static inline const std::string failedText = "Failed, Please enable photo access in Privacy Setting!";

    AblumLayer() = default;
    ~AblumLayer() override;
    static AblumLayer* create(const std::string& csbPath);
    bool init() override;
    bool init(const std::string& csb) {
        csbPath = csb;
        return init();
    }
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void touchEnd(eng::ui::Widget* widget) override;

    virtual std::string getMaskPath() const { return maskPath; }
    virtual void setMaskPath(const std::string& path) { maskPath = path; }
    virtual float getScaleMask() const { return scaleMask; }
    virtual void setScaleMask(float scale) { scaleMask = scale; }

    // Takes the photo from the texture and shows it, in "contanier" or masked in "popup_bg".
    void setRender(eng::RenderTexture* texture);
    // The permission's answer; may come from any thread.
    void onPermissionGrantedResult(int requestCode, bool granted);
    // The work of a granted answer, in the main loop.
    void saveToAlbum();
    void share();
    std::string newSharePath();

    std::function<void()> closeCallback;

private:
    void showInFrame(eng::RenderTexture* texture);
    bool showMasked(eng::RenderTexture* texture);
    void askPermission(int requestCode);
    void switchInput(bool on);
    void close();

    std::string maskPath;
    float scaleMask = 1.0f;
    eng::Image* photo = nullptr;  // owned
    std::string sharePath;
    std::string csbPath = "popLayer/albumLayer.csb";
    bool inputSwitchedOff = false;  // by this pop-up, which must switch it back on whichever way it leaves
};
