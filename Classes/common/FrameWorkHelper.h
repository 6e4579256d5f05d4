#pragma once
// String splitting for lists written in text.
#include <string>
#include <vector>

class FrameWorkHelper {
public:
    // Appends the pieces between the separators, empty ones and the last included. An empty
    // separator appends the whole text as one piece.
    static void split(const std::string& text, const std::string& separator, std::vector<std::string>& out);
    // The comma list between the first "{" and the first "}": false, and the list unchanged,
    // unless both are there in that order around a non-empty part without braces.
    static bool splitWithForm(const std::string& text, std::vector<std::string>& out);
};
