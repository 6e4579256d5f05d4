#pragma once
// The round icon of a promoted game, as the badge and the game list show it: a 136 x 136 box
// with the picture clipped by a mask, and the way a picture is put into it.
#include <string>

namespace eng {
class Node;
class Sprite;
class Texture2D;
}  // namespace eng

namespace cross_icon {

constexpr float BOX_SIDE = 136;
constexpr float ICON_SIDE = 114;  // the top-left region of the picture that is shown
constexpr float MASK_THRESHOLD = 0.05f;

// An empty box holding, at its centre, a clipping node masked by the picture `mask`, which holds
// an empty sprite (returned through `icon`) at its centre.
eng::Node* createBox(const std::string& mask, eng::Sprite*& icon);

// The picture's top-left region in the sprite, centred in its parent, fading in from nothing.
void showPicture(eng::Sprite* icon, eng::Texture2D* picture, float fadeSeconds);

// A badge shows a picture: visible, the picture fading in over 0.5 s, a new sparkle on it.
void showInBadge(eng::Node* holder, eng::Sprite* icon, eng::Texture2D* picture);

}  // namespace cross_icon
