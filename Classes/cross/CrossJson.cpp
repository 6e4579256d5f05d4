/*
 * Turns the bytes of a server reply into plain records. Each decoder parses the body into its own
 * document, checks the "ret" status, then copies fields out of "data", so the results do not
 * depend on the document once it is gone. Failure is not reported separately: the caller gets an
 * empty list or a default record. A wrong type in one field costs only that field, while a bad
 * body or a status other than 0 costs the whole reply.
 */
#include "cross/CrossJson.h"

#include <rapidjson/document.h>

#include <string>

#include "eng.h"

namespace cross_json {
namespace {

using Value = rapidjson::Value;

// The iterative parser keeps the nesting on the heap; the pool allocator frees without recursion.
bool parseObject(const char* data, size_t size, rapidjson::Document& document) {
    if (!data || size == 0) return false;
    // The limit is 1048576 bytes: a body of exactly that size is still parsed, one byte more is
    // refused before the parser allocates anything.
    if (size > MAX_REPLY_BYTES) {
        eng::log("cross: a reply of %zu bytes is over the limit, read as no data", size);
        return false;
    }
    // The size is passed along, so `data` needs no terminating zero.
    document.Parse<rapidjson::kParseIterativeFlag>(data, size);
    if (document.HasParseError()) return false;
    // FindMember may only be used on an object, so valid JSON such as [1] or 5 has to be stopped
    // here.
    if (!document.IsObject()) {
        eng::log("cross: a reply that is not a JSON object reads as no data");
        return false;
    }
    return true;
}

// A missing key gives "" silently, a value of another type gives "" with a log line.
std::string text(const Value& object, const char* key) {
    auto found = object.FindMember(key);
    if (found == object.MemberEnd()) return "";
    if (!found->value.IsString()) {
        eng::log("cross: \"%s\" is not a string, read as \"\"", key);
        return "";
    }
    return std::string(found->value.GetString(), found->value.GetStringLength());
}

// Strings and fractions also fail the check: "7" and 7.0 read as 0, as does 2147483648, one past
// the largest value.
int32_t integer(const Value& object, const char* key) {
    auto found = object.FindMember(key);
    if (found == object.MemberEnd()) return 0;
    if (!found->value.IsInt()) {  // also a number past 32 bits
        eng::log("cross: \"%s\" is not a 32-bit integer, read as 0", key);
        return 0;
    }
    return found->value.GetInt();
}

// A missing "ret" counts as success, but one of the wrong type does not: {"ret":"0"} gives
// BAD_STATUS, and the decoders then return no data.
int statusOf(const rapidjson::Document& document) {
    auto found = document.FindMember("ret");
    if (found == document.MemberEnd()) return 0;
    if (!found->value.IsInt()) {
        eng::log("cross: \"ret\" is not a 32-bit integer, the reply counts as failed");
        return BAD_STATUS;
    }
    return found->value.GetInt();
}

// Fields are read independently, so an icon with a missing name or link is still returned, with ""
// or 0 in that place.
IconData iconOf(const Value& object) {
    IconData icon;
    icon.id = integer(object, "id");
    icon.appname = text(object, "appname");
    icon.appinfo = text(object, "appinfo");
    icon.storeurl = text(object, "storeurl");
    icon.moregameicon = text(object, "moregameicon");
    icon.platform = integer(object, "platform");
    icon.studio = text(object, "studio");
    icon.bundleId = text(object, "bundleId");
    return icon;
}

// The "data" object of a successful reply, or null.
const Value* dataObject(const rapidjson::Document& document) {
    // The returned pointer leads into `document` and is valid only while that document lives.
    auto found = document.FindMember("data");
    if (found == document.MemberEnd()) return nullptr;
    if (!found->value.IsObject()) {
        eng::log("cross: \"data\" is not an object, read as an empty record");
        return nullptr;
    }
    return &found->value;
}

// Parses, logs the status and says whether the reply carries data.
bool successful(const char* data, size_t size, rapidjson::Document& document, bool toDebugLog = false) {
    const bool parsed = parseObject(data, size, document);
    // An unparsed body is logged as status 0 too, so the log line alone does not show success; the
    // result below also requires `parsed`.
    const int status = parsed ? statusOf(document) : 0;
    if (toDebugLog)
        eng::androidLog(eng::LogPriority::Debug, "cross", "status is : %d", status);
    else
        eng::log("status is : %d", status);
    return parsed && status == 0;
}

}  // namespace

int replyStatus(const char* data, size_t size) {
    rapidjson::Document document;
    return parseObject(data, size, document) ? statusOf(document) : 0;
}

std::vector<IconData> decodeIconList(const char* data, size_t size) {
    std::vector<IconData> icons;
    rapidjson::Document document;
    if (!successful(data, size, document)) return icons;
    // Read through a const view: C++20 finds a mutable rapidjson iterator's == ambiguous.
    const Value& reply = document;
    auto found = reply.FindMember("data");
    // A missing "data" or one that is not an array gives an empty list without a log line.
    if (found == reply.MemberEnd() || !found->value.IsArray()) return icons;
    for (const Value& element : found->value.GetArray()) {
        // Skipping closes the gap: for [{...}, 5, {...}] the result has two icons, and the third
        // entry sits at position 1.
        if (!element.IsObject()) {
            eng::log("cross: a list entry that is not an object is skipped");
            continue;
        }
        icons.push_back(iconOf(element));
    }
    return icons;
}

// A failed status and an absent "data" both return the untouched default record, so callers have
// to judge by its fields.
ImgData decodeImgRecord(const char* data, size_t size) {
    ImgData record;
    rapidjson::Document document;
    if (!successful(data, size, document)) return record;
    const Value* object = dataObject(document);
    if (!object) return record;
    record.id = integer(*object, "id");
    record.storeurl = text(*object, "storeurl");
    record.platform = integer(*object, "platform");
    record.studio = text(*object, "studio");
    record.bundleId = text(*object, "bundleId");
    record.netcross = integer(*object, "netcross");
    record.hfilePath = text(*object, "hfilePath");
    record.vfilePath = text(*object, "vfilePath");
    return record;
}

IconData decodeOneIcon(const char* data, size_t size) {
    rapidjson::Document document;
    // The last argument sends the status to the Android debug log instead of the engine's log.
    if (!successful(data, size, document, true)) return {};
    const Value* object = dataObject(document);
    return object ? iconOf(*object) : IconData{};
}

}  // namespace cross_json
