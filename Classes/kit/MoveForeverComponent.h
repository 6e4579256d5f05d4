#pragma once
// Turns its node into an endless strip: two copies of its picture slide one after the other in
// one direction, the node itself staying as an invisible frame.
#include "common/component/ZRComponent.h"

class MoveForeverComponent : public ZRComponent {
    DYN_DECLARE_CLASS(MoveForeverComponent)
public:
    static const eng::Vec2 leftToRigth, rightToLeft, bottomToTop, TopToBottom;

    virtual float getSpeed() const { return speed_; }
    virtual void setSpeed(float speed) { speed_ = speed; }
    virtual eng::Node* getNextNode() const { return nextNode_.get(); }
    virtual void setNextNode(eng::Node* node) { nextNode_.reset(node); }
    virtual eng::Node* getCurrentNode() const { return currentNode_.get(); }
    virtual void setCurrentNode(eng::Node* node) { currentNode_.reset(node); }

    void setDirection(const eng::Vec2& direction);
    void resumeAction();
    void pauseAction();
    void onAdd() override;

    eng::Node* getCurrentCopy() const { return current_.get(); }
    eng::Node* getNextCopy() const { return next_.get(); }

private:
    bool start();
    eng::Node* copyOfOwner();
    eng::ActionInterval* reported(eng::Vec2 nextOffset);

    float speed_ = 0;
    eng::RefPtr<eng::Node> nextNode_, currentNode_;
    bool started_ = false;
    eng::Vec2 direction_{1, 0};
    eng::RefPtr<eng::Node> current_, next_;
    eng::Vec2 tile_;
};
