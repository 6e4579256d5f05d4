/*
 * Simulates and draws a particle effect set up from a dictionary or from a bare count. Settings
 * are base values with variances; emitParticle rolls them into a particle with a start state and
 * changes per second, and update emits at the set rate, ages and moves the live particles and
 * erases the dead. Positions are offsets from a start point whose space depends on the position
 * type, and draw takes them back into node space. Updates are scheduled on entering the scene, and
 * stopping ends emission only: particles already out live on.
 */
#include "particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "render/detail/PixelMath.h"
#include "render/detail/RenderContext.h"
#include "render/Texture2D.h"
#include "render/TextureCache.h"
#include "storage/FileUtils.h"
#include "storage/SiblingFilePath.h"

namespace eng {
namespace {

// More than any effect needs, and few enough that no file can ask for gigabytes.
constexpr int kMostParticles = 10000;

float number(const ValueMap& dictionary, const char* key, float fallback) {
    const Value& value = valueForKey(dictionary, key);
    return value.isNull() ? fallback : value.asFloat();
}

// Whole-number settings through the value's own saturating conversion: a float cast to an integer
// out of its range is undefined.
int integer(const ValueMap& dictionary, const char* key, int fallback) {
    const Value& value = valueForKey(dictionary, key);
    return value.isNull() ? fallback : value.asInt();
}

// Negative counts become 0 and large ones are cut: -5 gives 0, 12000 gives 10000 and a log line.
int limitedCount(int count) {
    if (count <= kMostParticles) return std::max(0, count);
    logError("ParticleSystem: %d particles asked for; at most %d are kept", count, kMostParticles);
    return kMostParticles;
}

// Channels are looked up one by one, such as startColorRed for the prefix startColor, so a file
// may set one and leave the rest at the fallback.
Color4F colour(const ValueMap& dictionary, const std::string& prefix, const Color4F& fallback) {
    return {number(dictionary, (prefix + "Red").c_str(), fallback.r),
            number(dictionary, (prefix + "Green").c_str(), fallback.g),
            number(dictionary, (prefix + "Blue").c_str(), fallback.b),
            number(dictionary, (prefix + "Alpha").c_str(), fallback.a)};
}

float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

uint8_t toByte(float value) { return static_cast<uint8_t>(std::lround(clamp01(value) * 255)); }

// The particle file's picture: next to the file first, then along the search paths.
Texture2D* textureNamedBy(const std::string& plistFullPath, const std::string& name) {
    // A refused name gives null; the system then has no texture and draw fills plain squares.
    if (!isContainedRelativePath(name)) {
        logError("ParticleSystem: texture name \"%s\" refused", name.c_str());
        return nullptr;
    }
    std::string sibling = siblingFilePath(plistFullPath, name);
    if (!plistFullPath.empty() && FileUtils::getInstance()->isFileExist(sibling))
        return TextureCache::getInstance()->addImage(sibling);
    return TextureCache::getInstance()->addImage(name);
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) { return eng::create<ParticleSystem>(plistFile); }

ParticleSystem* ParticleSystem::createWithTotalParticles(int count) { return eng::create<ParticleSystem>(count); }

ParticleSystem::~ParticleSystem() {
    if (texture_) texture_->release();
}

bool ParticleSystem::init() { return initWithTotalParticles(0); }

bool ParticleSystem::initWithTotalParticles(int count) {
    totalParticles_ = limitedCount(count);
    particles_.reserve(totalParticles_);
    active_ = true;
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    file_ = plistFile;
    std::string fullPath = plistFile.empty() ? "" : FileUtils::getInstance()->fullPathForFilename(plistFile);
    if (fullPath.empty()) {
        logError("ParticleSystem: no particle file \"%s\"; an empty endless system is made", plistFile.c_str());
        return init();
    }
    // A malformed file gives an empty dictionary (the reader logs why): the defaults again.
    return initWithDictionary(FileUtils::getInstance()->getValueMapFromFile(fullPath), fullPath);
}

bool ParticleSystem::initWithDictionary(const ValueMap& dictionary, const std::string& plistFullPath) {
    readDictionary(dictionary, plistFullPath);
    return initWithTotalParticles(totalParticles_);
}

void ParticleSystem::readDictionary(const ValueMap& d, const std::string& plistFullPath) {
    totalParticles_ = limitedCount(integer(d, "maxParticles", 0));
    duration_ = number(d, "duration", DURATION_INFINITY);
    life_ = std::max(0.0f, number(d, "particleLifespan", 0));
    lifeVar_ = number(d, "particleLifespanVariance", 0);
    // Without a rate in the file, one is chosen that replaces particles as they die: 100 particles
    // living 2 seconds give 50 a second. A lifespan of 0 gives rate 0, which avoids the division.
    // The count and the lifespan must both be read before this.
    emissionRate_ = number(d, "emissionRate", life_ > 0 ? totalParticles_ / life_ : 0);
    // The default pair expects premultiplied colours, which draw makes whenever the source is
    // GL_ONE.
    blend_.src = static_cast<GLenum>(integer(d, "blendFuncSource", GL_ONE));
    blend_.dst = static_cast<GLenum>(integer(d, "blendFuncDestination", GL_ONE_MINUS_SRC_ALPHA));
    int positionType = integer(d, "positionType", 0);
    positionType_ = positionType == 1   ? PositionType::RELATIVE
                    : positionType == 2 ? PositionType::GROUPED
                                        : PositionType::FREE;
    angle_ = number(d, "angle", 0);
    angleVar_ = number(d, "angleVariance", 0);
    speed_ = number(d, "speed", 0);
    speedVar_ = number(d, "speedVariance", 0);
    gravity_ = {number(d, "gravityx", 0), number(d, "gravityy", 0)};
    posVar_ = {number(d, "sourcePositionVariancex", 0), number(d, "sourcePositionVariancey", 0)};
    startSize_ = number(d, "startParticleSize", 0);
    startSizeVar_ = number(d, "startParticleSizeVariance", 0);
    // Without an end size the particle is not resized: emitParticle sees this marker and sets no
    // deltaSize.
    endSize_ = number(d, "finishParticleSize", START_SIZE_EQUAL_TO_END_SIZE);
    endSizeVar_ = number(d, "finishParticleSizeVariance", 0);
    startSpin_ = number(d, "rotationStart", 0);
    startSpinVar_ = number(d, "rotationStartVariance", 0);
    endSpin_ = number(d, "rotationEnd", 0);
    endSpinVar_ = number(d, "rotationEndVariance", 0);
    startColor_ = colour(d, "startColor", {1, 1, 1, 1});
    startColorVar_ = colour(d, "startColorVariance", {0, 0, 0, 0});
    endColor_ = colour(d, "finishColor", {1, 1, 1, 1});
    endColorVar_ = colour(d, "finishColorVariance", {0, 0, 0, 0});
    textureFileName_ = valueForKey(d, "textureFileName").asString();
    if (!textureFileName_.empty()) setTexture(textureNamedBy(plistFullPath, textureFileName_));
}

void ParticleSystem::setTotalParticles(int count) {
    totalParticles_ = limitedCount(count);
    // Shrinking drops the newest particles at once, as new ones are added at the back.
    if (static_cast<int>(particles_.size()) > totalParticles_) particles_.resize(totalParticles_);
}

void ParticleSystem::setTexture(Texture2D* texture) {
    // Retain comes before release, so setting the texture already held cannot free it in between.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

// Starts again from nothing: live particles vanish at once, while stopSystem lets them run out.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Gives -1 to 1 with both ends included: the generator's lowest value gives -1, its highest 1. A
// variance of 5 thus shifts a setting by up to 5 either way.
float ParticleSystem::random11() {
    return static_cast<float>(random_() - random_.min()) / static_cast<float>(random_.max() - random_.min()) * 2 - 1;
}

void ParticleSystem::emitParticle() {
    Particle p;
    p.timeToLive = std::max(0.0f, life_ + lifeVar_ * random11());
    p.position = sourcePosition_ + Vec2{posVar_.x * random11(), posVar_.y * random11()};
    // FREE notes the node's origin in world space, so the particle stays put when the node or its
    // parent moves. RELATIVE notes it in the parent's space, so the particle follows the parent
    // but not the node's own moves. GROUPED notes nothing and moves with the node.
    if (positionType_ == PositionType::FREE)
        p.startPosition = convertToWorldSpace(Vec2::ZERO);
    else if (positionType_ == PositionType::RELATIVE)
        p.startPosition = getNodeToParentTransform().apply(Vec2::ZERO);
    float direction = degreesToRadians(angle_ + angleVar_ * random11());
    float speed = speed_ + speedVar_ * random11();
    p.velocity = Vec2{std::cos(direction), std::sin(direction)} * speed;

    // The changes below are per second: rotation from 0 to 90 over 2 seconds gives 45. A life of 0
    // would divide by zero, so 1 stands in; such a particle is erased at the end of the same
    // update.
    float life = p.timeToLive > 0 ? p.timeToLive : 1;
    // Each channel gets its own roll and is then clamped: 0.9 with variance 0.2 and a roll of 1
    // gives 1, not 1.1.
    auto vary = [this](const Color4F& base, const Color4F& variance) {
        float r = random11(), g = random11(), b = random11(), a = random11();
        return Color4F{clamp01(base.r + variance.r * r), clamp01(base.g + variance.g * g),
                       clamp01(base.b + variance.b * b), clamp01(base.a + variance.a * a)};
    };
    p.color = vary(startColor_, startColorVar_);
    Color4F end = vary(endColor_, endColorVar_);
    p.deltaColor = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                    (end.a - p.color.a) / life};
    p.size = std::max(0.0f, startSize_ + startSizeVar_ * random11());
    if (endSize_ != START_SIZE_EQUAL_TO_END_SIZE)
        p.deltaSize = (std::max(0.0f, endSize_ + endSizeVar_ * random11()) - p.size) / life;
    p.rotation = startSpin_ + startSpinVar_ * random11();
    p.deltaRotation = (endSpin_ + endSpinVar_ * random11() - p.rotation) / life;
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (active_) {
        if (emissionRate_ > 0) {
            float interval = 1 / emissionRate_;
            // No time is saved up while the system is full, or freed places would be filled in a
            // burst.
            if (!isFull()) emitCounter_ += dt;
            // At 10 a second the interval is 0.1: a step of 0.25 from an empty counter emits two
            // particles and carries about 0.05 over.
            while (!isFull() && emitCounter_ > interval) {
                emitParticle();
                emitCounter_ -= interval;
            }
        }
        elapsed_ += dt;
        if (duration_ != DURATION_INFINITY && elapsed_ > duration_) stopSystem();
    }
    for (Particle& p : particles_) {
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) continue;
        // Gravity goes in before the move, which uses the new velocity: from rest, gravity -100
        // over a step of 0.1 gives velocity -10 and a move of -1.
        p.velocity += gravity_ * dt;
        p.position += p.velocity * dt;
        p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt, p.color.b + p.deltaColor.b * dt,
                   p.color.a + p.deltaColor.a * dt};
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= 0; });

    // Waits for the last particle to die after emission has ended; an endless system gets here
    // only once it is stopped.
    if (!active_ && particles_.empty() && autoRemoveOnFinish_ && parent_) {
        unscheduleUpdate();
        RefPtr<ParticleSystem> keep(this);  // the parent may hold the last reference
        parent_->removeChild(this, true);
    }
}

// Matches the choice made in emitParticle: the point is summed in the space where startPosition
// was noted, then brought into the node's own by its present transform.
Vec2 ParticleSystem::particleInNodeSpace(const Particle& particle) const {
    Vec2 point = particle.startPosition + particle.position;
    switch (positionType_) {
        case PositionType::FREE:
            return getWorldToNodeTransform().apply(point);
        case PositionType::RELATIVE:
            return getParentToNodeTransform().apply(point);
        case PositionType::GROUPED:
            break;
    }
    return point;
}

void ParticleSystem::draw(RenderContext& context, const AffineTransform& transform) {
    const uint8_t opacity = getDisplayedOpacity();
    const Color3B tint = getDisplayedColor();
    // Blending from GL_ONE takes premultiplied colours, anything else straight ones.
    const bool premultiply = blend_.src == GL_ONE;
    for (const Particle& p : particles_) {
        if (p.size <= 0) continue;
        uint8_t a = pixel::mul255(toByte(p.color.a), opacity);
        uint8_t r = pixel::mul255(toByte(p.color.r), tint.r), g = pixel::mul255(toByte(p.color.g), tint.g),
                b = pixel::mul255(toByte(p.color.b), tint.b);
        // Must follow the step that puts opacity into a, so that fading dims the colours too;
        // under GL_ONE they would otherwise be added at full strength.
        if (premultiply) r = pixel::mul255(r, a), g = pixel::mul255(g, a), b = pixel::mul255(b, a);
        const Color4B colour{r, g, b, a};
        Vec2 at = particleInNodeSpace(p);
        float radians = degreesToRadians(p.rotation);
        AffineTransform local{std::cos(radians), -std::sin(radians), std::sin(radians), std::cos(radians), at.x, at.y};
        AffineTransform toRoot = local.concat(transform);
        // Centred on the origin, so rotation turns the particle about its middle.
        Rect square{-p.size / 2, -p.size / 2, p.size, p.size};
        if (texture_) {
            Rect whole{0, 0, static_cast<float>(texture_->getPixelsWide()),
                       static_cast<float>(texture_->getPixelsHigh())};
            context.drawTexture(TextureQuad{texture_, whole, false, square, false, false}, toRoot, colour, blend_);
        } else {
            context.fillRect(square, toRoot, colour, blend_);
        }
    }
}

ParticleSystemQuad* ParticleSystemQuad::create() { return eng::create<ParticleSystemQuad>(); }

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    return eng::create<ParticleSystemQuad>(plistFile);
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int count) {
    return eng::create<ParticleSystemQuad>(count);
}

}  // namespace eng
