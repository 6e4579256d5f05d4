/*
 * Works the field one plot at a time: digging, sowing and watering share careForAll, which picks
 * the tool once and then drags it to each plot in turn. growAndHarvest runs those three in order,
 * waits for the crops and pulls them. The waits stand in for looking at the field, so a changed
 * animation length needs its constant changed too; a missing button, tool, plot or crop ends the
 * run as stuck.
 */
#include "FarmScript.h"

#include "farm/meadowCarrotLayer.h"
#include "harness/Harness.h"
#include "scene/Node.h"

namespace h = eng::harness;

namespace script {

namespace {
constexpr double growingPictureBeforeRipe = 8.0;
constexpr int pullingPictureAfter = 4;  // the fifth crop, one second after its pull
}  // namespace

std::string FarmScript::plotName(int index) { return "soil" + std::to_string(index); }

Result FarmScript::choose(const std::string& button) const {
    if (Result tapped = child_.tap(button); !tapped) return tapped;
    child_.wait(toolFlyIn);
    return Result::done();
}

Result FarmScript::dropOn(const std::string& tool, int plot) const {
    eng::Node* soil = h::find(plotName(plot));
    // The null test comes first, so the drag is tried only when there is a plot to aim at; either
    // failure gives the same message.
    if (!soil || !h::drag(tool, h::centreOf(soil)))
        return Result::stuck("no " + tool + " to drag onto " + plotName(plot));
    return Result::done();
}

Result FarmScript::careForAll(const std::string& button, const std::string& tool, double stepTime) const {
    if (Result chosen = choose(button); !chosen) return chosen;
    for (int i = 0; i < meadowCarrotLayer::plotCount; ++i) {
        if (Result dropped = dropOn(tool, i); !dropped) return dropped;
        // Covers the tool's way back, so it can be taken again for the next plot. Digging nine
        // plots takes 1.0 + 9 * 2.9 = 27.1 s.
        child_.wait(stepTime);
    }
    return Result::done();
}

Result FarmScript::digAll() const { return careForAll("btn_shovel", "shovel", digTime); }
Result FarmScript::sowAll(bool potato) const {
    return careForAll(potato ? "btn_seedbag" : "btn_seedbag1", "seedbag", sowTime);
}
Result FarmScript::waterAll() const { return careForAll("btn_wateringcan", "wateringcan", waterTime); }

Result FarmScript::pull(int plot) const {
    eng::Node* soil = h::find(plotName(plot));
    // Searched under its own plot, since every plot's crop goes by the same name.
    eng::Node* crop = soil ? soil->getChildByName("seed") : nullptr;
    if (!crop) return Result::stuck("no crop grew on " + plotName(plot));
    const eng::Vec2 from = h::centreOf(crop);
    h::dragPath({from, from + eng::Vec2(0, 80)});
    return Result::done();
}

Result FarmScript::pullAll(double between) const {
    for (int i = 0; i < meadowCarrotLayer::plotCount; ++i) {
        if (Result pulled = pull(i); !pulled) return pulled;
        // The picture splits the wait without lengthening it: 2.5 becomes 1.0 and 1.5. With
        // `between` at 1.0 or less the moment is left out.
        if (i == pullingPictureAfter && between > 1.0) {
            child_.wait(1.0);
            child_.moment("farm-pulling");
            child_.wait(between - 1.0);
        } else {
            child_.wait(between);
        }
    }
    return Result::done();
}

Result FarmScript::growAndHarvest(bool potato) const {
    if (Result r = digAll(); !r) return r;
    child_.moment("farm-dug");
    if (Result r = sowAll(potato); !r) return r;
    child_.moment("farm-sown");
    if (Result r = waterAll(); !r) return r;
    child_.moment("farm-watered");
    // The last plot's waterTime has already passed, so ripening is counted from here: 13.1 s to
    // the growing picture, then 8.0 more make 21.1.
    child_.wait(ripeAfterWatering - growingPictureBeforeRipe);
    child_.moment("farm-growing");
    child_.wait(growingPictureBeforeRipe);
    child_.moment("farm-ripe");
    if (Result r = pullAll(); !r) return r;
    // pullAll has already waited `between` after the last pull, so that crop gets 2.5 + 3.6 = 6.1
    // s to reach its slot.
    child_.wait(toBasket);
    child_.moment("farm-basket-full");
    return Result::done();
}

}  // namespace script
