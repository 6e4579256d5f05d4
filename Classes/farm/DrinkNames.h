#pragma once
// The five drinks of the drink station. Each name is also a resource name: the cup node of both
// scene files, the suffix of the machine's tap spot and the prefix of the cup's part nodes.
#include <array>
#include <string>

namespace drink {

inline constexpr std::array<const char*, 5> names = {"lemon", "orange", "fenda", "cola", "xuebi"};

// The position in `names`, or -1 for a name that is none of the five.
inline int indexOf(const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) return static_cast<int>(i);
    return -1;
}

inline std::string part(const std::string& drink, const char* suffix) { return drink + suffix; }

}  // namespace drink
