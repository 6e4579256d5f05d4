#pragma once
// A particle emitter made from a ".plist" particle file. Emission is deterministic (a private
// generator with a fixed seed) and drawing is simple: each particle is the texture (or a square
// dot without one) at its place, size, rotation and colour. Duration and auto-remove behave as
// the file says: a finite system stops emitting after its duration, and with auto-remove on it
// leaves its parent once its last particle has died.
#include <random>
#include <string>
#include <vector>

#include "render/BlendFunc.h"
#include "scene/Node.h"
#include "storage/Value.h"

namespace eng {

class Texture2D;

class ParticleSystem : public Node {
public:
    enum class PositionType {
        FREE,      // particles stay where they were emitted in the world
        RELATIVE,  // they follow the emitter's parent
        GROUPED,   // they follow the emitter
    };
    static constexpr float DURATION_INFINITY = -1;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1;

    struct Particle {
        Vec2 position;       // from the emitter at birth (see startPosition)
        Vec2 startPosition;  // FREE: the emitter in world space; RELATIVE: in its parent; GROUPED: zero
        Vec2 velocity;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;  // degrees, clockwise
        float timeToLive = 0;
    };

    // A missing or unreadable file still gives a system: the defaults of init(), with a log line.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithTotalParticles(int count);

    bool init() override;  // endless, no particles
    bool initWithFile(const std::string& plistFile);
    bool initWithDictionary(const ValueMap& dictionary, const std::string& plistFullPath = "");
    bool initWithTotalParticles(int count);
    bool init(const std::string& plistFile) { return initWithFile(plistFile); }
    bool init(int count) { return initWithTotalParticles(count); }
    using Node::init;
    ~ParticleSystem() override;

    // --- state
    void resetSystem();  // starts emitting again from time 0; living particles are dropped
    void stopSystem();   // no new particles; the living ones live out their lives
    bool isActive() const { return active_; }
    bool isFull() const { return static_cast<int>(particles_.size()) >= totalParticles_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& getParticles() const { return particles_; }
    float getElapsed() const { return elapsed_; }
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    const std::string& getFile() const { return file_; }  // as given to create

    // --- emission
    void setDuration(float seconds) { duration_ = seconds; }
    float getDuration() const { return duration_; }
    void setTotalParticles(int count);  // 0 to 10000: more is cut to 10000, with a log line
    int getTotalParticles() const { return totalParticles_; }
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    float getEmissionRate() const { return emissionRate_; }
    void setLife(float seconds) { life_ = seconds; }
    float getLife() const { return life_; }
    void setLifeVar(float seconds) { lifeVar_ = seconds; }
    float getLifeVar() const { return lifeVar_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    void setSourcePosition(const Vec2& position) { sourcePosition_ = position; }
    const Vec2& getSourcePosition() const { return sourcePosition_; }
    void setPosVar(const Vec2& variance) { posVar_ = variance; }
    const Vec2& getPosVar() const { return posVar_; }
    void setGravity(const Vec2& gravity) { gravity_ = gravity; }
    const Vec2& getGravity() const { return gravity_; }
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }
    void setSpeedVar(float variance) { speedVar_ = variance; }
    void setAngle(float degrees) { angle_ = degrees; }  // counter-clockwise from +x
    float getAngle() const { return angle_; }
    void setAngleVar(float degrees) { angleVar_ = degrees; }
    void setStartSize(float size) { startSize_ = size; }
    float getStartSize() const { return startSize_; }
    void setStartSizeVar(float variance) { startSizeVar_ = variance; }
    void setEndSize(float size) { endSize_ = size; }
    float getEndSize() const { return endSize_; }
    void setEndSizeVar(float variance) { endSizeVar_ = variance; }
    void setStartSpin(float degrees) { startSpin_ = degrees; }
    void setEndSpin(float degrees) { endSpin_ = degrees; }
    void setStartColor(const Color4F& color) { startColor_ = color; }
    const Color4F& getStartColor() const { return startColor_; }
    void setStartColorVar(const Color4F& variance) { startColorVar_ = variance; }
    void setEndColor(const Color4F& color) { endColor_ = color; }
    const Color4F& getEndColor() const { return endColor_; }
    void setEndColorVar(const Color4F& variance) { endColorVar_ = variance; }

    // --- look
    void setTexture(Texture2D* texture);  // retained; null draws dots
    Texture2D* getTexture() const { return texture_; }
    const std::string& getTextureFileName() const { return textureFileName_; }  // as the file names it
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(RenderContext& context, const AffineTransform& transform) override;

    ParticleSystem() = default;

protected:
    void readDictionary(const ValueMap& dictionary, const std::string& plistFullPath);
    void emitParticle();
    float random11();  // in [-1, 1]
    Vec2 particleInNodeSpace(const Particle& particle) const;

    std::string file_, textureFileName_;
    std::vector<Particle> particles_;
    bool active_ = true, autoRemoveOnFinish_ = false;
    float elapsed_ = 0, emitCounter_ = 0;
    float duration_ = DURATION_INFINITY;
    int totalParticles_ = 0;
    float emissionRate_ = 0, life_ = 0, lifeVar_ = 0;
    PositionType positionType_ = PositionType::FREE;
    Vec2 sourcePosition_, posVar_, gravity_;
    float speed_ = 0, speedVar_ = 0, angle_ = 0, angleVar_ = 0;
    float startSize_ = 0, startSizeVar_ = 0, endSize_ = START_SIZE_EQUAL_TO_END_SIZE, endSizeVar_ = 0;
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    Color4F startColor_, startColorVar_{0, 0, 0, 0}, endColor_, endColorVar_{0, 0, 0, 0};
    Texture2D* texture_ = nullptr;  // retained
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    std::minstd_rand random_{1};
};

// The usual name of a system drawn as textured quads: the same system.
class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create();
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* createWithTotalParticles(int count);
};

}  // namespace eng
