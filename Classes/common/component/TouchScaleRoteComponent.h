#pragma once
// An edit frame around a placed decoration: dragging the zoom handle (bottom right) scales and
// turns the decoration, releasing the close handle (top left) removes it and raises "removeNode".
// The frame shows when the decoration is touched and hides itself after a pause.
#include <string>

#include "common/component/TouchComponent.h"

namespace eng {
class Sprite;
}

class TouchScaleRoteComponent : public TouchComponent {
    DYN_DECLARE_CLASS(TouchScaleRoteComponent)
public:
    enum ActivePart { ZOOM = 0, CLOSE = 1, NOTHING = 2 };

    ~TouchScaleRoteComponent() override;

    virtual std::string getEventButtonPath() const { return eventButtonPath_; }
    virtual void setEventButtonPath(const std::string& path) { eventButtonPath_ = path; }
    virtual std::string getCloseButtonPath() const { return closeButtonPath_; }
    virtual void setCloseButtonPath(const std::string& path) { closeButtonPath_ = path; }
    virtual std::string getUiBgPath() const { return uiBgPath_; }
    virtual void setUiBgPath(const std::string& path) { uiBgPath_ = path; }
    virtual float getMinScale() const { return minScale_; }
    virtual void setMinScale(float scale) { minScale_ = scale; }
    virtual float getMaxScale() const { return maxScale_; }
    virtual void setMaxScale(float scale) { maxScale_ = scale; }
    virtual void createUI();

    void onAdd() override;
    void onRemove() override;
    void onResume() override;
    bool touchBeganLis(eng::Touch* touch, eng::Event* event) override;
    void touchMoveLis(eng::Touch* touch, eng::Event* event) override;
    void touchEndLis(eng::Touch* touch, eng::Event* event) override;
    void touchCanceLis(eng::Touch* touch, eng::Event* event) override;

    void showUI();
    void hideUI();
    void endTouch();
    void hideSchedlu(float elapsed);

    eng::Sprite* getFrame() const;
    eng::Sprite* getZoomHandle() const;
    eng::Sprite* getCloseHandle() const;

private:
    void scheduleHide(float interval, bool once);

    std::string eventButtonPath_ = "scaleroteui/dec_btn_zoom.png";
    std::string closeButtonPath_ = "scaleroteui/dec_btn_close.png";
    std::string uiBgPath_ = "scaleroteui/controlTip_bg.png";
    float minScale_ = 0.5f, maxScale_ = 1.5f;
    eng::RefPtr<eng::Node> frame_, zoomHandle_, closeHandle_;
    int activePart_ = NOTHING;
    float frameRadius_ = 1.0f;
};
