// Particle systems from particle files: what the file sets, duration and auto-remove, stop and
// reset, position types, and a missing or broken file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng.h"
#include "particles/ParticleSystem.h"
#include "render/Image.h"
#include "render/Texture2D.h"
#include "scene/RenderTexture.h"

using namespace eng;

namespace {

// A full path, so particle files are found without setting any search paths.
std::string fixture(const std::string& name) { return TEST_FIXTURE_DIR "/particles/" + name; }

// Gives a test a running scene to add systems to, since a system off stage does not advance. The
// director is reset on both sides, so nothing carries over.
class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        // Tests count log lines, so those of earlier tests must be gone.
        LogCapture::clear();
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
        frames(1);
    }
    void TearDown() override { Director::getInstance()->reset(); }
    // Steps of 1/60 s: 60 frames are one second, and the counts in the tests are chosen from that.
    void frames(int count) {
        for (int i = 0; i < count; ++i) Director::getInstance()->mainLoop(1.0f / 60);
    }
    // Not retained here, so it is good only until the director is reset.
    Scene* scene_ = nullptr;
};

TEST_F(ParticleSystemTest, FileSetsDurationCountLifeBlendPositionTypeAndTexture) {
    ParticleSystem* system = ParticleSystemQuad::create(fixture("burst.plist"));
    ASSERT_NE(system, nullptr);
    EXPECT_FLOAT_EQ(system->getDuration(), 0.5f);
    EXPECT_EQ(system->getTotalParticles(), 20);
    EXPECT_FLOAT_EQ(system->getLife(), 0.25f);
    // 20 particles over 0.25 s of life give 80 a second, the rate that just keeps the system full.
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 80) << "without a rate in the file: count over life";
    EXPECT_EQ(system->getBlendFunc(), BlendFunc::ADDITIVE);
    EXPECT_EQ(system->getPositionType(), ParticleSystem::PositionType::GROUPED);
    EXPECT_EQ(system->getTextureFileName(), "dot.png");
    ASSERT_NE(system->getTexture(), nullptr) << "found next to the particle file";
    // The size shows that the picture itself was read, not merely its name.
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 2);
    EXPECT_TRUE(system->isActive());
    EXPECT_FALSE(system->isAutoRemoveOnFinish());
}

TEST_F(ParticleSystemTest, MissingOrBrokenFileStillGivesAnEmptyEndlessSystem) {
    // One file does not exist and the other exists but cannot be read as a particle file; both
    // must end the same way, with a usable object and not null.
    for (const std::string& file : {std::string("particles/nowhere.plist"), fixture("broken.plist")}) {
        SCOPED_TRACE(file);
        LogCapture::clear();
        ParticleSystem* system = ParticleSystemQuad::create(file);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(LogCapture::lines().size(), 1u);
        // Looks for the bare file name, the part after the last slash, such as "nowhere.plist".
        EXPECT_TRUE(LogCapture::contains(file.substr(file.rfind('/') + 1)));
        EXPECT_EQ(system->getFile(), file);
        EXPECT_EQ(system->getDuration(), ParticleSystem::DURATION_INFINITY);
        EXPECT_EQ(system->getTotalParticles(), 0);
        EXPECT_EQ(system->getTexture(), nullptr);
        system->setAutoRemoveOnFinish(true);
        scene_->addChild(system);
        // Two seconds with auto-remove on. The system has no particles, but its duration is
        // endless, so being empty does not count as being finished.
        frames(120);
        EXPECT_EQ(system->getParent(), scene_);
        EXPECT_EQ(system->getParticleCount(), 0);
    }
}

TEST_F(ParticleSystemTest, FiniteSystemStopsAfterItsDurationAndLeavesWhenItsLastParticleDied) {
    // Held by a RefPtr because auto-remove takes the system out of its parent, whose reference may
    // be the last; the checks after that still need the object.
    RefPtr<ParticleSystem> system(ParticleSystemQuad::create(fixture("burst.plist")));
    system->setAutoRemoveOnFinish(true);
    scene_->addChild(system.get());

    frames(27);  // 0.45 s
    EXPECT_TRUE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0);
    // 33 frames in all, 0.55 s: emission has ended, while particles born after 0.3 s are still
    // alive.
    frames(6);  // past 0.5 s
    EXPECT_FALSE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0) << "the living particles live out their lives";
    EXPECT_EQ(system->getParent(), scene_);
    // 51 frames in all. The last particle is dead by 0.5 + 0.25 = 0.75 s, and removal follows from
    // that, not from the end of the duration.
    frames(18);  // 0.85 s: every particle, born by 0.5 s with 0.25 s to live, has died
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(system->getParent(), nullptr);
    EXPECT_FALSE(system->isRunning());
}

TEST_F(ParticleSystemTest, FiniteSystemWithoutAutoRemoveStaysEmptyInItsParent) {
    ParticleSystem* system = ParticleSystemQuad::create(fixture("burst.plist"));
    scene_->addChild(system);
    // One second, past the 0.75 s by which the last particle has died.
    frames(60);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(system->getParent(), scene_);
}

TEST_F(ParticleSystemTest, EndlessSystemNeverLeavesAndStaysFull) {
    ParticleSystem* system = ParticleSystemQuad::create(fixture("forever.plist"));
    system->setAutoRemoveOnFinish(true);
    scene_->addChild(system);
    // Ten seconds, many particle lives over, so the count of 5 shows that the dead are replaced.
    frames(600);
    EXPECT_EQ(system->getParent(), scene_);
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 5);
    EXPECT_TRUE(system->isFull());
}

TEST_F(ParticleSystemTest, StoppingAnEndlessSystemWithAutoRemoveRemovesItOnceItsParticlesDied) {
    RefPtr<ParticleSystem> system(ParticleSystemQuad::create(fixture("forever.plist")));
    system->setAutoRemoveOnFinish(true);
    scene_->addChild(system.get());
    frames(30);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    // Stopping ends emission but kills nothing; the five die by age in the loop below.
    EXPECT_EQ(system->getParticleCount(), 5);
    int framesToLeave = 0;
    // The limit of 40 lets the test fail, not hang, if the system never leaves.
    while (system->getParent() && framesToLeave < 40) {
        EXPECT_GT(system->getParticleCount(), 0) << "it stays while a particle lives";
        frames(1);
        ++framesToLeave;
    }
    EXPECT_EQ(system->getParent(), nullptr);
    EXPECT_EQ(system->getParticleCount(), 0);
    // 0.5 s is 30 frames, with one more allowed for rounding and for the frame that does the
    // removing.
    EXPECT_LE(framesToLeave, 31) << "no particle outlives its 0.5 s";
}

TEST_F(ParticleSystemTest, ResetStartsAgainFromTimeZeroWithoutTheOldParticles) {
    ParticleSystem* system = ParticleSystemQuad::create(fixture("burst.plist"));
    scene_->addChild(system);
    // 40 frames are 0.67 s: emission has stopped, but the last particles live until about 0.75 s.
    // That gives the reset old particles to clear away.
    frames(40);
    ASSERT_FALSE(system->isActive());
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(system->getElapsed(), 0);
    frames(6);
    EXPECT_GT(system->getParticleCount(), 0);
    // 6 + 27 = 33 frames since the reset, 0.55 s, just past the duration of 0.5 s.
    frames(27);
    EXPECT_FALSE(system->isActive()) << "the file's duration counts again from the reset";
}

TEST_F(ParticleSystemTest, NothingEmitsOffStage) {
    // It is never added to a scene, so this reference is what keeps it alive through the frames.
    RefPtr<ParticleSystem> system(ParticleSystemQuad::create(fixture("forever.plist")));
    frames(60);
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(system->getElapsed(), 0);
}

// One still particle of size 2 is emitted at the emitter, which then moves from (2, 2) to (6, 6).
std::vector<std::string> drawAfterMove(ParticleSystem::PositionType type, Scene* scene) {
    ParticleSystem* system = ParticleSystemQuad::createWithTotalParticles(1);
    // About 16 particles' worth in a single frame, so the one allowed is surely out after the
    // first; its life of 10 s keeps it there for the drawing.
    system->setEmissionRate(1000);
    system->setLife(10);
    system->setStartSize(2);
    system->setPositionType(type);
    system->setPosition(2, 2);
    scene->addChild(system);
    Director::getInstance()->mainLoop(1.0f / 60);
    // No frame runs between this move and the drawing, so the difference in the picture comes from
    // the position type alone.
    system->setPosition(6, 6);

    RenderTexture* target = RenderTexture::create(8, 8);
    target->begin();
    target->visit(system);
    target->end();
    Image* image = target->newImage();
    std::vector<std::string> rows;
    for (int y = 0; y < image->getHeight(); ++y) {
        std::string row;
        // Marks fully opaque pixels only; a half-covered edge pixel would show as a dot.
        for (int x = 0; x < image->getWidth(); ++x) row += image->getPixel(x, y).a == 255 ? '#' : '.';
        rows.push_back(row);
    }
    // newImage hands over a reference, which has to be given back here.
    image->release();
    return rows;
}

TEST_F(ParticleSystemTest, FreeParticlesStayInTheWorldAndGroupedOnesFollowTheEmitter) {
    using Rows = std::vector<std::string>;
    // Rows run from the top while y runs up. Around (6, 6) a size of 2 covers x 5 and 6 and,
    // counted from the bottom, rows 5 and 6, which are rows 1 and 2 here.
    EXPECT_EQ(drawAfterMove(ParticleSystem::PositionType::GROUPED, scene_),
              (Rows{"........", ".....##.", ".....##.", "........", "........", "........", "........", "........"}));
    // The particle stays around (2, 2), where it was born: x 1 and 2, rows 5 and 6 from the top.
    EXPECT_EQ(drawAfterMove(ParticleSystem::PositionType::FREE, scene_),
              (Rows{"........", "........", "........", "........", "........", ".##.....", ".##.....", "........"}));
}

TEST_F(ParticleSystemTest, OutOfRangeCountsBlendsAndPositionTypesAreBoundedNotUndefined) {
    struct Case {
        Value maxParticles, blend, positionType;
        int total;
        // Whether the count was cut down with a log line. That happens above the limit, not at it
        // and not for a negative count.
        bool logged;
    };
    // Counts far over the limit come down to 10000, exactly 10000 passes silently, a negative one
    // becomes 0 and the text "60" is read as a number. The odd blends and position types need only
    // be survived.
    const Case cases[] = {
        {Value(8.8e13), Value(1e12), Value(-3e10), 10000, true},
        {Value(int64_t{88888888888817}), Value(int64_t{-5}), Value(2.0), 10000, true},
        {Value(10000), Value(GL_ONE), Value("2"), 10000, false},
        {Value(-1e30), Value(std::nan("")), Value(1), 0, false},
        {Value("60"), Value(770.0), Value(7), 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxParticles.asString());
        LogCapture::clear();
        ValueMap file{{"maxParticles", c.maxParticles},   {"particleLifespan", Value(1.0)},
                      {"emissionRate", Value(1e30)},      {"blendFuncSource", c.blend},
                      {"blendFuncDestination", c.blend}, {"positionType", c.positionType}};
        RefPtr<ParticleSystem> system(ParticleSystemQuad::create());
        ASSERT_TRUE(system->initWithDictionary(file));
        EXPECT_EQ(system->getTotalParticles(), c.total);
        EXPECT_EQ(LogCapture::contains("particles asked for"), c.logged);
        scene_->addChild(system.get());
        // With a rate of 1e30 two frames fill any count, so the emitter's own arithmetic must cope
        // with a huge number of particles due.
        frames(2);
        EXPECT_EQ(system->getParticleCount(), c.total) << "an endless rate fills the system, and no more";
        system->removeFromParent();
    }
    // The limit holds for counts set in code as well as for those from a file.
    ParticleSystem* made = ParticleSystemQuad::createWithTotalParticles(1 << 30);
    EXPECT_EQ(made->getTotalParticles(), 10000);
    made->setTotalParticles(-4);
    EXPECT_EQ(made->getTotalParticles(), 0);
}

TEST_F(ParticleSystemTest, TextureAndBlendCanBeReplaced) {
    ParticleSystem* system = ParticleSystemQuad::create(fixture("forever.plist"));
    Texture2D* texture = Texture2D::createWithSize(3, 3);
    system->setTexture(texture);
    system->setBlendFunc(BlendFunc{GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA});
    EXPECT_EQ(system->getTexture(), texture);
    EXPECT_EQ(system->getBlendFunc(), (BlendFunc{GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));
    // Null is accepted and takes the texture away; no default one is put in its place.
    system->setTexture(nullptr);
    EXPECT_EQ(system->getTexture(), nullptr);
}

}  // namespace
