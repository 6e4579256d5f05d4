#pragma once
// The drink station on a 960 x 640 screen after a launch: the launch's search paths and design
// area, the global controls the loading scene installs, the story at its start, no ad to show.
// What the child hears and sees is read through the harness.
#include <optional>
#include <string>

#include "DrinkScript.h"
#include "GameTest.h"
#include "common/AdLoadingLayerBase.h"
#include "common/MainScene.h"
#include "common/helper/NodalHelper.h"
#include "common/meadowFoodData.h"
#include "eng.h"
#include "farm/DrinkDecLayer.h"
#include "farm/DrinkLayer.h"
#include "farm/DrinkNames.h"
#include "harness/Harness.h"
#include "harness/JavaPart.h"
#include "shell/GlobalControls.h"

namespace drink_test {

namespace h = eng::harness;
using Script = script::DrinkScript;

constexpr double kSettle = Script::settle;

class DrinkTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GlobalControls::install();  // as the loading scene does
    }

    // A fresh launch (a new process) inside a test, for a play set against the one before it.
    void freshLaunch() {
        TearDown();
        SetUp();
    }

    void openMachine() { h::runLayer(DrinkLayer::create()); }
    // The decoration step as the machine leaves it: its chosen drink poured.
    void openDecoration(const std::string& drinkName) {
        meadowFoodData::setSelectGameName(drinkName);
        h::runLayer(DrinkDecLayer::create());
    }
    // The decoration step up to the hint: a straw chosen, the next button, drinking set up.
    void upToDrinking(const std::string& drinkName, int strawItem = 1) {
        openDecoration(drinkName);
        h::advance(Script::lidOn + Script::panelIn + kSettle);
        ASSERT_TRUE(play.chooseStraw(strawItem));
        h::advance(Script::strawFlight + Script::nextIn + kSettle);
        ASSERT_TRUE(h::tap("btn_next"));
        h::advance(Script::hintIn + kSettle);
    }

    // The text of the question on screen, "" when none is up.
    std::string question() {
        eng::Node* label = h::find("pop_Text");
        if (auto* bitmap = dynamic_cast<eng::ui::TextBMFont*>(label)) return bitmap->getString();
        if (auto* text = dynamic_cast<eng::ui::Text*>(label)) return text->getString();
        return "";
    }
    // The transition that starts within that many seconds, if one does.
    std::optional<h::TransitionInfo> nextTransition(double within = 2.0) {
        for (int frame = 0; frame < static_cast<int>(within * 60) && !h::transition(); ++frame) h::frames(1);
        return h::transition();
    }
    bool shown(const std::string& name) {
        eng::Node* node = h::find(name);
        return node && node->isVisible();
    }
    eng::Sprite* sprite(const std::string& name) { return dynamic_cast<eng::Sprite*>(h::find(name)); }
    std::string pictureOf(const std::string& name) {
        eng::Sprite* shown = sprite(name);
        return shown && shown->getTexture() ? eng::TextureCache::getInstance()->getTextureFilePath(shown->getTexture())
                                            : "";
    }
    static bool endsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
    // Looped effects of that file still sounding.
    static int loopsPlaying(const std::string& file) {
        auto* audio = eng::AudioEngine::getInstance();
        int playing = 0;
        for (const eng::SoundRecord& record : audio->getRecord())
            if (record.op == eng::SoundOp::Play && record.loop && record.path == file &&
                audio->getEffectState(record.id) == eng::SoundState::Playing)
                ++playing;
        return playing;
    }
    static int countNamed(const std::string& name, eng::Node* node = nullptr) {
        if (!node) node = eng::Director::getInstance()->getRunningScene();
        if (!node) return 0;
        int found = node->getName() == name ? 1 : 0;
        for (eng::Node* child : node->getChildren()) found += countNamed(name, child);
        return found;
    }
    // The liquid inside the cup: the content of its clipping node.
    eng::Sprite* liquidOf(const std::string& drinkName) {
        eng::Node* cup = h::find(drinkName);
        eng::ClippingNode* clip = cup ? dynamic_cast<eng::ClippingNode*>(cup->getChildByName("clipNode")) : nullptr;
        if (!clip || clip->getChildren().empty()) return nullptr;
        return dynamic_cast<eng::Sprite*>(clip->getChildren().front());
    }
    // How far the liquid has sunk, as a share of its height (0 full, 1 empty).
    float sunk(const std::string& drinkName) {
        eng::Sprite* liquid = liquidOf(drinkName);
        eng::Node* level = h::find(drink::part(drinkName, "_in"));
        if (!liquid || !level) return -1;
        return (level->getPositionY() - liquid->getPositionY()) / liquid->getContentSize().height;
    }

    const Script play;
};

}  // namespace drink_test
