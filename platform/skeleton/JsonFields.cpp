/*
 * Parses a text and finds the one top-level array its caller requires, or gives the reason for
 * failing. The array returned lives inside the caller's document, which must outlast it.
 */
#include "skeleton/detail/JsonFields.h"

#include <rapidjson/error/en.h>

namespace eng::skeleton_json {

const rapidjson::Value* parseWithArray(const std::string& text, const char* key, rapidjson::Document& document,
                                       std::string* error) {
    document.Parse(text.c_str(), text.size());
    std::string reason;
    const rapidjson::Value* array = nullptr;
    if (document.HasParseError())
        reason = std::string("not JSON at offset ") + std::to_string(document.GetErrorOffset()) + ": " +
                 rapidjson::GetParseError_En(document.GetParseError());
    else if (!document.IsObject())
        reason = "the top level is not an object";
    else if (!(array = arrayField(document, key)))
        reason = std::string("no \"") + key + "\" array";
    // On success this clears the caller's string, as the reason is empty.
    if (error) *error = reason;
    return array;
}

}  // namespace eng::skeleton_json
