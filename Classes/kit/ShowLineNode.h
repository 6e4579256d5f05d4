#pragma once
// A short flash of lines with a chime: a one-shot skeletal animation at a node or in the screen's
// top-left corner.
#include "eng.h"

class ShowLineNode : public eng::Node {
public:
    static inline const std::string DATA_NAME = "1";
    static inline const std::string ANIMATION = "newAnimation";
    static constexpr int Z_ORDER = 100;

    static ShowLineNode* create();
    bool init() override;

    void play(int times);
    void stop();
    eng::ArmatureDisplay* getArmature() const { return armature_; }

    static void addOnece(eng::Node* node);
    static void addInTopLeft();
    static void addOneceInTopLeft();

private:
    static eng::Vec2 topLeft();

    eng::ArmatureDisplay* armature_ = nullptr;  // a child
};
