#pragma once
// What the kit's and the hamburger module's mixing sparkles share: while a mixing gesture runs,
// rings of ten small dots drift outward from the middle and fade, one ring an interval.
#include <string>

#include "eng.h"

class DotRings : public eng::Node {
public:
    static constexpr int DOTS = 10;
    static constexpr float RADIUS = 150;
    static constexpr float ELLIPSE_X = 190, ELLIPSE_Y = 60;

    bool init() override;
    void setPointPath(const std::string& path) { path_ = path; }
    bool getIsEllipse() const { return ellipse_; }
    void setIsEllipse(bool ellipse) { ellipse_ = ellipse; }
    void run(float interval);
    void stop();
    void crateFunc();  // one ring
    void updateTime(float dt);
    // How long the dots of a ring live: half the interval, kept between 0.2 and 0.5 s.
    float dotLifetime() const;

protected:
    DotRings() = default;

private:
    void placeOnCircle(eng::Sprite* dot, float degrees, float life);
    void placeOnEllipse(eng::Sprite* dot, float degrees, float life);

    bool ellipse_ = false;
    float elapsed_ = 0;
    std::string path_;
    float radius_ = RADIUS;
    float interval_ = 0;
};
