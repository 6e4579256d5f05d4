#pragma once
// How a fragment combines with what is already drawn: out = src * src factor + dst * dst factor.
#include "render/GLConstants.h"

namespace eng {

struct BlendFunc {
    GLenum src = GL_ONE;
    GLenum dst = GL_ONE_MINUS_SRC_ALPHA;
    constexpr bool operator==(const BlendFunc&) const = default;

    static const BlendFunc DISABLE;                  // (1, 0): replaces
    static const BlendFunc ALPHA_PREMULTIPLIED;      // (1, 1 - src alpha): sprites, labels
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;  // (src alpha, 1 - src alpha): colour layers
    static const BlendFunc ADDITIVE;                 // (src alpha, 1)
};
inline constexpr BlendFunc BlendFunc::DISABLE{GL_ONE, GL_ZERO};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ADDITIVE{GL_SRC_ALPHA, GL_ONE};

}  // namespace eng
