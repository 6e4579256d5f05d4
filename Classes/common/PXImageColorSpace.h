#pragma once
// Hue, saturation and brightness shifts of a picture, in integer arithmetic.
namespace eng {
class Image;
}

class PXImageColorSpace {
public:
    // Hue in degrees, saturation and brightness in percent (-100 to 100). (0, 0, 0) returns the
    // given image itself; otherwise a new, autoreleased image, the given one unchanged. Null for
    // an image without pixels.
    static eng::Image* imageWithHSB(eng::Image* image, int hue, int saturation, int brightness);
};
