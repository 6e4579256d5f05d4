#pragma once
// The hamburger module's shake: the kit's, under its own registry name and event names (the same
// texts, so listeners hear either class alike).
#include "kit/ShakeComponent.h"

class hamburgerShakeComponent : public ShakeComponent {
    DYN_DECLARE_CLASS(hamburgerShakeComponent)
public:
    static const std::string shakeStart;
    static const std::string shakeStop;

protected:
    const std::string& startKey() const override { return shakeStart; }
    const std::string& stopKey() const override { return shakeStop; }
};
