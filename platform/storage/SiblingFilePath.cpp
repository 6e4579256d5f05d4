/*
 * Checks a relative path segment by segment, and joins it to the owner's folder only when it
 * passes.
 */
#include "storage/SiblingFilePath.h"

namespace eng {

bool isContainedRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    size_t start = 0;
    // The <= lets a trailing slash count: "a/" yields "a", then an empty segment at start 2, and
    // is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string siblingFilePath(const std::string& ownerFullPath, const std::string& name) {
    if (!isContainedRelativePath(name)) return "";
    size_t slash = ownerFullPath.rfind('/');
    return (slash == std::string::npos ? "" : ownerFullPath.substr(0, slash + 1)) + name;
}

}  // namespace eng
