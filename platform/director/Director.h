#pragma once
// The frame loop and the scene stack. A scene change takes effect at the next frame.
#include <memory>
#include <vector>

#include "core/Math.h"

namespace eng {

class ActionManager;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;
class TransitionScene;

class Director {
public:
    static Director* getInstance();  // made on first use

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    // --- scenes
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    void end();                                          // leaves every scene; the loop stops
    Scene* getRunningScene() const { return running_; }  // a transition while one runs
    const std::vector<Scene*>& getSceneStack() const { return stack_; }
    bool isSendCleanupToScene() const { return sendCleanupToScene_; }

    // --- the loop
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void mainLoop();          // one frame of the animation interval
    void mainLoop(float dt);  // one frame of dt seconds; nothing while the loop is stopped
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }
    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }
    unsigned getTotalFrames() const { return totalFrames_; }
    float getDeltaTime() const { return deltaTime_; }

    // --- view
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_; }
    Size getWinSize() const;  // the design resolution
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // Leaves every scene, drops every schedule and action and forgets the view: the first step of a
    // relaunch in a live process, and of every harness set-up.
    void reset();

    // The transition in flight hands its scene over when it ends.
    void finishTransition(TransitionScene* transition, Scene* incoming);

private:
    Director();
    void setNextScene();
    void cutShortTransition();
    void leaveScene(Scene* scene, bool cleanup);

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::vector<Scene*> stack_;  // retained
    Scene* running_ = nullptr;   // retained
    Scene* next_ = nullptr;
    bool sendCleanupToScene_ = false;
    double animationInterval_ = 1.0 / 60;
    bool animating_ = true, displayStats_ = false;
    unsigned totalFrames_ = 0;
    float deltaTime_ = 0;
    GLView* view_ = nullptr;  // retained
};

}  // namespace eng
