#pragma once
// The cross-promotion art: the landscape variant where the visible area is at least as wide as
// it is high, the portrait one otherwise.
#include "cross/HttpConst.h"
#include "eng.h"

namespace cross_art {

inline const char* pick(const char* landscape, const char* portrait) {
    return HttpConst::getIsDirect() == 1 ? landscape : portrait;
}

constexpr const char* titleBadge = "cross/m.png";
constexpr const char* rowBadge = "cross/free.png";
constexpr const char* listIconMask = "cross/k3.png";
constexpr const char* badgeFrame = "cross/k4.png";
constexpr const char* badgeMask = "cross/k31.png";
constexpr const char* downloadHint = "cross/download.png";
constexpr const char* closeCross = "cross/x.png";
constexpr const char* rowFont = "popLayer/GROBOLD.ttf";
constexpr const char* sparkle = "particles/decorateParticle.plist";

// A picture of the art; an empty sprite when the file is missing (the texture cache has said so).
inline eng::Sprite* sprite(const char* file) {
    eng::Sprite* picture = eng::Sprite::create(file);
    return picture ? picture : eng::Sprite::create();
}

}  // namespace cross_art
