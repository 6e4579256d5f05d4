#pragma once
// An interstitial that the ad network has ready when a curtain asks for one. The Java part shows
// it as an activity of its own: the game goes to the background under it, and comes back to the
// foreground when the child closes it. The play-through's farm leg and the farm's tests play it at
// the farm's step change, so that path runs in every play.
#include "Child.h"

namespace script {

class AdScript {
public:
    explicit AdScript(Child child = {}) : child_(std::move(child)) {}

    // From the network having the ad ready to the child closing it, with the moment
    // "interstitial" while it covers the game; stuck when no curtain asks for it within `within`.
    Result interstitialAtTheCurtain(double within) const;

private:
    Child child_;
};

}  // namespace script
