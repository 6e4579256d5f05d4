#pragma once
// A fresh launch for the shell's screens.
#include "GameTest.h"
#include "common/AdLoadingLayerBase.h"
#include "common/BaseStepLayer.h"
#include "common/meadowFoodData.h"

namespace h = eng::harness;

using ShellFixture = GameTest;
