#pragma once
// What the hamburger module's two mix sprites share: a picture revealed upward band by band through
// a fragment program, for a level that rises while mixing or pouring. The revealed height never
// goes down.
#include <string>

#include "eng.h"

class MixRevealNode : public eng::Node {
public:
    static constexpr float CHANGE_DISTANCE = 15;  // points of soft upper band

    using eng::Node::init;
    virtual bool init(eng::Size size);
    void useTarget(eng::Sprite* sprite, float height);
    void useTarget(const std::string& path, float height);  // nothing when the picture cannot be made
    float getChangeDistance() const { return changeDistance_; }
    void setChangeDistance(float distance) { changeDistance_ = distance; }
    float getCurrentHeight() const { return currentHeight_; }
    eng::Sprite* getTarget() const { return target_; }

protected:
    MixRevealNode(const char* programName, const char* fragment) : programName_(programName), fragment_(fragment) {}

private:
    eng::GLProgram* program() const;

    const char* const programName_;
    const char* const fragment_;
    float changeDistance_ = CHANGE_DISTANCE;
    eng::Size area_;
    float currentHeight_ = 0;
    float downDistance_ = 0.0001f;  // fractions of the area height
    float upDistance_ = 0.0001f;
    eng::Sprite* target_ = nullptr;  // a child
};
