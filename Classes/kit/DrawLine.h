#pragma once
// A design aid for tuning a motion path by finger: drag the path's points; on letting go the
// moving node runs the path as 2 s bezier moves, one for each three points after the first.
#include <vector>

#include "eng.h"

class DrawLine : public eng::Layer {
public:
    static constexpr float REACH = 40;  // points: a touch this close picks a point
    static constexpr float MOVE_SECONDS = 2;
    static constexpr float DOT_RADIUS = 20;

    static DrawLine* create();
    bool init() override;
    ~DrawLine() override;

    void setPos(const std::vector<eng::Vec2>& points);
    const std::vector<eng::Vec2>& getPos() const { return points_; }
    void updateDrawNode();
    eng::Node* getAcctionNode() const { return actionNode_.get(); }
    void setAcctionNode(eng::Node* node) { actionNode_.reset(node); }
    eng::Action* getSpwanAction() const { return action_.get(); }
    void setSpwanAction(eng::Action* action) { action_.reset(action); }
    eng::DrawNode* getDrawNode() const { return drawNode_; }
    int getSelected() const { return selected_; }

    DrawLine() = default;

private:
    bool touchBegan(eng::Touch* touch);
    void touchMoved(eng::Touch* touch);
    void touchEnded();

    std::vector<eng::Vec2> points_;
    int selected_ = -1;
    eng::RefPtr<eng::Node> actionNode_;
    eng::RefPtr<eng::Action> action_;
    eng::DrawNode* drawNode_ = nullptr;                    // a child
    eng::EventListenerTouchOneByOne* listener_ = nullptr;  // retained
};
