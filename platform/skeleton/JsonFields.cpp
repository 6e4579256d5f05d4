#include "skeleton/JsonFields.h"

#include <rapidjson/error/en.h>

namespace eng::skeleton_json {

std::string parseObject(const std::string& text, rapidjson::Document& document) {
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError())
        return std::string("not JSON at offset ") + std::to_string(document.GetErrorOffset()) + ": " +
               rapidjson::GetParseError_En(document.GetParseError());
    if (!document.IsObject()) return "the top level is not an object";
    return "";
}

}  // namespace eng::skeleton_json
