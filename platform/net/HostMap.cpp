#include "net/detail/HostMap.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace eng::net {
namespace {

std::map<std::string, std::string>& origins() {
    static std::map<std::string, std::string> map;
    return map;
}

// Scheme and host name are case-blind.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The length of the URL's origin, up to its path, query or fragment; 0 when it has no scheme.
size_t originLength(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos || scheme == 0 || url.find_first_of("/?#") < scheme) return 0;
    const size_t end = url.find_first_of("/?#", scheme + 3);
    return end == std::string::npos ? url.size() : end;
}

}  // namespace

void mapOrigin(const std::string& origin, const std::string& base) { origins()[lowered(origin)] = base; }

void clearOriginMap() { origins().clear(); }

std::string mappedUrl(const std::string& url) {
    const size_t length = originLength(url);
    if (length == 0 || origins().empty()) return url;
    auto found = origins().find(lowered(url.substr(0, length)));
    return found == origins().end() ? url : found->second + url.substr(length);
}

}  // namespace eng::net
