#pragma once
// A small tree value: what a property list (and the user defaults) hold. Immutable once built.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace eng {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    enum class Type { None, Bool, Integer, Real, String, Vector, Map };

    Value() = default;
    Value(bool value) : data_(value) {}
    Value(int value) : data_(static_cast<int64_t>(value)) {}
    Value(int64_t value) : data_(value) {}
    Value(float value) : data_(static_cast<double>(value)) {}
    Value(double value) : data_(value) {}
    Value(const char* value) : data_(std::string(value ? value : "")) {}
    Value(std::string value) : data_(std::move(value)) {}
    Value(ValueVector value);
    Value(ValueMap value);

    Type getType() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return getType() == Type::None; }

    // Conversions between the scalar kinds, as a property list reader would expect:
    // numbers parse from strings, "true"/"yes"/non-zero are true. A tree gives the neutral value.
    bool asBool() const;
    int asInt() const;
    int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    const ValueVector& asValueVector() const;  // empty unless a vector
    const ValueMap& asValueMap() const;        // empty unless a map

    bool operator==(const Value& other) const;

private:
    // Trees are shared, never changed after construction, so copies stay cheap.
    std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<const ValueVector>,
                 std::shared_ptr<const ValueMap>>
        data_;
};

// The value under a key, or a null value when the key is missing.
const Value& valueForKey(const ValueMap& map, const std::string& key);

}  // namespace eng
