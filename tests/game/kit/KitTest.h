#pragma once
// A bare screen for the kit's pieces, with the kit's fixture folder first on the search paths and
// a record of the events a component raised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComponentEvents.h"
#include "ScreenTest.h"

namespace kit_test {

namespace h = eng::harness;

using components_test::EventRecord;
using components_test::Heard;

class KitTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        eng::FileUtils::getInstance()->addSearchPath(TEST_FIXTURE_DIR "/kit/", true);
        record = EventRecord();
    }

    EventRecord record;
};

}  // namespace kit_test
