#pragma once
// Food eaten by bites. The food pictures sit under an inverted clipping stencil that collects bite
// stamps, over darker copies under a second stencil with slightly smaller stamps, so every hole
// shows a darker rim. The node can measure how much is gone by drawing itself offscreen and
// counting the visible pixels.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "eng.h"

class EatSprite : public eng::Node {
public:
    static constexpr float checkInterval = 2.0f;
    static constexpr float stencilAlphaThreshold = 0.05f;
    static constexpr float downStampScale = 0.85f;
    static constexpr float darkerFactor = 0.8f;
    static constexpr int particleZOrder = 15;
    static constexpr int upperClipZOrder = 3;
    static constexpr int lowerClipZOrder = 2;
    static constexpr int autoBites = 6;
    static constexpr float autoBiteInterval = 0.5f;
    static inline const std::string checkKey = "EatSprite::checkEatStatus";

    ENG_CREATE_FUNC(EatSprite)
    bool init() override;
    ~EatSprite() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    // The sprite keeps its position, in this node's coordinates (its parent's: this node sits at
    // the parent's origin).
    virtual void addSprite(eng::Sprite* sprite);
    virtual void addDownSprite(eng::Sprite* sprite);
    // The darker copies of the food sprites; call it once they are added.
    void CloneSprite();
    virtual void checkEatStatus(float dt);
    virtual void reset();
    virtual bool getEnable() const { return enable; }
    virtual void setEnable(bool on) { enable = on; }
    virtual bool getCheckEnable() const { return checkEnable; }
    virtual void setCheckEnable(bool on) { checkEnable = on; }
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual bool onTouchBegin(eng::Touch* touch, eng::Event* event);

    float getEatPercentage() const;  // 0 until something has been measured
    void autoEatSelf();
    eng::Layer* getMaksLayer() const { return maskLayer; }
    eng::Layer* getDownMaskLayer() const { return downMaskLayer; }
    // Pixels of RGBA bytes that show: alpha above 10 and not pure black. Straight or premultiplied
    // alike, since premultiplying keeps a colour black exactly when it was.
    static uint64_t calcute(const eng::Image* image);
    static uint64_t calcute(const unsigned char* rgba, size_t pixels);

    std::string biteImage = "eat.png";
    std::string biteParticle = "biting.plist";
    std::string biteSound = "eat.mp3";
    std::function<void(float)> percentCallback;
    std::function<void(eng::Vec2)> biteCallback;

private:
    void startChecking();
    void showBiteParticle(const eng::Vec2& world, bool anchorAtCorner);
    void stamp(eng::Layer* mask, const eng::Vec2& local, float scale, bool anchorAtCorner);

    bool enable = true;
    bool checkEnable = true;
    eng::Layer* maskLayer = nullptr;                           // owned by the upper clipping node
    eng::Layer* downMaskLayer = nullptr;                       // owned by the lower clipping node
    std::vector<eng::Sprite*> foodSprites;                     // retained
    eng::EventListenerTouchOneByOne* touchListener = nullptr;  // retained
    uint64_t initCount = 0;
    uint64_t currentCount = 0;
    eng::ClippingNode* upperClip = nullptr;
    eng::ClippingNode* lowerClip = nullptr;
    eng::RenderTexture* measureTexture = nullptr;  // retained; kept between measurements of one size
};
