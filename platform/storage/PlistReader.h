#pragma once
// Reads an XML property list (dict, key, string, integer, real, true, false, array; date and
// data as their text) into a Value tree.
#include <string>
#include <string_view>

#include "storage/Value.h"

namespace eng {

// The root value, or a null value when the text is not a well-formed property list
// (the reason goes to *error when given).
Value readPlist(std::string_view xml, std::string* error = nullptr);

}  // namespace eng
