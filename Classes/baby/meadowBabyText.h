#pragma once
// The heart counter may be any of the scene file's text kinds.
#include <string>

#include "eng.h"

namespace baby_text {

// False when the node shows no text.
inline bool setText(eng::Node* node, const std::string& text) {
    if (auto* plain = dynamic_cast<eng::ui::Text*>(node)) {
        plain->setString(text);
    } else if (auto* bitmap = dynamic_cast<eng::ui::TextBMFont*>(node)) {
        bitmap->setString(text);
    } else if (auto* label = dynamic_cast<eng::Label*>(node)) {
        label->setString(text);
    } else {
        return false;
    }
    return true;
}

}  // namespace baby_text
