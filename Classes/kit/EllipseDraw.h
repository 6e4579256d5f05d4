#pragma once
// A design aid for tuning an ellipse by finger: drag its centre, the end of its x semi-axis or of
// its y semi-axis, or the read-out panel; the read-out shows the values to copy into code.
#include "eng.h"

struct EllipseConfig {
    float centerX = 0, centerY = 0;
    float a = 0;  // semi-axis along x
    float b = 0;  // semi-axis along y
};

class EllipseDraw : public eng::Node {
public:
    enum DragMode { kNone = -1, kCentre = 0, kAxisA = 1, kAxisB = 2, kPanel = 3 };
    static constexpr float HANDLE_REACH = 5;  // points on both axes, strictly
    static constexpr int SEGMENTS = 63;

    static EllipseDraw* create(const EllipseConfig& config);
    using eng::Node::init;
    bool init(const EllipseConfig& config);
    ~EllipseDraw() override;

    void initTool();
    void upDateTool();
    void _draw(const EllipseConfig& config);
    static bool isContain(eng::Node* handle, const eng::Vec2& point);

    void onEnter() override;
    const EllipseConfig& getConfig() const { return config_; }
    eng::DrawNode* getDrawNode() const { return drawNode_; }
    eng::Label* getLabel(int i) const { return labels_[i]; }
    int getMode() const { return mode_; }

    EllipseDraw() = default;

private:
    bool touchBegan(eng::Touch* touch);
    void touchMoved(eng::Touch* touch);
    void placeHandles();

    EllipseConfig config_;
    int mode_ = kNone;
    eng::Vec2 touchPoint_;
    eng::DrawNode* drawNode_ = nullptr;  // children
    eng::Node* centreHandle_ = nullptr;
    eng::Node* aHandle_ = nullptr;
    eng::Node* bHandle_ = nullptr;
    eng::Node* panel_ = nullptr;
    eng::Label* labels_[4] = {};
    eng::EventListenerTouchOneByOne* listener_ = nullptr;  // retained
};
