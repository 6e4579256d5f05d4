#pragma once
// The ox station on a fresh launch, opened as the map opens it (the layer alone in a new scene),
// with the child's script for it and eyes for what the child sees and hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameTest.h"
#include "OxScript.h"
#include "common/AdLoadingLayerBase.h"
#include "common/meadowFoodData.h"
#include "eng.h"
#include "farm/NiuMakeLayer.h"
#include "harness/Harness.h"
#include "harness/JavaPart.h"

namespace ox_test {

namespace h = eng::harness;

// The child's hands at the station, with time through the harness.
inline const script::OxScript ox;

class OxTest : public GameTest {
protected:
    NiuMakeLayer* open() {
        NiuMakeLayer* layer = NiuMakeLayer::create();
        EXPECT_NE(layer, nullptr);
        h::runLayer(layer);
        return layer;
    }
    // Opened, the ox walked in, the list in and the first wish open.
    void openAtFirstWish() {
        open();
        ox.waitForFirstWish();
    }

    static bool shown(const std::string& name) {
        eng::Node* node = h::find(name);
        if (!node) return false;
        for (eng::Node* n = node; n; n = n->getParent())
            if (!n->isVisible()) return false;
        return true;
    }
    static bool visible(eng::Node* node) { return node && node->isVisible(); }
    static float barPercent() {
        auto* bar = dynamic_cast<eng::ui::LoadingBar*>(h::find("progressbar_in"));
        return bar ? bar->getPercent() : -1;
    }
    // The platform-clock times of every play of the sound since the mark.
    static std::vector<double> playTimes(size_t mark, const std::string& sound) {
        std::vector<double> times;
        const std::vector<eng::SoundRecord>& record = eng::AudioEngine::getInstance()->getRecord();
        for (size_t i = mark; i < record.size(); ++i)
            if (record[i].op == eng::SoundOp::Play && record[i].path == sound) times.push_back(record[i].time);
        return times;
    }
    static int soundsOf(size_t mark, const std::string& sound) { return count(h::soundsSince(mark), sound); }
    // The swipe loops sounding now, and the most that ever sounded at once, from the audio record.
    static int swipesSounding() { return swipeLoops().first; }
    static int mostSwipesAtOnce() { return swipeLoops().second; }
    static std::pair<int, int> swipeLoops() {
        std::vector<unsigned> playing;
        size_t most = 0;
        for (const eng::SoundRecord& record : eng::AudioEngine::getInstance()->getRecord()) {
            if (record.kind != eng::SoundKind::Effect) continue;
            if (record.op == eng::SoundOp::Play && record.loop && record.path == "sound/swipe.mp3")
                playing.push_back(record.id);
            if (record.op == eng::SoundOp::Stop) std::erase(playing, record.id);
            if (record.op == eng::SoundOp::StopAll) playing.clear();
            most = std::max(most, playing.size());
        }
        return {static_cast<int>(playing.size()), static_cast<int>(most)};
    }
    static eng::Node* manger() { return h::find("manjer"); }
    // The fill of a food in the manger: the content of the clipping node built from its picture.
    static eng::Sprite* fillOf(const std::string& food);
};

inline eng::Sprite* OxTest::fillOf(const std::string& food) {
    eng::Node* picture = h::find("manjer_" + food);
    eng::Node* mangerNode = manger();
    if (!picture || !mangerNode) return nullptr;
    auto* full = dynamic_cast<eng::Sprite*>(picture);
    for (eng::Node* child : mangerNode->getChildren()) {
        auto* clip = dynamic_cast<eng::ClippingNode*>(child);
        if (!clip || clip->getName() != "clipNode") continue;
        for (eng::Node* content : clip->getChildren()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(content);
            if (sprite && full && sprite->getTexture() == full->getTexture()) return sprite;
        }
    }
    return nullptr;
}

}  // namespace ox_test
