// The XML property-list reader and the value tree it builds: every value converted every way,
// copied and compared.
#include <string_view>

#include "eng.h"
#include "support/FuzzSupport.h"

namespace {
size_t walk(const eng::Value& value, int depth) {
    size_t seen = value.asString().size() + static_cast<size_t>(value.asInt() & 1) + value.asBool();
    (void)value.asInt64();
    (void)value.asFloat();
    (void)value.asDouble();
    const eng::Value copy = value;
    if (!(copy == value)) __builtin_trap();  // a copy that differs is a fault of the tree
    if (depth > 64) return seen;
    for (const eng::Value& item : value.asValueVector()) seen += walk(item, depth + 1);
    for (const auto& [key, item] : value.asValueMap()) {
        seen += key.size() + walk(item, depth + 1);
        if (!(eng::valueForKey(value.asValueMap(), key) == item)) __builtin_trap();
    }
    return seen;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpOnce();
    std::string error;
    const eng::Value root = eng::readPlist(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (root.isNull() == error.empty() && !root.isNull()) __builtin_trap();  // a tree comes without a reason
    walk(root, 0);
    fuzz::endOfInput();
    return 0;
}
