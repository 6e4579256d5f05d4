/*
 * Opening a URL logs it, adds it to a process-wide list and reports success; clearOpenedURLs or a
 * fresh launch empties the list.
 */
#include "core/OpenUrl.h"

#include "core/FreshLaunch.h"
#include "core/Log.h"

namespace eng {
namespace {
std::vector<std::string>& urls() {
    static std::vector<std::string> opened;
    return opened;
}
const FreshLaunchReset resetUrls("opened URLs", [] { urls().clear(); });
}  // namespace

bool openURL(const std::string& url) {
    log("openURL: %s", url.c_str());
    urls().push_back(url);
    return true;
}
const std::vector<std::string>& openedURLs() { return urls(); }
void clearOpenedURLs() { urls().clear(); }
}  // namespace eng
