/*
 * Cuts text at a separator and appends the pieces to the caller's list, which is not emptied
 * first; the brace form takes out the inner text and hands it to the plain split.
 */
#include "common/FrameWorkHelper.h"

void FrameWorkHelper::split(const std::string& text, const std::string& separator, std::vector<std::string>& out) {
    if (separator.empty()) {
        out.push_back(text);  // no separator to look for; searching for one would never end
        return;
    }
    size_t start = 0;
    // `start` moves past each separator found, so "a,,b" gives "a", "" and "b".
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        out.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    out.push_back(text.substr(start));
}

bool FrameWorkHelper::splitWithForm(const std::string& text, std::vector<std::string>& out) {
    const size_t open = text.find('{');
    const size_t close = text.find('}');
    // The last test turns down both "}{" and the empty "{}".
    if (open == std::string::npos || close == std::string::npos || close <= open + 1) return false;
    const std::string inner = text.substr(open + 1, close - open - 1);
    if (inner.find('{') != std::string::npos) return false;
    split(inner, ",", out);
    return true;
}
