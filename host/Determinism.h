#pragma once
// The play-through's first legs played twice in one process, each from a fresh launch: the same
// scene chain at the same times, the same sound record and the same pictures, or a report of
// the first difference.
#include <string>

namespace host {

// Returns the process exit code: 0 when both plays were the same.
int checkDeterminism(const std::string& outDir);

}  // namespace host
