/*
 * Converts a variant-based value between its kinds without ever failing: what cannot be converted
 * gives false, 0, an empty string or an empty container. Each conversion switches on getType,
 * which is the variant's index, so the Type enumerators and the variant's alternatives must stay
 * in the same order. Text goes through parseNumber and shortestText, and the narrower getters
 * build on the wider ones.
 */
#include "storage/Value.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace eng {
namespace {

// The container getters and valueForKey return references, so they need these lasting objects to
// refer to when there is nothing to return.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const Value kNullValue;

// Reads the number at the start and ignores what follows: " +12px" gives 12, "abc" gives 0. The
// plus is skipped by hand because from_chars does not accept it.
double parseNumber(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r')) ++begin;
    if (begin < end && *begin == '+') ++begin;
    double number = 0.0;
    auto [rest, error] = std::from_chars(begin, end, number);
    return error == std::errc() ? number : 0.0;
}

int64_t toInt64(double number) {
    if (std::isnan(number)) return 0;
    // Casting a double outside the int64 range is undefined, so the ends are cut off slightly
    // early, just below 2^63 (about 9.223e18). Inside the range the fraction is dropped: -2.7
    // gives -2.
    if (number >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (number <= -9.2e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(number);
}

std::string shortestText(double number) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

// The container is moved into shared storage, so copying a Value later copies a pointer and not
// the tree.
Value::Value(ValueVector value) : data_(std::make_shared<const ValueVector>(std::move(value))) {}
Value::Value(ValueMap value) : data_(std::make_shared<const ValueMap>(std::move(value))) {}

bool Value::asBool() const {
    switch (getType()) {
        case Type::Bool:
            return std::get<bool>(data_);
        case Type::Integer:
            return std::get<int64_t>(data_) != 0;
        case Type::Real:
            return std::get<double>(data_) != 0.0;
        case Type::String: {
            const std::string& text = std::get<std::string>(data_);
            if (text == "true" || text == "yes" || text == "YES" || text == "TRUE") return true;
            // Any other text counts by its number: "1" is true, while "0", "no" and "false" all
            // come out as 0 and are false.
            return parseNumber(text) != 0.0;
        }
        default:
            return false;
    }
}

int64_t Value::asInt64() const {
    switch (getType()) {
        case Type::Bool:
            return std::get<bool>(data_) ? 1 : 0;
        case Type::Integer:
            return std::get<int64_t>(data_);
        case Type::Real:
            return toInt64(std::get<double>(data_));
        case Type::String:
            return toInt64(parseNumber(std::get<std::string>(data_)));
        default:
            return 0;
    }
}

int Value::asInt() const {
    int64_t wide = asInt64();
    // Clamped rather than wrapped: with a 32-bit int, 3000000000 gives 2147483647.
    if (wide > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (wide < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(wide);
}

double Value::asDouble() const {
    switch (getType()) {
        case Type::Bool:
            return std::get<bool>(data_) ? 1.0 : 0.0;
        case Type::Integer:
            return static_cast<double>(std::get<int64_t>(data_));
        case Type::Real:
            return std::get<double>(data_);
        case Type::String:
            return parseNumber(std::get<std::string>(data_));
        default:
            return 0.0;
    }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

std::string Value::asString() const {
    switch (getType()) {
        case Type::Bool:
            return std::get<bool>(data_) ? "true" : "false";
        case Type::Integer:
            return std::to_string(std::get<int64_t>(data_));
        case Type::Real:
            return shortestText(std::get<double>(data_));
        case Type::String:
            return std::get<std::string>(data_);
        default:
            return "";
    }
}

const ValueVector& Value::asValueVector() const {
    // The reference stays valid only while some Value still holds this tree.
    return getType() == Type::Vector ? *std::get<std::shared_ptr<const ValueVector>>(data_) : kEmptyVector;
}

const ValueMap& Value::asValueMap() const {
    return getType() == Type::Map ? *std::get<std::shared_ptr<const ValueMap>>(data_) : kEmptyMap;
}

bool Value::operator==(const Value& other) const {
    // Kinds are not converted for comparison, so Integer 1 and Real 1.0 differ.
    if (getType() != other.getType()) return false;
    switch (getType()) {
        case Type::None:
            return true;
        case Type::Vector:
            // Comparing data_ would compare the shared pointers, and equal trees built separately
            // would differ. Comparing the contents calls this operator again for each element.
            return asValueVector() == other.asValueVector();
        case Type::Map:
            return asValueMap() == other.asValueMap();
        default:
            return data_ == other.data_;
    }
}

const Value& valueForKey(const ValueMap& map, const std::string& key) {
    auto found = map.find(key);
    // The result refers into the map, so it must not outlive the entry.
    return found == map.end() ? kNullValue : found->second;
}

}  // namespace eng
