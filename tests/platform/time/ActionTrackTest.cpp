// The frame runs the common built-in compositions flat; a game's own action class goes through the
// objects' own steps. Each composition here runs both ways side by side, frame for frame, and
// everything anyone could look at must match to the bit: the nodes, the actions' clocks, whether
// they are done, what a tag lookup finds, and what callbacks saw.
#include <cctype>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ActionTestSupport.h"

using namespace eng;

namespace {

// Both actions of a pair carry this tag, and the composition that stops itself looks itself up by
// it, so the tag must sit on the outermost action, the one the node runs.
constexpr int kTag = 7;

// A game's own action class (a speed of exactly 1), which the frame does not know: everything
// under it runs through the objects' own steps.
class ObjectPath : public Speed {
public:
    static ObjectPath* create(ActionInterval* action) { return eng::create<ObjectPath>(action, 1.0f); }
    const char* kind() const override { return "ObjectPath"; }
};

using Make = std::function<ActionInterval*(Node* node, std::vector<std::string>& log)>;

// Holds a builder, not a ready action, because each test calls it twice, once per node. Every call
// must return a new tree that shares nothing with the last, since an action carries its own clock.
struct Composition {
    const char* name;
    Make make;
};
// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// show the struct as raw bytes.
void PrintTo(const Composition& composition, std::ostream* out) { *out << composition.name; }

// The log is captured by reference and the text as a bare pointer, so the log must outlive every
// frame that runs the action, and the text should be a literal.
CallFunc* note(std::vector<std::string>& log, const char* text) {
    return CallFunc::create([&log, text] { log.push_back(text); });
}

const Composition kCompositions[] = {
    {"eased sequence forever",
     [](Node*, auto&) {
         // One round lasts 1 + 0.5 + 1 + 0.5 = 3 seconds, and its two moves cancel out, so the
         // node ends each round where it began it.
         return RepeatForever::create(
             EaseSineInOut::create(Sequence::create(MoveBy::create(1, {10, 0}), ScaleTo::create(0.5f, 1.2f),
                                                    MoveBy::create(1, {-10, 0}), ScaleTo::create(0.5f, 1), nullptr)));
     }},
    {"overshooting ease into the last step",
     [](Node*, auto& log) {
         // A back-out curve rises past 1 before settling, so the fade at the end of the sequence
         // is also given times beyond its own end.
         return EaseBackOut::create(Sequence::create(MoveBy::create(0.3f, {40, 5}), note(log, "moved"),
                                                     RotateBy::create(0.4f, 90), FadeTo::create(0.2f, 40), nullptr));
     }},
    {"delay, eased move, call, scale",
     [](Node*, auto& log) {
         return Sequence::create(DelayTime::create(0.25f), EaseIn::create(MoveTo::create(0.5f, {70, -20}), 2.5f),
                                 note(log, "arrived"), ScaleBy::create(0.3f, 2), nullptr);
     }},
    {"nested sequences and eases forever",
     [](Node*, auto& log) {
         // A round is 0.7 + 0.5 + 0.5 = 1.7 seconds. The zero-length Place closes the innermost
         // sequence and sets an absolute position, so each later round starts its first move from
         // (3, 4).
         return RepeatForever::create(Sequence::create(
             EaseElasticOut::create(MoveBy::create(0.7f, {25, 15})),
             Sequence::create(RotateTo::create(0.2f, 120), note(log, "turned"), FadeOut::create(0.3f), nullptr),
             EaseExponentialInOut::create(EaseSineIn::create(Sequence::create(
                 MoveBy::create(0.4f, {-25, -15}), FadeIn::create(0.1f), Place::create({3, 4}), nullptr))),
             nullptr));
     }},
    {"spawn and repeat",
     [](Node*, auto&) {
         // The spawn lasts as long as its longer member, 0.6 seconds, and the three repeats of 0.4
         // seconds follow, 1.8 seconds in all.
         return Sequence::create(Spawn::create(MoveBy::create(0.6f, {30, 0}), RotateBy::create(0.3f, 45), nullptr),
                                 Repeat::create(EaseBounceOut::create(Sequence::create(
                                                    ScaleTo::create(0.2f, 0.5f), ScaleTo::create(0.2f, 1.5f), nullptr)),
                                                3),
                                 nullptr);
     }},
    {"a forever that its own call stops",
     [](Node* node, auto& log) {
         // The note comes before the check, so the log already counts the current round: the third
         // round's call sees three entries and stops the action 0.4 seconds into that round, with
         // a move still to come in the sequence.
         return RepeatForever::create(Sequence::create(MoveBy::create(0.4f, {12, 0}), note(log, "round"),
                                                       CallFunc::create([node, &log] {
                                                           if (log.size() >= 3) node->stopActionByTag(kTag);
                                                       }),
                                                       EaseOut::create(MoveBy::create(0.35f, {0, 9}), 3), nullptr));
     }},
    {"a turn forever", [](Node*, auto&) { return RepeatForever::create(RotateBy::create(0.9f, 200)); }},
    {"a repeated eased sequence",
     [](Node*, auto& log) {
         // Four rounds of 0.65 seconds, so a finished run leaves four "half" entries; a 0.7 second
         // frame is longer than a whole round.
         return Repeat::create(
             EaseInOut::create(Sequence::create(MoveBy::create(0.3f, {8, 2}), note(log, "half"),
                                                FadeTo::create(0.25f, 90), DelayTime::create(0.1f), nullptr),
                               2.0f),
             4);
     }},
    {"a move alone",
     [](Node*, auto&) {
         return MoveTo::create(1.2f, {-40, 80});
     }},
    {"an eased move alone",
     [](Node*, auto&) {
         return EaseExponentialInOut::create(MoveBy::create(1.5f, {99, 33}));
     }},
};

// Frames of uneven length, the same for every run.
std::vector<float> frameLengths() {
    // The fixed seed makes the sequence repeatable. Unsigned arithmetic wraps at 32 bits, and the
    // top three bits give an index from 0 to 7, one for each of the eight choices: the first step
    // turns 12345 into 87628868, whose index is 0, a frame of 1/60. The choices include a frame of
    // no length and one of 0.7 seconds, which can cross several steps at once.
    std::vector<float> lengths;
    uint32_t seed = 12345;
    for (int i = 0; i < 300; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float choices[] = {1.0f / 60, 1.0f / 60, 1.0f / 30, 0.05f, 0.2f, 0.001f, 0.0f, 0.7f};
        lengths.push_back(choices[seed >> 29]);
    }
    return lengths;
}

// Stricter than ==, which takes 0.0 and -0.0 as equal.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The clock a frame moves: the action's own, or that of what it repeats forever.
const ActionInterval* clockOf(const Action* action) {
    // The speed wrapper comes off first, so an ObjectPath around a RepeatForever and a bare
    // RepeatForever both lead to the repeated action's clock.
    if (const auto* speed = dynamic_cast<const Speed*>(action)) action = speed->getInnerAction();
    if (const auto* forever = dynamic_cast<const RepeatForever*>(action)) return forever->getInnerAction();
    return dynamic_cast<const ActionInterval*>(action);
}

// The flag chooses between an undisturbed run and one that is paused, resumed and stopped on the
// way.
class ActionTrackTest : public eng::testing::ActionTest,
                        public ::testing::WithParamInterface<std::tuple<Composition, bool>> {};

// Both nodes start at the same place and live in the same scene, so each frame moves both by the
// same time and they can be compared straight after it. The checks are ASSERTs because after the
// first difference the later frames would only repeat it.
TEST_P(ActionTrackTest, RunsExactlyAsTheObjectsOwnSteps) {
    const auto& [composition, interrupted] = GetParam();
    // Each side writes to its own log, so the order and number of callbacks can be compared as
    // well as the nodes.
    std::vector<std::string> flatLog, objectLog;
    Node* flat = addNode({5, 6});
    Node* object = addNode({5, 6});
    ActionInterval* flatAction = composition.make(flat, flatLog);
    Action* objectAction = ObjectPath::create(composition.make(object, objectLog));
    flatAction->setTag(kTag);
    objectAction->setTag(kTag);
    flat->runAction(flatAction);
    object->runAction(objectAction);
    // The checks below read both actions after they have finished or been stopped, when the node
    // may no longer hold them.
    flatAction->retain();  // held as game code holds what it runs
    objectAction->retain();

    const std::vector<float> lengths = frameLengths();
    for (size_t i = 0; i < lengths.size(); ++i) {
        SCOPED_TRACE(std::string(composition.name) + ", frame " + std::to_string(i));
        if (interrupted) {
            // Frames 40 to 54 run while both nodes are paused, and frame 55 is the first to move
            // them again.
            if (i == 40) {
                flat->pause();
                object->pause();
            }
            if (i == 55) {
                flat->resume();
                object->resume();
            }
            // The remaining 180 frames check that both sides stay alike after the stop; an action
            // that has already ended is simply not there to be found.
            if (i == 120) {
                flat->stopActionByTag(kTag);
                object->stopActionByTag(kTag);
            }
        }
        frame(lengths[i]);
        ASSERT_TRUE(sameBits(flat->getPositionX(), object->getPositionX()));
        ASSERT_TRUE(sameBits(flat->getPositionY(), object->getPositionY()));
        ASSERT_TRUE(sameBits(flat->getScaleX(), object->getScaleX()));
        ASSERT_TRUE(sameBits(flat->getScaleY(), object->getScaleY()));
        ASSERT_TRUE(sameBits(flat->getRotation(), object->getRotation()));
        ASSERT_EQ(flat->getOpacity(), object->getOpacity());
        ASSERT_EQ(flatLog, objectLog);
        // A lookup must agree on both sides about whether the action is still there, and on the
        // flat side must return the very object that was run.
        Action* found = flat->getActionByTag(kTag);
        ASSERT_EQ(found != nullptr, object->getActionByTag(kTag) != nullptr);
        if (found) {
            ASSERT_EQ(found, flatAction);
        }
        ASSERT_EQ(flat->getNumberOfRunningActions(), object->getNumberOfRunningActions());
        // The wrapper is only scaffolding; its inner action is the counterpart of the flat one.
        ASSERT_EQ(flatAction->isDone(), static_cast<ObjectPath*>(objectAction)->getInnerAction()->isDone());
        ASSERT_TRUE(sameBits(clockOf(flatAction)->getElapsed(), clockOf(objectAction)->getElapsed()));
    }
    flatAction->release();
    objectAction->release();
}

INSTANTIATE_TEST_SUITE_P(Compositions, ActionTrackTest,
                         ::testing::Combine(::testing::ValuesIn(kCompositions), ::testing::Bool()),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs each name to be unique, so "a move alone" becomes
                             // "a_move_alone", with a suffix for the interrupted run. The cast
                             // matters because isalnum is undefined for negative values.
                             std::string name = std::get<0>(info.param).name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name + (std::get<1>(info.param) ? "_interrupted" : "");
                         });

}  // namespace
