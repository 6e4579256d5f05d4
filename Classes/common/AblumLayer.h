#pragma once
// The album pop-up's share texts; the launch sets them. The pop-up screen itself lives with the
// album and share code.
#include <string>

class AblumLayer {
public:
    static std::string mailTitle;    // the share mail's subject and the album folder's name
    static std::string mailcontent;  // the share mail's body
};
