#pragma once
// Picture and shader helpers shared by the finger-painting family.
#include <cstdint>
#include <string>
#include <vector>

#include "eng.h"

class ScribbleUtil {
public:
    static ScribbleUtil* getInstance();

    // The pixel at a point measured from the picture's bottom row, clamped into the picture;
    // straight alpha (255 for pictures without alpha).
    eng::Color4B getColor(eng::Image* image, eng::Vec2 point) const;
    // The sprite drawn centred into a picture of its size; one reference, owned by the caller.
    eng::Image* getImage(eng::Sprite* sprite) const;
    // Built from the texts and cached under the name (replacing one kept before); null when GL
    // refuses the texts.
    eng::GLProgram* loadGLProgram(const char* vertex, const char* fragment, const std::string& name) const;
    void setGLProgram(eng::Node* node, eng::GLProgram* program) const;  // the node and all below it
    // Points from `from` towards `to`, `step` apart, `from` first and `to` never. A step below one
    // point is taken as one, so that every stroke ends.
    std::vector<eng::Vec2> interpolate(eng::Vec2 from, eng::Vec2 to, float step) const;
    // Calendar time from the platform clock, so that runs repeat; whole milliseconds.
    int64_t getCurrentTimeByMicroseconds() const;

private:
    ScribbleUtil() = default;
};
