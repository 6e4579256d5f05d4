#pragma once
// Reads one JSON object of a scene file, checking every value's type where it is read; any key
// left unread at the end is a mistake in the file (usually a typo), so it is refused too.
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include <rapidjson/document.h>

#include "core/Math.h"

namespace eng::studio {

// Thrown inside the reader only; the reader's entry points turn it into one log line.
class SceneFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PropertyReader {
public:
    // `where` names the object in messages, e.g. "node \"btn_next\"".
    PropertyReader(const rapidjson::Value& object, std::string where);

    const std::string& where() const { return where_; }
    bool has(const char* key) const;
    void skip(const char* key);  // read elsewhere: not an unknown key

    // Each read returns false when the key is absent and throws when its value has the wrong type.
    bool read(const char* key, std::string& out);
    bool read(const char* key, float& out);
    bool read(const char* key, int& out);
    bool read(const char* key, bool& out);
    bool read(const char* key, Vec2& out);            // [x, y]
    bool read(const char* key, Size& out);            // [width, height]
    bool read(const char* key, Color3B& out);         // [r, g, b], each 0..255
    bool read(const char* key, Rect& out);            // [x, y, width, height]
    bool readScale(const char* key, Vec2& out);       // a number for both axes, or [x, y]
    const rapidjson::Value* array(const char* key);   // null when absent
    const rapidjson::Value* object(const char* key);  // null when absent

    template <class T>
    T get(const char* key, T fallback) {
        read(key, fallback);
        return fallback;
    }

    void finish() const;  // throws on the first key nobody read

    [[noreturn]] void fail(const std::string& message) const;

private:
    const rapidjson::Value* take(const char* key);
    bool readWith(const char* key, const std::function<void(const rapidjson::Value&)>& convert);
    std::string quoted(const char* key) const;  // for messages: where, then the key

    const rapidjson::Value& object_;
    std::string where_;
    std::set<std::string> read_;
};

// The value's own checks, for values outside an object (keyframe values, array items).
Vec2 toVec2(const rapidjson::Value& value, const std::string& what);
Color3B toColor(const rapidjson::Value& value, const std::string& what);
float toNumber(const rapidjson::Value& value, const std::string& what);

}  // namespace eng::studio
