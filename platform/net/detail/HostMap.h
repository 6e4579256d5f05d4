#pragma once
// Where a request really goes: an origin ("scheme://host[:port]") can be mapped to another base (an
// origin, with a path prefix if wanted), as a hosts file would, but past the scheme too. The harness
// maps the game's servers onto a test's loopback server; nothing else maps anything, so the game's
// requests go where they say. Main thread only, as HttpClient::send.
#include <string>

namespace eng::net {

void mapOrigin(const std::string& origin, const std::string& base);  // replaces what the origin had
void clearOriginMap();
// The URL with its origin replaced by the base mapped to it; the URL itself when nothing is mapped
// to its origin.
std::string mappedUrl(const std::string& url);

}  // namespace eng::net
