#pragma once
// The farm's draggable tool: a drag that springs back unless dropped on a target, knows the
// node behind each target, and puts the tool's moving parts back as they were when it returns.
// It can also refuse touches on see-through pixels and keep the drag inside a polygon.
#include <vector>

#include "common/component/TouchMoveComponent.h"

class meadowToothTool : public TouchMoveComponent {
    DYN_DECLARE_CLASS(meadowToothTool)
public:
    static inline const std::string operateNodeName = "operateNode";
    static constexpr float BACK_OUT_TIME = 0.2f;
    static constexpr uint8_t OPAQUE_ALPHA = 5;  // a touched pixel must be more opaque than this

    meadowToothTool();
    ~meadowToothTool() override;

    virtual bool getTouchWithOpacity() const { return touchWithOpacity_; }
    virtual void setTouchWithOpacity(bool withOpacity) { touchWithOpacity_ = withOpacity; }
    virtual ZRPolygon* getMoveLimit() const { return moveLimit_.get(); }
    virtual void setMoveLimit(ZRPolygon* limit) { moveLimit_.reset(limit); }
    // The first target under the check point, -1 for none or without an owner.
    virtual int getMoveTarget();

    void onAdd() override;
    bool touchBeganLis(eng::Touch* touch, eng::Event* event) override;
    void touchMoveLis(eng::Touch* touch, eng::Event* event) override;
    void backToStart() override;

    // Puts every recorded moving part back and hides the tool's "particle".
    void stopOperate();
    void setBadNodes(const std::vector<eng::Node*>& nodes);
    std::vector<eng::Node*> getBadNodes() const;

private:
    struct OperatePart {
        eng::RefPtr<eng::Node> node;
        eng::Vec2 anchor, position, scale, rotation;
    };
    bool opaqueUnder(eng::Touch* touch) const;

    bool touchWithOpacity_ = false;
    eng::RefPtr<ZRPolygon> moveLimit_;
    std::vector<eng::RefPtr<eng::Node>> badNodes_;
    std::vector<OperatePart> operateParts_;  // recorded once, when attached
};
