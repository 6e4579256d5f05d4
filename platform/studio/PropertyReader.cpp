/*
 * Reads typed values out of one JSON object and reports faults with the place they occurred. The
 * typed reads go through take, which notes the key as used, and then through a conversion that
 * throws SceneFileError on a wrong type. An absent key is not a fault: the read returns false and
 * the output keeps its value. After the last read, finish throws if the object holds a key that
 * was never taken or skipped.
 */
#include "studio/detail/PropertyReader.h"

#include <cmath>

namespace eng::studio {

namespace {
bool isPair(const rapidjson::Value& value) {
    return value.IsArray() && value.Size() == 2 && value[0].IsNumber() && value[1].IsNumber();
}
}  // namespace

Vec2 toVec2(const rapidjson::Value& value, const std::string& what) {
    if (!isPair(value)) throw SceneFileError(what + " must be [x, y]");
    return {value[0].GetFloat(), value[1].GetFloat()};
}

Color3B toColor(const rapidjson::Value& value, const std::string& what) {
    bool ok = value.IsArray() && value.Size() == 3;
    // Testing ok in the loop condition stops at the first bad element, and keeps a value that is
    // no list of three from being indexed.
    for (rapidjson::SizeType i = 0; ok && i < 3; ++i)
        ok = value[i].IsInt() && value[i].GetInt() >= 0 && value[i].GetInt() <= 255;
    if (!ok) throw SceneFileError(what + " must be [r, g, b] with whole numbers 0..255");
    return {static_cast<uint8_t>(value[0].GetInt()), static_cast<uint8_t>(value[1].GetInt()),
            static_cast<uint8_t>(value[2].GetInt())};
}

float toNumber(const rapidjson::Value& value, const std::string& what) {
    if (!value.IsNumber() || !std::isfinite(value.GetDouble())) throw SceneFileError(what + " must be a number");
    return value.GetFloat();
}

// Refers to the JSON object without copying it, so the document must outlive the reader.
PropertyReader::PropertyReader(const rapidjson::Value& object, std::string where)
    : object_(object), where_(std::move(where)) {
    // The parameter has been moved from by now, so the message needs the member.
    if (!object_.IsObject()) throw SceneFileError(where_ + " must be an object");
}

// Does not count as reading: a key only asked about here is still unknown to finish.
bool PropertyReader::has(const char* key) const { return object_.HasMember(key); }

// Accepts a key without looking at its value. Naming an absent key does no harm.
void PropertyReader::skip(const char* key) { read_.insert(key); }

// The one place where reading a key marks it as used. Code that looks into object_ directly must
// still come through here, or finish rejects the key.
const rapidjson::Value* PropertyReader::take(const char* key) {
    auto member = object_.FindMember(key);
    if (member == object_.MemberEnd()) return nullptr;
    read_.insert(key);
    return &member->value;
}

std::string PropertyReader::quoted(const char* key) const { return where_ + ": \"" + key + "\""; }

void PropertyReader::fail(const std::string& message) const { throw SceneFileError(where_ + ": " + message); }

// False means just that the key is absent. A value of the wrong type does not return at all,
// because convert throws.
bool PropertyReader::readWith(const char* key, const std::function<void(const rapidjson::Value&)>& convert) {
    const rapidjson::Value* value = take(key);
    if (!value) return false;
    convert(*value);
    return true;
}

bool PropertyReader::read(const char* key, std::string& out) {
    return readWith(key, [&](const rapidjson::Value& value) {
        if (!value.IsString()) fail(std::string("\"") + key + "\" must be a string");
        // The length is passed so that a zero character inside the string does not cut it short.
        out.assign(value.GetString(), value.GetStringLength());
    });
}

bool PropertyReader::read(const char* key, float& out) {
    return readWith(key, [&](const rapidjson::Value& value) { out = toNumber(value, quoted(key)); });
}

bool PropertyReader::read(const char* key, int& out) {
    return readWith(key, [&](const rapidjson::Value& value) {
        // IsInt also refuses 3.0 and numbers outside the range of int, so nothing is rounded or
        // wrapped.
        if (!value.IsInt()) fail(std::string("\"") + key + "\" must be a whole number");
        out = value.GetInt();
    });
}

bool PropertyReader::read(const char* key, bool& out) {
    return readWith(key, [&](const rapidjson::Value& value) {
        if (!value.IsBool()) fail(std::string("\"") + key + "\" must be true or false");
        out = value.GetBool();
    });
}

bool PropertyReader::read(const char* key, Vec2& out) {
    return readWith(key, [&](const rapidjson::Value& value) { out = toVec2(value, quoted(key)); });
}

// Reads through the Vec2 overload, which checks the form and marks the key. The output is set only
// after the sign test.
bool PropertyReader::read(const char* key, Size& out) {
    Vec2 pair;
    if (!read(key, pair)) return false;
    if (pair.x < 0 || pair.y < 0) fail(std::string("\"") + key + "\" must not be negative");
    out = {pair.x, pair.y};
    return true;
}

bool PropertyReader::read(const char* key, Color3B& out) {
    return readWith(key, [&](const rapidjson::Value& value) { out = toColor(value, quoted(key)); });
}

bool PropertyReader::read(const char* key, Rect& out) {
    return readWith(key, [&](const rapidjson::Value& value) {
        bool ok = value.IsArray() && value.Size() == 4;
        for (rapidjson::SizeType i = 0; ok && i < 4; ++i) ok = value[i].IsNumber();
        if (!ok) fail(std::string("\"") + key + "\" must be [x, y, width, height]");
        out = Rect(value[0].GetFloat(), value[1].GetFloat(), value[2].GetFloat(), value[3].GetFloat());
    });
}

// Takes one number for both axes or a pair: 2 gives (2, 2) and [2, 3] gives (2, 3).
bool PropertyReader::readScale(const char* key, Vec2& out) {
    // Only peeks at the type; the get or read that follows marks the key as used.
    const rapidjson::Value* value = object_.HasMember(key) ? &object_[key] : nullptr;
    if (value && value->IsNumber()) {
        float both = get(key, 1.0f);
        out = {both, both};
        return true;
    }
    return read(key, out);
}

// Null means the key is absent. An empty list comes back as a list, not as null.
const rapidjson::Value* PropertyReader::array(const char* key) {
    const rapidjson::Value* value = take(key);
    if (value && !value->IsArray()) fail(std::string("\"") + key + "\" must be a list");
    return value;
}

const rapidjson::Value* PropertyReader::object(const char* key) {
    const rapidjson::Value* value = take(key);
    if (value && !value->IsObject()) fail(std::string("\"") + key + "\" must be an object");
    return value;
}

// Catches misspelled keys, which would otherwise be ignored silently: "postion" is reported as
// unknown. Stops at the first one found.
void PropertyReader::finish() const {
    for (auto member = object_.MemberBegin(); member != object_.MemberEnd(); ++member)
        if (!read_.count(member->name.GetString()))
            fail(std::string("unknown property \"") + member->name.GetString() + "\"");
}

}  // namespace eng::studio
