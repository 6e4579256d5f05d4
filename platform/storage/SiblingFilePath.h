#pragma once
// A file that a resource file names by a path relative to its own folder (a particle file's
// texture, an atlas's picture). The name comes from the file, so it may not leave that folder.
#include <string>

namespace eng {

// True for a relative path without a root, backslashes, or empty, "." or ".." segments.
bool isContainedRelativePath(const std::string& path);

// The folder of ownerFullPath joined with the name; "" when the name is not contained.
std::string siblingFilePath(const std::string& ownerFullPath, const std::string& name);

}  // namespace eng
