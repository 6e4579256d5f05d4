#pragma once
// Scene transitions. At the start the incoming scene enters and the outgoing one is told its exit
// transition started; at the end the outgoing scene exits and the incoming one is told its
// entering transition finished.
#include "core/Math.h"
#include "scene/Scene.h"

namespace eng {

class TransitionScene : public Scene {
public:
    bool initWithDuration(float duration, Scene* incoming);
    ~TransitionScene() override;

    virtual const char* kind() const = 0;  // "Fade", "PageTurn"
    float getDuration() const { return duration_; }
    Scene* getInScene() const { return inScene_; }
    Scene* getOutScene() const { return outScene_; }
    float getProgress() const;  // 0 to 1
    bool isFinished() const { return finished_; }

    // The director hands over the scene being left and whether it is cleaned up at the end.
    void setOutScene(Scene* outgoing, bool cleanupOutgoing);
    // Another scene change takes effect before this one ends: the outgoing scene leaves now and
    // the incoming scene takes the transition's place, itself the scene the new change leaves.
    void cutShort() { finish(false); }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(RenderContext& context, const AffineTransform& parentTransform) override;

protected:
    // The incoming scene hears that its entering transition finished only when it ran its course.
    void finish(bool ranItsCourse = true);
    float duration_ = 0;
    float elapsed_ = 0;
    Scene* inScene_ = nullptr;   // retained
    Scene* outScene_ = nullptr;  // retained
    bool cleanupOutgoing_ = true;
    bool finished_ = false;
};

// Fades the outgoing scene into a colour, then the colour into the incoming scene.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    using Scene::init;
    bool init(float duration, Scene* scene, const Color3B& color);
    const char* kind() const override { return "Fade"; }
    const Color3B& getColor() const { return color_; }

private:
    Color3B color_;
};

class TransitionPageTurn : public TransitionScene {
public:
    static TransitionPageTurn* create(float duration, Scene* scene, bool backwards);
    using Scene::init;
    bool init(float duration, Scene* scene, bool backwards);
    const char* kind() const override { return "PageTurn"; }
    bool isBackwards() const { return backwards_; }

private:
    bool backwards_ = false;
};

}  // namespace eng
