#pragma once
// The baby-care set on a small fixture room: the room scene (heart button, six hearts, the heart
// counter, the growth armature, a "heart" icon and a "uiLayer"), shown alone in a scene the way a
// room screen would show it, with the sounds heard and their times.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "GameTest.h"
#include "baby/meadowBabyCareLogic.h"
#include "common/StudioLayer.h"

namespace baby_test {

namespace h = eng::harness;

inline meadowBabyCareLogic* rules() { return meadowBabyCareLogic::getInstance(); }

class BabyTest : public GameTest {
protected:
    static constexpr const char* roomFile = TEST_FIXTURE_DIR "/baby/Room.csb";

    // The fixture room, running alone in a new scene.
    StudioLayer* openRoom() {
        room = StudioLayer::create(roomFile);
        h::runLayer(room);
        h::advance(0.1);  // its widgets take touches once it has entered
        return room;
    }

    eng::Node* node(const std::string& name) const { return room ? room->getNodeByName(name) : h::find(name); }

    // When each play of the sound began since the mark, on the platform clock.
    static std::vector<double> timesOf(const std::string& sound, size_t mark) {
        std::vector<double> times;
        const auto& record = eng::AudioEngine::getInstance()->getRecord();
        for (size_t i = mark; i < record.size(); ++i)
            if (record[i].op == eng::SoundOp::Play && record[i].path == sound) times.push_back(record[i].time);
        return times;
    }

    // The next rand() % 100 of the game will be `draw`.
    static void scriptDraw(int draw) {
        for (unsigned seed = 1;; ++seed) {
            srand(seed);
            if (rand() % 100 == draw) {
                srand(seed);
                return;
            }
        }
    }

    static std::string textOf(eng::Node* node) {
        auto* text = dynamic_cast<eng::ui::Text*>(node);
        return text ? text->getString() : "<no text>";
    }

    StudioLayer* room = nullptr;
};

}  // namespace baby_test
