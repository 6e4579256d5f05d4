/*
 * Renders text with cairo into a texture and draws that texture as one quad. Every setter that
 * affects the text ends in layout, which splits the text into lines, measures them, sets the
 * content size and rebuilds the texture at once. Each setter call therefore costs a full
 * rendering, while draw only reads the finished texture. A label with no text or no area has no
 * texture and draws nothing.
 */
#include "scene/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <cairo.h>
#include <dlfcn.h>

#include "render/detail/PixelMath.h"
#include "render/detail/RenderContext.h"
#include "render/Texture2D.h"

namespace eng {
namespace {

// Text is drawn between 1 and 1024 pixels high, whatever a file asks for: cairo loses memory on
// sizes in the millions, and no screen shows text larger.
double drawnFontSize(float asked) {
    constexpr float kLargest = 1024;
    return asked >= 1 ? std::min(asked, kLargest) : 1;  // NaN too gives 1
}

// cairo and fontconfig keep font caches for the whole process; give them back at exit so leak
// checkers see a clean end. fontconfig comes in through cairo, so its symbol is looked up, not linked.
void releaseFontCaches() {
    // cairo goes first, as its cached fonts can still hold fontconfig objects.
    cairo_debug_reset_static_data();
    using Fini = void (*)();
    // The lookup gives null when fontconfig isn't loaded in the process, and the call is skipped.
    if (auto fini = reinterpret_cast<Fini>(dlsym(RTLD_DEFAULT, "FcFini"))) fini();
}

// Greedy word wrap; a word wider than the width keeps a line of its own.
void wrapInto(cairo_t* cr, const std::string& paragraph, float width, std::vector<std::string>& lines) {
    // The advance is how far the pen moves, so spaces count, unlike in the width of the inked
    // area.
    auto advance = [&](const std::string& text) {
        cairo_text_extents_t extents;
        cairo_text_extents(cr, text.c_str(), &extents);
        return extents.x_advance;
    };
    // A width of 0 or less means no wrapping. A paragraph that fits is kept as it is, with all its
    // spaces.
    if (width <= 0 || advance(paragraph) <= width) {
        lines.push_back(paragraph);
        return;
    }
    std::string line;
    size_t start = 0;
    while (start <= paragraph.size()) {
        size_t space = paragraph.find(' ', start);
        std::string word = paragraph.substr(start, space == std::string::npos ? std::string::npos : space - start);
        std::string candidate = line.empty() ? word : line + " " + word;
        // Say the width is 50, each word of "aa bb cc" takes 20 and a space 5: "aa bb" takes 45
        // and fits, "aa bb cc" takes 70, so "aa bb" is pushed and "cc" starts the next line.
        // Testing for an empty line first lets an overlong word in without pushing a blank line
        // before it.
        if (!line.empty() && advance(candidate) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        if (space == std::string::npos) break;
        start = space + 1;
    }
    // The loop pushes a line only when the next word overflows it, so the last one is still
    // pending here.
    lines.push_back(line);
}

}  // namespace

Label* Label::create() { return eng::create<Label>(); }

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    if (!label) return nullptr;
    // The fields are set directly rather than through the setters, so that layout runs once, in
    // setString.
    label->fontName_ = font.empty() ? "sans-serif" : font;
    label->fontSize_ = fontSize;
    label->dimensions_ = dimensions;
    label->hAlignment_ = hAlignment;
    label->vAlignment_ = vAlignment;
    label->setString(text);
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = createWithSystemFont(text, "", fontSize, dimensions, hAlignment, vAlignment);
    if (label) label->setTTFConfig(TTFConfig(fontFilePath, fontSize));
    return label;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment,
                            int maxLineWidth) {
    // The zero height leaves the height to the text; only the width is limited.
    return createWithTTF(text, config.fontFilePath, config.fontSize, Size(static_cast<float>(maxLineWidth), 0),
                         hAlignment);
}

bool Label::init() {
    anchor_ = Vec2::ANCHOR_MIDDLE;
    return true;
}

Label::~Label() {
    if (texture_) texture_->release();
}

void Label::setString(const std::string& text) {
    text_ = text;
    layout();
}

void Label::setSystemFontName(const std::string& font) {
    fontName_ = font.empty() ? "sans-serif" : font;
    layout();
}

void Label::setSystemFontSize(float size) {
    fontSize_ = size;
    layout();
}

void Label::setTTFConfig(const TTFConfig& config) {
    ttf_ = config;
    layout();
}

void Label::setTextColor(const Color4B& color) {
    textColor_ = color;
    layout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = {width, height};
    layout();
}

void Label::setAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, vAlignment_); }

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    layout();
}

void Label::layout() {
    // A static initialiser runs once per process, so the exit handler is registered once however
    // many labels there are.
    static const bool releaseFontsAtExit = (std::atexit(releaseFontCaches), true);
    (void)releaseFontsAtExit;
    // Measuring needs a cairo context, but the final size isn't known yet, so a one-pixel surface
    // serves for it.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    // A configured font file isn't opened here; its path only makes the family sans-serif instead
    // of fontName_.
    const char* family = ttf_.fontFilePath.empty() ? fontName_.c_str() : "sans-serif";
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, drawnFontSize(fontSizeInUse()));
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    lineHeight_ = static_cast<float>(font.height);

    lines_.clear();
    if (!text_.empty()) {
        size_t start = 0;
        // Each newline ends a paragraph that is wrapped on its own. Blank ones keep their line:
        // "a\n" gives "a" and an empty line, so the label is two lines high.
        while (true) {
            size_t end = text_.find('\n', start);
            wrapInto(cr, text_.substr(start, end == std::string::npos ? std::string::npos : end - start),
                     dimensions_.width, lines_);
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    // Kept per line, since the alignment below needs each line's own width.
    std::vector<double> widths;
    double widest = 0;
    for (const std::string& line : lines_) {
        cairo_text_extents_t extents;
        cairo_text_extents(cr, line.c_str(), &extents);
        widths.push_back(extents.x_advance);
        widest = std::max(widest, extents.x_advance);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);

    const float textHeight = lineHeight_ * lines_.size();
    // A dimension of 0 or less follows the text, rounded up to whole pixels so the last column or
    // row isn't cut off.
    const Size size{dimensions_.width > 0 ? dimensions_.width : std::ceil(static_cast<float>(widest)),
                    dimensions_.height > 0 ? dimensions_.height : std::ceil(textHeight)};
    setContentSize(size);
    if (texture_) texture_->release();
    // Cleared before the return below, so a label whose text became empty doesn't go on showing
    // the old one.
    texture_ = nullptr;
    const int width = static_cast<int>(std::ceil(size.width)), height = static_cast<int>(std::ceil(size.height));
    if (lines_.empty() || width <= 0 || height <= 0) return;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr = cairo_create(surface);
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    // Must be the same font and size as in the measuring pass, or the widths and line height no
    // longer fit what is drawn.
    cairo_set_font_size(cr, drawnFontSize(fontSizeInUse()));
    cairo_set_source_rgba(cr, textColor_.r / 255.0, textColor_.g / 255.0, textColor_.b / 255.0, textColor_.a / 255.0);
    // With a height of 100 and 40 of text, the top is 0, 30 or 60. Text taller than the box makes
    // it negative for centre and bottom, and the upper lines are cut.
    const double top = vAlignment_ == TextVAlignment::TOP      ? 0
                       : vAlignment_ == TextVAlignment::CENTER ? (height - textHeight) / 2
                                                               : height - textHeight;
    for (size_t i = 0; i < lines_.size(); ++i) {
        // Negative when a single word is wider than the box: centred, it then sticks out on both
        // sides, and right-aligned it loses its beginning.
        const double slack = width - widths[i];
        const double x = hAlignment_ == TextHAlignment::LEFT     ? 0
                         : hAlignment_ == TextHAlignment::CENTER ? slack / 2
                                                                 : slack;
        // cairo places text by its baseline, so the ascent is added to the line's top.
        cairo_move_to(cr, x, top + font.ascent + i * lineHeight_);
        cairo_show_text(cr, lines_[i].c_str());
    }
    cairo_destroy(cr);
    // cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(surface);
    // The stride is passed along because cairo may pad its rows. The copy is made before the
    // surface, which owns the data, is destroyed.
    std::vector<unsigned char> rgba = pixel::fromArgb32(cairo_image_surface_get_data(surface), width, height,
                                                        cairo_image_surface_get_stride(surface));
    cairo_surface_destroy(surface);
    texture_ = new (std::nothrow) Texture2D();
    // On failure the label keeps its content size but has no texture, which draw accepts.
    if (texture_ && !texture_->initWithPremultipliedData(rgba.data(), width, height)) {
        texture_->release();
        texture_ = nullptr;
    }
}

void Label::draw(RenderContext& context, const AffineTransform& transform) {
    if (!texture_) return;
    // The text colour is already in the pixels; the node's colour and opacity are read at every
    // draw and need no new layout.
    const Color4B tint = premultipliedTint(getDisplayedColor(), getDisplayedOpacity());
    const Size pixels = texture_->getContentSize();
    context.drawTexture({texture_, Rect{Vec2::ZERO, pixels}, false, Rect{Vec2::ZERO, pixels}, false, false}, transform,
                        tint, blend_, {program_, programState_});
}

}  // namespace eng
