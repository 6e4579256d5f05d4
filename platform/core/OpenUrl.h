#pragma once
// The engine's open-URL operation. There is no browser here: the stand-in records each address.
#include <string>
#include <vector>

namespace eng {
bool openURL(const std::string& url);
const std::vector<std::string>& openedURLs();
void clearOpenedURLs();
}  // namespace eng
