// The create-then-init pattern: what init is given, who holds the object, and what a failed init
// leaves behind.
#include <gtest/gtest.h>

#include <string>

#include "GameTest.h"
#include "eng.h"

namespace {

// Counts the probes alive, so a test sees whether a failed init freed its object.
class Probe : public eng::Ref {
public:
    static inline int alive = 0;

    ENG_CREATE_FUNC(Probe)
    bool init() { return true; }
    // A negative value is a failed set-up.
    bool init(int value, const std::string& name) {
        this->value = value;
        this->name = name;
        return value >= 0;
    }
    ~Probe() override { --alive; }

    int value = 0;
    std::string name;

protected:
    Probe() { ++alive; }  // only the create pattern makes one
};

class CreateTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::AutoreleasePool::drain();
        Probe::alive = 0;
    }
};

TEST_F(CreateTest, TheArgumentsReachInitAndTheFramesPoolHoldsTheOnlyReference) {
    Probe* probe = eng::create<Probe>(7, std::string("seven"));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->value, 7);
    EXPECT_EQ(probe->name, "seven");
    EXPECT_EQ(probe->getReferenceCount(), 1u);
    EXPECT_TRUE(eng::AutoreleasePool::contains(probe));
    eng::AutoreleasePool::drain();
    EXPECT_EQ(Probe::alive, 0);
}

TEST_F(CreateTest, AFailedInitGivesNullAndFreesTheObjectAtOnce) {
    const size_t pooled = eng::AutoreleasePool::size();
    EXPECT_EQ(eng::create<Probe>(-1, std::string("broken")), nullptr);
    EXPECT_EQ(Probe::alive, 0);
    EXPECT_EQ(eng::AutoreleasePool::size(), pooled);
}

TEST_F(CreateTest, TheClassesOwnCreateMakesOneThroughItsProtectedConstructor) {
    Probe* probe = Probe::create();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(Probe::alive, 1);
    eng::RefPtr<Probe> kept(probe);
    eng::AutoreleasePool::drain();
    EXPECT_EQ(Probe::alive, 1);  // a holder keeps it past the frame
}

}  // namespace
