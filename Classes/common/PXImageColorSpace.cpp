/*
 * Shifts the colour of every pixel that is neither transparent nor black, working on a copy of the
 * image's bytes read as red, green, blue and alpha. Colour is first divided by alpha; hue,
 * saturation and brightness then follow in that order, each on the result of the last. Lightness l
 * and saturation s are measured once, on the source pixel.
 */
#include "common/PXImageColorSpace.h"

#include <algorithm>
#include <vector>

#include "eng.h"

namespace {

int clampChannel(int value) { return std::clamp(value, 0, 255); }

struct Rgb {
    int r, g, b;
};

// Needs delta above 0, since it divides by it. Example: (200, 100, 50) has h = 50 * 60 / 150 = 20;
// a shift of 60 gives 80, and the result is (151, 200, 50).
Rgb shiftHue(int r, int g, int b, int maxc, int minc, int delta, int l, int s, int hue) {
    int h;
    if (r == maxc)
        h = (g - b) * 60 / delta;
    else if (g == maxc)
        h = (b - r) * 60 / delta + 120;
    else
        h = (r - g) * 60 / delta + 240;
    h += hue;
    // Before the shift h lies between -60 and 300, so one turn is enough for shifts of -180 to
    // 180. Exactly 360 is kept and becomes sector 6.
    if (h < 0)
        h += 360;
    else if (h > 360)
        h -= 360;
    const int sector = h / 60;
    int f = h % 60;
    // The middle channel rises in even sectors and falls in odd ones, hence the mirror: h = 80 is
    // sector 1 with f = 20, which becomes 40.
    if (sector % 2 == 1) f = 60 - f;
    int v = (f * 255 + 30) / 60;
    // Pulls the middle channel towards 128 as saturation drops; the next step moves it towards
    // black or white to match the lightness.
    v = v - (v - 128) * (255 - s) / 255;
    const int d = l - 128;
    if (d < 0)
        v = v + v * d / 128;
    else if (d > 0)
        v = v + (d * (255 - v) + 64) / 128;
    v = clampChannel(v);
    // The old maximum and minimum are reused and only change places, which keeps the pixel's
    // lightness.
    switch (sector) {
        case 1:
            return {v, maxc, minc};
        case 2:
            return {minc, maxc, v};
        case 3:
            return {minc, v, maxc};
        case 4:
            return {v, minc, maxc};
        case 5:
            return {maxc, minc, v};
        default:
            return {maxc, v, minc};  // sectors 0 and 6
    }
}

Rgb shiftSaturation(Rgb c, int l, int s, int S) {
    int k;
    if (S < 0) {
        k = S;
    } else {
        // Limits the gain so the result stops at full saturation. With S = 127, s = 100 is raised
        // to 128 and k = 508 - 255 = 253; s = 200 stays and k is only 70. The zero test prevents a
        // division by zero when S is 255.
        if (S + s < 255) s = 255 - S;
        k = s == 0 ? -255 : 65025 / s - 255;
    }
    auto apply = [&](int x) { return clampChannel(x + (x - l) * k / 255); };
    return {apply(c.r), apply(c.g), apply(c.b)};
}

Rgb shiftBrightness(Rgb c, int B, int a) {
    auto apply = [&](int x) {
        // Moves x towards 0 in proportion: B = -51 turns 200 into 200 - 40 = 160.
        if (B < 0) return x + B * x / 255;
        if (B > 0) return a * (x + B * (255 - x) / 255) / 255;
        return x;
    };
    return {apply(c.r), apply(c.g), apply(c.b)};
}

}  // namespace

eng::Image* PXImageColorSpace::imageWithHSB(eng::Image* image, int hue, int saturation, int brightness) {
    if (hue == 0 && saturation == 0 && brightness == 0) return image;
    if (!image || image->getDataLen() == 0) return nullptr;

    std::vector<unsigned char> pixels(image->getData(), image->getData() + image->getDataLen());
    const int S = saturation * 255 / 100;
    const int B = brightness * 255 / 100;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const int a = pixels[i + 3];
        // Nothing to see, and the division by alpha below would be by zero.
        if (a == 0) continue;
        const float alpha = a / 255.0f;
        // Undoes premultiplied alpha: 64 at alpha 128 gives 127. Expects no colour byte above its
        // alpha, as the mask wraps results over 255.
        auto unpremultiply = [&](unsigned char x) { return static_cast<int>(static_cast<unsigned>(x / alpha) & 0xFF); };
        const int r = unpremultiply(pixels[i]), g = unpremultiply(pixels[i + 1]), b = unpremultiply(pixels[i + 2]);
        Rgb out{r, g, b};
        if (r != 0 || g != 0 || b != 0) {
            const int maxc = std::max({r, g, b}), minc = std::min({r, g, b});
            const int delta = maxc - minc;
            int sum = maxc + minc;
            const int l = sum >> 1;
            // Greys have no hue or saturation to shift, and shiftHue would divide by zero; only
            // brightness applies.
            if (delta != 0) {
                if (l > 127) sum = 510 - sum;
                const int s = sum == 0 ? 0 : delta * 255 / sum;
                if (hue != 0) out = shiftHue(r, g, b, maxc, minc, delta, l, s, hue);
                if (S != 0) out = shiftSaturation(out, l, s, S);
            }
            out = shiftBrightness(out, B, a);
        }
        pixels[i] = static_cast<unsigned char>(clampChannel(out.r));
        pixels[i + 1] = static_cast<unsigned char>(clampChannel(out.g));
        pixels[i + 2] = static_cast<unsigned char>(clampChannel(out.b));
    }
    return eng::Image::createWithRawData(pixels.data(), image->getWidth(), image->getHeight());
}
