#pragma once
// Reading the skeletal files' JSON fields with defaults for what a file leaves out.
#include <string>

#include <rapidjson/document.h>

namespace eng::skeleton_json {

inline std::string stringField(const rapidjson::Value& object, const char* key, const std::string& fallback = "") {
    auto it = object.FindMember(key);
    return it != object.MemberEnd() && it->value.IsString() ? it->value.GetString() : fallback;
}

inline float numberField(const rapidjson::Value& object, const char* key, float fallback) {
    auto it = object.FindMember(key);
    return it != object.MemberEnd() && it->value.IsNumber() ? it->value.GetFloat() : fallback;
}

inline int intField(const rapidjson::Value& object, const char* key, int fallback) {
    auto it = object.FindMember(key);
    return it != object.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : fallback;
}

// The array under the key, or null when the key is missing or not an array.
inline const rapidjson::Value* arrayField(const rapidjson::Value& object, const char* key) {
    auto it = object.FindMember(key);
    return it != object.MemberEnd() && it->value.IsArray() ? &it->value : nullptr;
}

// Parses the text into the document and returns the array under the key of its top-level
// object; null, with the reason in *error, when the text is no such object.
const rapidjson::Value* parseWithArray(const std::string& text, const char* key, rapidjson::Document& document,
                                       std::string* error);

}  // namespace eng::skeleton_json
