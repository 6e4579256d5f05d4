#pragma once
// The ox station, played by a child: read the ox's wish in its cloud, tap the matching tool in
// the list, rub the brush over the ox's back, and the whole station to its next button. The
// play-through's ox leg and the ox's tests both play it from here, so the moves and the station's
// timings are written once.
#include <string>

#include "Child.h"
#include "core/Math.h"

namespace eng {
class Node;
}

namespace script {

class OxScript {
public:
    static constexpr const char* tools[] = {"forage", "water", "hairbrush", "grass"};

    // Seconds, from the end of the entering transition or from the child's last move.
    static constexpr double walkIn = 5.1;  // the ox has walked in: the list starts in, the first wish opens
    static constexpr double listIn = 0.9;
    static constexpr double cloudStep = 0.256;
    static constexpr double cloudOpen = 2 * cloudStep;
    static constexpr double trail = 1.0;
    static constexpr double feed = 5.0;
    static constexpr double drink = 3.0;
    static constexpr double brushing = 2.5;  // of brushing time over the ox's back
    static constexpr double brushOut = 0.5;
    static constexpr double praise = 2.5;                          // the heart fades in, rises and fades out
    static constexpr double wrongSign = 0.25 + 0.58 + 2.0 + 0.25;  // the same, with the button pulse
    static constexpr double beefFlight = 1.0;
    static constexpr double nextAfterBeef = 2.5;
    static constexpr double nextIn = 0.9;
    static constexpr double slack = 0.05;  // a few frames past the end of an action
    static constexpr double frame = 1.0 / 60;

    // The tool's check box in the list (the trough is also named "water"); null without a list.
    static eng::Node* toolBox(const std::string& tool);
    // The wish whose picture shows in the cloud, or "" when none shows.
    static std::string wishShown();
    static eng::Vec2 oxBack();  // the middle of the brushing area, in world points

    explicit OxScript(Child child = {}) : child_(std::move(child)) {}

    // Frame by frame until a wish shows in the cloud, for at most that long.
    Result waitForWish(double within) const;
    // From the end of the entering transition: the walk, the list in and the first wish open.
    Result waitForFirstWish() const;
    // Taps the tool in the list and waits for its trail to arrive.
    Result choose(const std::string& tool) const;
    // A tool that is not the wish: the trail, the sign and the next wish's open cloud.
    Result chooseWrong(const std::string& tool) const;

    // Brushing with one finger: press the brush, move it onto the ox's back, rub there, let go.
    Result pressBrush() const;
    Result brushOntoOx() const;
    void rub(double seconds) const;  // small moves over the back, one a frame
    void releaseBrush() const;
    // The whole brushing of a "hairbrush" wish, with the brush sliding out afterwards.
    Result brushOx() const;

    // The right tool for the wish shown, its care action and the praise, up to the next wish's
    // open cloud (or into the beef's flight after the fifth).
    Result meetWish() const;
    // From the first wish: five wishes met, one of them after a wrong tool, the beef out and the
    // next button in, with the moments "ox-first-wish", "ox-trail", "ox-manger-half-eaten",
    // "ox-wrong-tool", "ox-brushing-half-done", "ox-drinking", "ox-beef-landed", "ox-next-button".
    Result playToNext() const;

private:
    Result expectWish(const std::string& wish) const;
    Child child_;
};

}  // namespace script
