/*
 * Decides which server-supplied paths and links may be used, and where a picture is stored.
 * pictureSource() joins the two halves: pictureUrl() checks the path and builds the download
 * address, while cacheName() and cachePath() derive the local file. Refusals are logged and
 * answered with empty strings. isStoreLink() is a separate test for links to be opened.
 */
#include "cross/CrossPaths.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "cross/HttpConst.h"
#include "eng.h"

namespace cross_paths {
namespace {

constexpr size_t kMaxNameBytes = 128;

// Files the game itself keeps in the writable directory: a server name must never replace them.
const char* const kReservedNames[] = {"fileImage.png", "Hamburger.png", "pattern_debug.png", "UserDefault.json"};

std::string lowerCase(std::string text) {
    // Taken as unsigned char because tolower() is undefined for negative values, which bytes above
    // 0x7f can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool endsWith(const std::string& text, const std::string& ending) {
    // The size test comes first, since the subtraction would wrap around for a text shorter than
    // the ending.
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

bool startsWithScheme(const std::string& path) {
    if (path.empty() || !std::isalpha(static_cast<unsigned char>(path[0]))) return false;
    for (char c : path) {
        if (c == ':') return true;
        // Any other character before a colon ends the search, so "icons/a:b.png" has no scheme,
        // while "data:x" has one.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

// Without a "?" find() gives npos, and substr() then returns the whole path.
std::string withoutQuery(const std::string& path) { return path.substr(0, path.find('?')); }

// Null means the path is accepted; otherwise the result is the reason for the log. The character
// tests cover the query too, the ".." test only the part before "?".
const char* whyRefused(const std::string& path) {
    if (path.empty()) return "it is empty";
    for (unsigned char c : path) {
        if (c <= 0x20 || c == 0x7f) return "it holds white space or a control byte";
        if (c == '@' || c == '\\') return "it holds \"@\" or \"\\\"";
    }
    if (path.compare(0, 2, "//") == 0) return "it starts with \"//\"";
    if (startsWithScheme(path)) return "it starts with a scheme";
    std::vector<std::string> segments;
    HttpConst::SplitString(withoutQuery(path), segments, "/");
    if (std::find(segments.begin(), segments.end(), "..") != segments.end()) return "it has a \"..\" segment";
    return nullptr;
}

}  // namespace

std::string pictureUrl(const std::string& base, const std::string& path) {
    if (const char* why = whyRefused(path)) {
        eng::log("cross: picture path \"%s\" refused: %s", path.c_str(), why);
        return "";
    }
    std::string head = base;
    while (!head.empty() && head.back() == '/') head.pop_back();
    // Exactly one slash joins the parts: "root//" and "/img/a.png?v=2" give "root/img/a.png?v=2".
    // A path of "/" alone adds nothing after the slash.
    size_t from = path.find_first_not_of('/');
    return head + "/" + path.substr(from == std::string::npos ? path.size() : from);
}

std::string cacheName(const std::string& path) {
    std::vector<std::string> pieces;
    HttpConst::SplitString(withoutQuery(path), pieces, "/");
    // Only the last segment counts, without the query: "img/a1.png?v=2" gives "a1.png".
    const std::string name = pieces.empty() ? "" : pieces.back();
    const std::string lower = lowerCase(name);
    // The empty test must stay ahead of name[0]. A name of 128 bytes still passes, one with a
    // leading dot does not.
    bool plain = !name.empty() && name.size() <= kMaxNameBytes && name[0] != '.' &&
                 std::all_of(name.begin(), name.end(),
                             [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
    // The endings are compared in lower case only, so "a.PNG" is refused, while reserved names are
    // matched in any case.
    bool picture = endsWith(name, ".png") || endsWith(name, ".jpg") || endsWith(name, ".jpeg");
    bool reserved = std::any_of(std::begin(kReservedNames), std::end(kReservedNames),
                                [&](const char* own) { return lower == lowerCase(own); });
    if (plain && picture && !reserved) return name;
    eng::log("cross: \"%s\" names no cache file, nothing is cached", path.c_str());
    return "";
}

std::string cachePath(const std::string& name) {
    // An empty name stays empty; otherwise the result would be the folder itself.
    if (name.empty()) return "";
    std::string folder = eng::FileUtils::getInstance()->getWritablePath();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + name;
}

PictureSource pictureSource(const std::string& base, const std::string& path) {
    PictureSource source{pictureUrl(base, path), ""};
    // Both halves or neither: a picture whose name cannot be cached gets no download address
    // either.
    if (source.url.empty()) return {};
    source.file = cachePath(cacheName(path));
    if (source.file.empty()) return {};
    return source;
}

bool isStoreLink(const std::string& url) {
    // Lowered for the comparison only, so a scheme in capitals matches too. White space anywhere
    // in the link makes the test fail for each scheme.
    const std::string lower = lowerCase(url);
    for (const char* scheme : {"http://", "https://", "market://"})
        if (lower.compare(0, std::char_traits<char>::length(scheme), scheme) == 0 &&
            url.find_first_of(" \t\r\n") == std::string::npos)
            return true;
    eng::log("cross: store link \"%s\" is not an http, https or market link, not opened", url.c_str());
    return false;
}

}  // namespace cross_paths
