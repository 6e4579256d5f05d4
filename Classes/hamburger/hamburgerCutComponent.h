#pragma once
// The hamburger knife: dragged onto the food it snaps to the first cut point, then moves only
// along the line to the cut's end point, sawing while the finger pushes it forward. A cut may run
// in any direction. Each finished cut raises "cut_count" (the cuts so far), the last "cut_end".
// A knife without its blade child "inner" still snaps and cuts, without the sawing.
#include <string>
#include <vector>

#include "common/component/TouchLineComonent.h"
#include "common/component/TouchMoveComponent.h"
#include "common/component/ZRComponent.h"

class hamburgerCutComponent : public ZRComponent {
    DYN_DECLARE_CLASS(hamburgerCutComponent)
public:
    static inline const std::string move_to_target = "move_to_target";
    static inline const std::string cut_count = "cut_count";
    static inline const std::string cut_end = "cut_end";
    static constexpr float snapSeconds = 0.05f;
    static constexpr float toNextCutSeconds = 0.2f;
    static constexpr float sawStepSeconds = 0.2f;
    static constexpr float sawDistance = 40;

    bool init() override;

    void setTarget(ZRPolygon* target);
    void setCutPoints(const std::vector<eng::Vec2>& points) { cutPoints = points; }
    void touchMoveCut(ZRComponent* component, OperateListner* listener);

    // The blade moves along the cut's dominant axis.
    static eng::Vec2 sawOffset(const eng::Vec2& start, const eng::Vec2& end);

private:
    void carry(ZRComponent* component, OperateListner* listener);
    void startCut(bool first);
    eng::Node* blade() const;
    void pauseBlade() const;

    std::vector<eng::Vec2> cutPoints;
    eng::RefPtr<TouchLineComonent> lineComponent;
    eng::RefPtr<TouchMoveComponent> moveComponent;
    eng::Vec2 lastPosition;
    int cutCounter = 0;
};
