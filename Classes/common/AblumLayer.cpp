#include "common/AblumLayer.h"

std::string AblumLayer::mailTitle;
std::string AblumLayer::mailcontent =
    "I just made a delicious Food at this SUPER FUNNN app!!! Download it for FREE now! See if you can make a "
    "better one!";
