#pragma once
// Draws its children only where its stencil node draws (or, inverted, only where it does not).
// A stencil pixel counts where the fragment alpha is above the alpha threshold; a threshold of 1
// (the default) tests no alpha, so the stencil's whole geometry counts. Without a stencil the
// children show only when inverted.
#include "scene/Node.h"

namespace eng {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    bool init(Node* stencil);
    ~ClippingNode() override;

    Node* getStencil() const { return stencil_; }
    void setStencil(Node* stencil);  // retained; it enters and exits the stage with this node
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void visit(RenderContext& context, const AffineTransform& parentTransform) override;

private:
    Node* stencil_ = nullptr;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace eng
