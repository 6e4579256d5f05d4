#pragma once
// A large opaque picture saved as a PNG whose rows are compressed in bands side by side, for the
// contact sheet, which is many times a screen's size and comes when nothing else is left to do.
// Each band is deflated on its own and ends on a byte boundary, so the bands joined are one zlib
// stream, its checksum combined from theirs; any PNG reader sees an ordinary file.
#include <functional>
#include <vector>

namespace host {

// Puts row y of the picture, top first, as width RGB triples; called from the band threads at
// once, for rows of their own.
using RgbRow = std::function<void(int y, unsigned char* rgb)>;

// An RGB PNG of the rows: unfiltered, at zlib's quickest level. The rows are made by the band
// that compresses them, so the whole picture is never in memory at once. False, with `out`
// empty, when the picture is empty or compression fails.
bool encodeBandedPng(int width, int height, unsigned bands, const RgbRow& rowAt, std::vector<unsigned char>& out);

}  // namespace host
