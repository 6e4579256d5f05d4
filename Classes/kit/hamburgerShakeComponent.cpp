/*
 * Registers the shake class and defines the event names its key overrides return.
 */
#include "kit/hamburgerShakeComponent.h"

#include "common/Registration.h"

REGISTER_CLASS(hamburgerShakeComponent);

const std::string hamburgerShakeComponent::shakeStart = "shakeStart";
const std::string hamburgerShakeComponent::shakeStop = "shakeStop";
