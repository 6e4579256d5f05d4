// Writes the placeholder pictures that resources/art.manifest lists, so every screen has something
// to draw. Each line: "path width height colour[/shape]"; a line starting with '#' is a comment.
//   colour: #rrggbb, #rrggbbaa or a name (red, green, blue, yellow, orange, brown, pink, purple,
//           white, black, grey, transparent)
//   shape:  rect (default), disc, frame, ring
// Pictures at least 48 x 16 carry their file name, so screen pictures can be read.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Components run from 0 to 1, as cairo takes them. Alpha defaults to 1, so the opaque names below
// list three numbers.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

struct Entry {
    std::string path;
    int width = 0, height = 0;
    Colour colour;
    std::string shape = "rect";
};

// Tries the names first, which are case-sensitive, then the hex forms. "#ff8000" gives 255/255 =
// 1, 128/255 = about 0.5 and 0, with alpha 1.
std::optional<Colour> parseColour(const std::string& text) {
    static const std::map<std::string, Colour> names = {
        {"red", {0.85, 0.2, 0.2}},     {"green", {0.3, 0.7, 0.3}},   {"blue", {0.25, 0.45, 0.85}},
        {"yellow", {0.95, 0.85, 0.3}}, {"orange", {0.95, 0.6, 0.2}}, {"brown", {0.55, 0.35, 0.2}},
        {"pink", {0.95, 0.6, 0.7}},    {"purple", {0.6, 0.35, 0.7}}, {"white", {1, 1, 1}},
        {"black", {0, 0, 0}},          {"grey", {0.6, 0.6, 0.6}},    {"transparent", {0, 0, 0, 0}},
    };
    if (auto it = names.find(text); it != names.end()) return it->second;
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    // Every digit is checked before byte() runs, because stoi would throw on text that is not hex.
    if (text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return std::nullopt;
    auto byte = [&](size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16) / 255.0; };
    return Colour{byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 1.0};
}

// A relative path inside the output folder, ending in ".png".
bool safePath(const std::string& path) {
    // The size test comes before compare, which would otherwise start before the beginning of a
    // short path. Five characters is the least that fits a name, as in "a.png".
    if (path.empty() || path[0] == '/' || path.size() < 5 || path.compare(path.size() - 4, 4, ".png") != 0)
        return false;
    // Compares whole path components, so "a/../b.png" is refused while "a..b.png" passes.
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

// Returns nothing and fills error at the first rule the line breaks; error is left alone on
// success. Fields are split at white space, so a path cannot contain a space.
std::optional<Entry> parseLine(const std::string& line, std::string& error) {
    std::istringstream in(line);
    Entry entry;
    std::string look, extra;
    if (!(in >> entry.path >> entry.width >> entry.height >> look) || (in >> extra)) {
        error = "expected \"path width height colour[/shape]\"";
        return std::nullopt;
    }
    if (!safePath(entry.path)) {
        error = "the path must be relative, stay inside the folder and end in .png";
        return std::nullopt;
    }
    if (entry.width < 1 || entry.height < 1 || entry.width > 4096 || entry.height > 4096) {
        error = "width and height must be 1 to 4096";
        return std::nullopt;
    }
    // "red/disc" splits at 3 into colour "red" and shape "disc". Without a slash the substr below
    // takes the whole text and the shape stays "rect"; "red/" leaves an empty shape, which is
    // refused further down.
    size_t slash = look.find('/');
    if (slash != std::string::npos) entry.shape = look.substr(slash + 1);
    auto colour = parseColour(look.substr(0, slash));
    if (!colour) {
        error = "unknown colour \"" + look.substr(0, slash) + "\"";
        return std::nullopt;
    }
    entry.colour = *colour;
    if (entry.shape != "rect" && entry.shape != "disc" && entry.shape != "frame" && entry.shape != "ring") {
        error = "unknown shape \"" + entry.shape + "\"";
        return std::nullopt;
    }
    return entry;
}

// Adds the outline to the current path without painting it. A disc or ring is a unit circle scaled
// to the picture, so 64 x 32 gives an ellipse with radii 32 and 16. The path survives
// cairo_restore, while the scale does not, so a later stroke has the same width all round.
void shapePath(cairo_t* cr, const Entry& e) {
    const double w = e.width, h = e.height;
    if (e.shape == "disc" || e.shape == "ring") {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        cairo_scale(cr, w / 2, h / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
    } else {
        cairo_rectangle(cr, 0, 0, w, h);
    }
}

// The file's folder must already exist. Cairo keeps the first error in the object and ignores
// later drawing calls, so the status of the final write also reports a surface that could not be
// created.
bool draw(const Entry& e, const fs::path& file) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.width, e.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, e.colour.r, e.colour.g, e.colour.b, e.colour.a);
    shapePath(cr, e);
    if (e.shape == "frame" || e.shape == "ring") {
        // The outline is a tenth of the smaller side, kept inside the picture by the clip.
        cairo_save(cr);
        cairo_clip_preserve(cr);
        // Half of the stroke falls outside the clip: for 100 x 40 the width is 40 / 5 = 8, of
        // which 4 show. The minimum of 2 leaves at least one pixel visible.
        cairo_set_line_width(cr, std::max(2.0, std::min(e.width, e.height) / 5.0));
        cairo_stroke(cr);
        cairo_restore(cr);
    } else {
        cairo_fill(cr);
    }
    if (e.width >= 48 && e.height >= 16 && e.colour.a > 0) {
        const std::string name = fs::path(e.path).stem().string();
        // The fill or stroke above used up the path, so it is built again, this time to keep the
        // label inside the shape.
        shapePath(cr, e);
        cairo_clip(cr);
        // Weighted brightness picks a readable label: "yellow" comes to about 0.83 and gets black,
        // "red" to about 0.4 and gets white.
        const double light = 0.3 * e.colour.r + 0.6 * e.colour.g + 0.1 * e.colour.b;
        cairo_set_source_rgba(cr, light > 0.5 ? 0 : 1, light > 0.5 ? 0 : 1, light > 0.5 ? 0 : 1, e.colour.a);
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, std::min(14.0, e.height / 2.0));
        cairo_text_extents_t extents;
        cairo_text_extents(cr, name.c_str(), &extents);
        // cairo_move_to sets the text origin, not the corner of its ink, hence the bearings. In a
        // width of 100, ink 40 wide with a bearing of 2 starts its origin at 28 and covers 30 to
        // 70.
        cairo_move_to(cr, (e.width - extents.width) / 2 - extents.x_bearing,
                      (e.height - extents.height) / 2 - extents.y_bearing);
        cairo_show_text(cr, name.c_str());
    }
    cairo_destroy(cr);
    bool written = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

}  // namespace

// Exits with 2 for wrong usage and 1 for a manifest or picture that fails. It stops at the first
// bad line, leaving the pictures already drawn in place.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: artgen MANIFEST OUTPUT_FOLDER\n");
        return 2;
    }
    std::ifstream manifest(argv[1]);
    if (!manifest) {
        std::fprintf(stderr, "artgen: cannot read %s\n", argv[1]);
        return 1;
    }
    const fs::path out = argv[2];
    std::error_code ignored;
    // Deletes everything in the output folder, so that folder must hold nothing else. The manifest
    // is opened first, so an unreadable one leaves the old pictures alone.
    fs::remove_all(out, ignored);  // pictures no longer listed must not linger
    fs::create_directories(out);

    std::string line;
    int number = 0, written = 0;
    while (std::getline(manifest, line)) {
        // Counts blank and comment lines too, so the number in an error message matches the
        // manifest.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;  // colours start with '#' too: whole lines only
        std::string error;
        std::optional<Entry> entry = parseLine(line, error);
        if (!entry) {
            std::fprintf(stderr, "%s:%d: %s\n", argv[1], number, error.c_str());
            return 1;
        }
        // An absolute right-hand side would replace the output folder here, which is why safePath
        // refuses a leading slash.
        const fs::path file = out / entry->path;
        fs::create_directories(file.parent_path());
        if (!draw(*entry, file)) {
            std::fprintf(stderr, "artgen: cannot write %s\n", file.c_str());
            return 1;
        }
        ++written;
    }
    std::printf("artgen: %d pictures in %s\n", written, out.c_str());
    return 0;
}
