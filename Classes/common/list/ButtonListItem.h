#pragma once
// A list view item of a decoration list: a picture button, named, in the middle of a plain panel
// `shrink` points smaller than it on each axis, the panel at `scale`.
#include <string>

#include "eng.h"

eng::ui::Layout* buttonListItem(const std::string& picture, const std::string& name, float shrink, float scale);
