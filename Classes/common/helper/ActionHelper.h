#pragma once
// Stock timing and movements that every screen uses: delayed calls, entrances from a side of the
// visible screen, exits, endless finger hints, prompts that invite a tap, the squash of a tapped
// button. "run" functions start the composition on the node; "create" and "get" return it.
#include <functional>

#include "eng.h"

namespace eng {
class Sprite;
}

class ActionHelper {
public:
    ActionHelper() = delete;

    // The side a node comes from or goes to; any other value stands for the world origin.
    enum ShowDirection { kShowFromTop = 0, kShowFromBottom = 1, kShowFromLeft = 2, kShowFromRight = 3 };
    using Callback = std::function<void()>;

    static const int titleActionTag;  // the idle bob of a title

    static void delayFunc(float delay, eng::Node* node, const Callback& callback);
    // Just outside the visible rectangle on that side, level with the target (parent space).
    static void setStartPostion(eng::Node* node, const eng::Vec2& target, int side);

    static void showEaseElastic(eng::Node* node, const eng::Vec2& target, int side, const Callback& callback = nullptr,
                                float duration = 0.9f);
    static void showBackInOut(eng::Node* node, const eng::Vec2& target, int side, const Callback& callback = nullptr,
                              float duration = 1.1f);
    static void showBackOut(eng::Node* node, const eng::Vec2& target, int side, const Callback& callback = nullptr,
                            float duration = 0.9f);
    static void showBouce(eng::Node* node, const eng::Vec2& target, int side, const Callback& callback = nullptr,
                          float duration = 1.0f);
    static void show(eng::Node* node, const eng::Vec2& target, int side, const Callback& callback = nullptr,
                     float duration = 1.0f, float period = 0.8f);
    static void showBezier(eng::Node* node, const eng::Vec2& target, int side, const Callback& callback = nullptr,
                           float duration = 1.25f);
    static void showRote(eng::Node* node, const eng::Vec2& target, int side, const Callback& callback = nullptr,
                         float duration = 1.0f);
    static void showTitle(eng::Node* node, int side);
    static void hide(eng::Node* node, int side, const Callback& callback = nullptr, bool removeAtEnd = false,
                     float duration = 0.8f);

    static void runMoveHideAction(eng::Node* node, const eng::Vec2& from, const eng::Vec2& to, float duration = 0.8f);
    static void runBezierMoveHideAction(eng::Node* node, const eng::Vec2& from, const eng::Vec2& to,
                                        float duration = 1.3f);
    static void runMoveTwoHideAction(eng::Node* node, const eng::Vec2& first, const eng::Vec2& second,
                                     const eng::Vec2& third, float duration);
    static void runRoteHideAction(eng::Node* node, float angle, float duration);
    static void runMoveOvalByHideAction(eng::Node* node, const eng::Vec2& centre, float a, float b, float duration,
                                        bool anticlockwise);
    static void runMoveHideAction2(eng::Node* node);

    static eng::ActionInterval* createShakeAction(float distance, float stepTime);
    static eng::ActionInterval* createRoteAction(float angle, float stepTime);
    static eng::ActionInterval* createRotePrompt();
    static eng::ActionInterval* createMovePrompt();
    static eng::ActionInterval* createUpDownPrompt();
    static eng::ActionInterval* createScaleAction();
    static eng::ActionInterval* createJumpScale();
    static eng::ActionInterval* createJumpForever();
    static eng::ActionInterval* createRollScaleAction();
    static eng::ActionInterval* getScaleBtnAction();

    static void showScaleArrow(eng::Node* node);
    static void changeBouce(eng::Sprite* oldSprite, eng::Sprite* newSprite);
    static void changeFade(eng::Sprite* sprite, eng::Sprite* newLook);

private:
    static eng::Vec2 edgePoint(eng::Node* node, const eng::Vec2& world, int side);
    static void runEntrance(eng::Node* node, const eng::Vec2& target, int side, eng::ActionInterval* eased,
                            const Callback& callback);
};
