/*
 * Settings live in an in-memory map that is filled from a JSON file on first use and goes back to
 * disk only through flush(). Getters pass through find() and setters through set(), and both load
 * the file first, so a value set early cannot be overwritten by a later first load. flush()
 * rewrites the whole file from the map, and reload() drops whatever was set since the last flush.
 */
#include "storage/UserDefault.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "core/Log.h"
#include "storage/FileUtils.h"

namespace eng {
namespace {

constexpr const char* kFileName = "UserDefault.json";

// The double nearest to the float's shortest decimal, so 0.8f is kept as 0.8 in the file.
double floatAsDecimal(float value) {
    // to_chars writes no terminator, so one byte is held back for it. The shortest form of a
    // float, such as -1.1754944e-38, fits easily.
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text - 1, value);
    if (error != std::errc()) return static_cast<double>(value);
    *end = '\0';
    // Widening 0.8f directly would give about 0.800000012; going through the text "0.8" gives the
    // double 0.8.
    return std::strtod(text, nullptr);
}

// Empty text gives an empty map without a log line, as on a first run with no file yet. Text that
// does not parse, or whose root is not an object, is logged and also gives an empty map.
ValueMap parseDefaults(const std::string& text, const std::string& path) {
    ValueMap values;
    if (text.empty()) return values;
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsObject()) {
        logError("UserDefault: %s is malformed; starting empty", path.c_str());
        return values;
    }
    // Iterated as const: C++20 finds a mutable rapidjson iterator's != ambiguous.
    for (const auto& member : std::as_const(document).GetObject()) {
        std::string key(member.name.GetString(), member.name.GetStringLength());
        const rapidjson::Value& value = member.value;
        // The order of the tests matters: IsNumber() is also true for integers, so IsInt64() must
        // come first to keep them exact. 5 becomes an Integer and 5.0 a Real, while an integer too
        // large for int64 falls through to a double. Nulls, arrays and objects match no branch, so
        // their keys stay absent and getters return the default.
        if (value.IsBool())
            values[key] = Value(value.GetBool());
        else if (value.IsInt64())
            values[key] = Value(value.GetInt64());
        else if (value.IsNumber())
            values[key] = Value(value.GetDouble());
        else if (value.IsString())
            values[key] = Value(std::string(value.GetString(), value.GetStringLength()));
    }
    return values;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    // Created on the first call and never deleted, so it stays usable while other static objects
    // are being destroyed.
    static UserDefault* instance = new UserDefault();
    return instance;
}

UserDefault::UserDefault() = default;

std::string UserDefault::getFilePath() const {
    std::string folder = FileUtils::getInstance()->getWritablePath();
    // The name is appended directly, so the folder must end with a slash. An empty result tells
    // flush() there is nowhere to write.
    return folder.empty() ? "" : folder + kFileName;
}

void UserDefault::loadOnce() {
    if (loaded_) return;
    // Set before reading, so an empty or malformed file is not read and logged again on every
    // access; only reload() tries again.
    loaded_ = true;
    std::string path = getFilePath();
    values_ = parseDefaults(FileUtils::getInstance()->getStringFromFile(path), path);
}

void UserDefault::reload() {
    loaded_ = false;
    values_.clear();
    loadOnce();
}

const Value* UserDefault::find(const char* key) {
    if (!key) return nullptr;
    loadOnce();
    auto found = values_.find(key);
    // The pointer leads into the map, so it must not be kept across reload(), which clears the
    // entries.
    return found == values_.end() ? nullptr : &found->second;
}

void UserDefault::set(const char* key, Value value) {
    if (!key) return;
    loadOnce();
    // An existing key takes the new value even when its type differs.
    values_.insert_or_assign(key, std::move(value));
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    const Value* value = find(key);
    // The default covers only a missing key. A stored value of another type is converted by Value
    // instead, and the other getters follow the same rule.
    return value ? value->asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    const Value* value = find(key);
    return value ? value->asInt() : defaultValue;
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) {
    const Value* value = find(key);
    return value ? value->asFloat() : defaultValue;
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    const Value* value = find(key);
    return value ? value->asString() : defaultValue;
}

void UserDefault::setBoolForKey(const char* key, bool value) { set(key, Value(value)); }
void UserDefault::setIntegerForKey(const char* key, int value) { set(key, Value(value)); }
void UserDefault::setFloatForKey(const char* key, float value) { set(key, Value(floatAsDecimal(value))); }
void UserDefault::setStringForKey(const char* key, const std::string& value) { set(key, Value(value)); }

void UserDefault::flush() {
    // Without this, a flush() before any other access would replace the stored settings with an
    // empty object.
    loadOnce();
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values_) {
        // JSON has no form for NaN or infinity. The test comes before Key() because a key written
        // without its value would spoil the document.
        if (value.getType() == Value::Type::Real && !std::isfinite(value.asDouble())) {
            logError("UserDefault: %s is not a finite number; not stored", key.c_str());
            continue;
        }
        writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
        switch (value.getType()) {
            case Value::Type::Bool:
                writer.Bool(value.asBool());
                break;
            case Value::Type::Integer:
                writer.Int64(value.asInt64());
                break;
            case Value::Type::Real:
                writer.Double(value.asDouble());
                break;
            // Strings end up here; the setters and parseDefaults() produce no other remaining
            // kind.
            default: {
                std::string text = value.asString();
                writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
            }
        }
    }
    writer.EndObject();

    // Written beside and renamed over, so a crash mid-write leaves the old file whole.
    std::string path = getFilePath();
    if (path.empty()) return;  // no writable folder: FileUtils has said why
    std::string temporary = path + ".tmp";
    FileUtils* files = FileUtils::getInstance();
    // Splits the path for renameFile(): "/data/UserDefault.json" gives the folder "/data/" and the
    // bare names. With no slash, npos + 1 wraps to 0, so the folder is empty and the names are
    // whole.
    const size_t slash = path.rfind('/');
    // The rename runs only after a successful write. If either step fails, the temporary file is
    // removed.
    if (!files->writeStringToFile(std::string(buffer.GetString(), buffer.GetSize()), temporary) ||
        !files->renameFile(path.substr(0, slash + 1), temporary.substr(slash + 1), path.substr(slash + 1))) {
        logError("UserDefault: cannot write %s", path.c_str());
        files->removeFile(temporary);
    }
}

}  // namespace eng
