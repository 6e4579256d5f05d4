#pragma once
// Turns a knife picture into a cutting tool. First the child drags the whole knife; once its
// check point enters the target zone it snaps to the first cut and shows only its "inner" blade.
// Then each cut is a downward drag along its line, from its start to its end, with the blade
// chopping while the finger moves down. The cuts come two points at a time (start, end) in the
// knife's parent space; "cut_count" reports each cut, "cut_end" the last.
#include <string>
#include <vector>

#include "common/component/ZRComponent.h"

class TouchLineComonent;
class TouchMoveComponent;
class ZRPolygon;

class frenchCutComponent : public ZRComponent {
    DYN_DECLARE_CLASS(frenchCutComponent)
public:
    static inline const std::string move_to_target = "move_to_target";
    static inline const std::string cut_count = "cut_count";  // data: the cuts done so far
    static inline const std::string cut_end = "cut_end";
    static inline const std::string cutSound = "sound/cut.mp3";
    static inline const std::string bladeName = "inner";
    static constexpr float snapSeconds = 0.05f;
    static constexpr float glideSeconds = 0.2f;
    static constexpr float chopDepth = 40;
    static constexpr float chopHalfSeconds = 0.2f;

    bool init() override;
    void setCutPoints(const std::vector<eng::Vec2>& points) { cutPoints = points; }
    void setTarget(ZRPolygon* target);
    // The line drag's moves: the finger's step projected on the cut line.
    void touchMoveCut(ZRComponent* component, OperateListner* listener);

    int getCutCount() const { return cutCount; }

private:
    void freeDragMove();
    void armCut();
    TouchLineComonent* newLineDrag();
    eng::Node* blade() const;
    void pauseChop();
    void resumeChop();

    std::vector<eng::Vec2> cutPoints;
    int cutCount = 0;
    TouchLineComonent* lineDrag = nullptr;   // held by the sub-component table
    TouchMoveComponent* freeDrag = nullptr;  // held by the sub-component table
    eng::Vec2 knifePosition;
};
