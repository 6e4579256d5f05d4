// Number lists read from text, as scene data writes them ("3,5", "10,20;30,40").
#include <cctype>
#include <charconv>

#include "common/helper/NodalHelper.h"

namespace {
// Adjacent separators produce no empty piece, so later pieces move up: "3,,5" split at commas
// gives two pieces, not three.
std::vector<std::string> split(const std::string& text, const std::string& separators) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        if (separators.find(c) == std::string::npos) {
            piece += c;
        } else if (!piece.empty()) {
            pieces.push_back(piece);
            piece.clear();
        }
    }
    // The last piece has no separator after it to push it.
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

// The number at the start of the piece after white space; the rest is ignored; none reads as 0.
template <class Number>
Number leadingNumber(const std::string& piece) {
    const char* begin = piece.data();
    const char* end = begin + piece.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    // std::from_chars does not accept a plus sign.
    if (begin < end && *begin == '+') ++begin;
    // Looks past a minus just for the check; the parse still starts at the minus.
    const char* digits = begin < end && *begin == '-' ? begin + 1 : begin;
    // Only digits (or a leading point) start a number: no words such as "inf" or "nan".
    if (digits >= end || !(std::isdigit(static_cast<unsigned char>(*digits)) || *digits == '.')) return 0;
    // Stays 0 when from_chars fails, so a number too large for an int reads as 0. As int, "12px"
    // gives 12 and "3.7" gives 3.
    Number value = 0;
    std::from_chars(begin, end, value);
    return value;
}
}  // namespace

std::vector<int> NodalHelper::stringToInt(const std::string& text, const std::string& separators) {
    std::vector<int> numbers;
    // A piece without a number still takes its place: "3,x,5" split at commas gives 3, 0, 5.
    for (const std::string& piece : split(text, separators)) numbers.push_back(leadingNumber<int>(piece));
    return numbers;
}

eng::Vec2 NodalHelper::stringToPoint(const std::string& text, const std::string& separators) {
    std::vector<std::string> pieces = split(text, separators);
    eng::Vec2 point;
    // A lone number is x, and pieces past the second are ignored.
    if (pieces.size() > 0) point.x = leadingNumber<float>(pieces[0]);
    if (pieces.size() > 1) point.y = leadingNumber<float>(pieces[1]);
    return point;
}

eng::Rect NodalHelper::stringToRect(const std::string& text, const std::string& separators) {
    std::vector<std::string> pieces = split(text, separators);
    int values[4] = {0, 0, 0, 0};
    // Read as whole numbers in the order x, y, width, height: "1.5,2,3.9" gives 1, 2, 3, 0.
    // Further pieces are ignored.
    for (size_t i = 0; i < pieces.size() && i < 4; ++i) values[i] = leadingNumber<int>(pieces[i]);
    return eng::Rect(static_cast<float>(values[0]), static_cast<float>(values[1]), static_cast<float>(values[2]),
                     static_cast<float>(values[3]));
}

std::vector<eng::Vec2> NodalHelper::stringToPoints(const std::string& text) {
    std::vector<eng::Vec2> points;
    for (const std::string& piece : split(text, ";")) {
        // An empty x is skipped, not read as 0, so the piece ",7" puts 7 in x.
        std::vector<std::string> numbers = split(piece, ",");
        eng::Vec2 point;
        if (numbers.size() > 0) point.x = leadingNumber<float>(numbers[0]);
        if (numbers.size() > 1) point.y = leadingNumber<float>(numbers[1]);
        points.push_back(point);
    }
    return points;
}
