/*
 * Picks one weighted random action per call and performs it through the harness: a touch, key,
 * tilt, wait, background trip or relaunch. Touch actions aim either at a random point of the
 * visible area or at the centre of a random visible node, gathered by walking the scene tree.
 * Every choice draws from the object's single generator, so adding, removing or reordering a draw
 * changes everything a seed plays afterwards.
 */
#include "Events.h"

#include <vector>

#include "Boot.h"
#include "eng.h"
#include "harness/Harness.h"

namespace h = eng::harness;

namespace host::monkey {

namespace {

bool shows(const eng::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// A hidden node ends the walk for its whole subtree, while a visible node without area is left out
// but its children are still visited.
void collectVisible(eng::Node* node, std::vector<eng::Node*>& out) {
    if (!node->isVisible()) return;
    const eng::Size& size = node->getContentSize();
    if (size.width > 0 && size.height > 0 && shows(node)) out.push_back(node);
    for (eng::Node* child : node->getChildren()) collectVisible(child, out);
}

// During a transition the running scene is the transition itself, so the incoming scene is used.
// Null when no scene runs, which sends anyNodeCentre to anyPoint.
eng::Scene* sceneOnScreen() {
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    if (auto* transition = dynamic_cast<eng::TransitionScene*>(running)) return transition->getInScene();
    return running;
}

}  // namespace

Events::Point Events::anyPoint() {
    auto* director = eng::Director::getInstance();
    const eng::Vec2 origin = director->getVisibleOrigin();
    const eng::Size size = director->getVisibleSize();
    return {static_cast<float>(origin.x + between(0, size.width)),
            static_cast<float>(origin.y + between(0, size.height))};
}

// The nodes are collected afresh on each call, since a pointer kept across frames could outlive
// its node.
Events::Point Events::anyNodeCentre() {
    std::vector<eng::Node*> nodes;
    if (eng::Scene* scene = sceneOnScreen()) collectVisible(scene, nodes);
    if (nodes.empty()) return anyPoint();
    const eng::Vec2 centre = h::centreOf(nodes[below(static_cast<int>(nodes.size()))]);
    return {centre.x, centre.y};
}

// The bounds are cumulative, so the order of the tests matters: a draw of 200 fails 150 and passes
// 380, giving that branch 230 in 1000.
std::string Events::playOne() {
    // Weights out of 1000: mostly touches on what shows and short waits, now and then the
    // device's own events, rarely a relaunch.
    const int draw = below(1000);
    auto at = [](Point p) { return eng::Vec2(p.x, p.y); };
    if (draw < 150) {
        h::tap(at(anyPoint()));
        return "tap";
    }
    if (draw < 380) {
        h::tap(at(anyNodeCentre()));
        return "tap on a node";
    }
    if (draw < 460) {
        std::vector<eng::Vec2> path;
        // n is drawn once, before the loop, giving a path of 2 to 5 points.
        for (int i = 0, n = 2 + below(4); i < n; ++i) path.push_back(at(anyPoint()));
        h::dragPath(path);
        return "drag";
    }
    if (draw < 560) {
        h::dragPath({at(anyNodeCentre()), at(anyNodeCentre()), at(anyNodeCentre())});
        return "drag a node over others";
    }
    if (draw < 610) {
        h::press(at(below(2) ? anyNodeCentre() : anyPoint()));
        h::advance(between(0.3, 2.5));
        h::release();
        return "hold";
    }
    if (draw < 650) {
        h::back();
        return "back key";
    }
    if (draw < 690) {
        h::tilt(between(-1, 1), between(-1, 1), between(-1, 1));
        return "tilt";
    }
    if (draw < 720) {
        // A second finger taps while the first rests, then the first slides off.
        const eng::Vec2 resting = at(anyNodeCentre());
        h::press(resting);
        h::frames(1 + below(3));
        h::press(1, at(anyNodeCentre()));
        h::frames(1);
        h::release(1);
        h::move(resting + eng::Vec2(static_cast<float>(between(-30, 30)), static_cast<float>(between(-30, 30))));
        h::frames(1);
        h::release();
        return "two fingers";
    }
    if (draw < 880) {
        h::frames(1 + below(10));
        return "frames";
    }
    if (draw < 970) {
        h::advance(between(0.1, 3.0));
        return "wait";
    }
    if (draw < 985) {
        h::advance(between(5.0, 30.0));
        return "long wait";
    }
    if (draw < 997) {
        h::sendToBackground();
        h::advance(between(0.1, 2.0));  // no frame runs in the background
        h::bringToForeground();
        return "background and back";
    }
    // The run loop compares this returned name to count relaunches and restart its stuck timers.
    relaunchInLiveProcess();
    return "relaunch";
}

}  // namespace host::monkey
