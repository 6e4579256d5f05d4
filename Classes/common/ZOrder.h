#pragma once
// The z-orders the screens share, by what they put where.
namespace ZOrder {

constexpr int behind = -1;      // under its parent's own picture: a selection mark, a shadow
constexpr int studioLayer = 1;  // a screen's scene file, over what the screen adds at 0
constexpr int front = 100;      // over the scene file's pieces: a cup's rim, a guide line
constexpr int top = 1000;       // over the whole screen: a finger, a burst, a piece in flight

}  // namespace ZOrder
