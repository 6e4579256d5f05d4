#pragma once
// A tiny two-screen game: FirstScreen's button "btn_next" plays its own sound and fades to SecondScreen.
#include "director/Director.h"
#include "director/Transition.h"
#include "scene/Scene.h"
#include "studio/AudioComponent.h"
#include "studio/SceneReader.h"
#include "ui/Button.h"

// The scene file's tree as the layer's child; null when the file does not load.
inline eng::Node* addSceneFile(eng::Layer* layer, const char* file) {
    eng::Node* root = eng::studio::SceneReader::createNode(file);
    if (root) layer->addChild(root);
    return root;
}

class SecondScreen : public eng::Layer {
public:
    ENG_CREATE_FUNC(SecondScreen)
    bool init() override { return eng::Layer::init() && addSceneFile(this, "SecondScreen.csb"); }
};

class FirstScreen : public eng::Layer {
public:
    ENG_CREATE_FUNC(FirstScreen)
    bool init() override {
        eng::Node* root = eng::Layer::init() ? addSceneFile(this, "FirstScreen.csb") : nullptr;
        if (!root) return false;
        auto* button = dynamic_cast<eng::ui::Button*>(root->getChildByName("btn_next"));
        if (!button) return false;
        button->addClickEventListener([button](eng::Ref*) {
            auto* sound =
                dynamic_cast<eng::studio::AudioComponent*>(button->getChildByName("Audio")->getComponent("Audio"));
            sound->playEffect();
            auto* next = eng::Scene::create();
            next->addChild(SecondScreen::create());
            eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(0.5f, next, eng::Color3B::WHITE));
        });
        return true;
    }
};
