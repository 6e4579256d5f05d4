#pragma once
// A large opaque picture saved as a PNG whose rows are compressed in bands side by side, for the
// contact sheet, which is many times a screen's size and comes when nothing else is left to do.
// Each band is deflated on its own and ends on a byte boundary, so the bands joined are one zlib
// stream, its checksum combined from theirs; any PNG reader sees an ordinary file.
#include <string>
#include <vector>

namespace host {

// Straight-alpha RGBA rows, top first, as an RGB PNG: rows unfiltered, zlib's quickest level.
// False, with nothing written, when the picture is empty or compression fails.
bool encodeBandedPng(const unsigned char* rgba, int width, int height, unsigned bands, std::vector<unsigned char>& out);

}  // namespace host
