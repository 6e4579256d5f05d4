/*
 * Parses property list XML in one forward pass, by recursive descent over a text view. readPlist
 * builds a parser for one call, and parseDocument unwraps an optional plist element around a
 * single value. parseValue chooses by tag name and calls parseDict or parseArray, which call it
 * back for their children. All methods share the cursor pos_, and each one leaves it just past
 * what it consumed, so the order of calls is the grammar. A failure returns false up through every
 * level, with the first reason kept in error_.
 */
#include "storage/PlistReader.h"

#include <charconv>
#include <cstdint>

namespace eng {
namespace {

// Deeper trees than this are refused rather than risking the stack on a hostile file.
constexpr int kMaxDepth = 64;

// One tag as readTag leaves it. With both flags false it is an opening tag, whose content and
// closing tag are still unread.
struct Tag {
    std::string name;
    bool closing = false;      // </name>
    bool selfClosing = false;  // <name/>
};

class PlistParser {
public:
    explicit PlistParser(std::string_view text) : text_(text) {}

    bool parseDocument(Value& root) {
        // skipMisc has to run before readTag wherever a gap is allowed, because readTag accepts
        // nothing but '<' at the cursor.
        skipMisc();
        Tag tag;
        if (!readTag(tag)) return fail("no root element");
        if (tag.name == "plist" && !tag.closing) {
            if (tag.selfClosing) return fail("empty plist");
            skipMisc();
            if (!readTag(tag)) return fail("no value inside plist");
            if (!parseValue(tag, root, 0)) return false;
            skipMisc();
            Tag end;
            // A second value inside plist ends here too: its opening tag is read in place of the
            // closing one.
            if (!readTag(end) || end.name != "plist" || !end.closing) return fail("missing </plist>");
        } else if (!parseValue(tag, root, 0)) {
            return false;
        }
        skipMisc();
        // Only whitespace, comments and declarations may follow the root, so the cursor must now
        // be at the very end.
        if (pos_ != text_.size()) return fail("text after the root element");
        return true;
    }

    const std::string& error() const { return error_; }

private:
    // Keeps the first reason only. The innermost method fails first and knows most, so a "broken
    // tag" survives the "unterminated <dict>" that its caller reports next. Returning false lets
    // callers write return fail(...).
    bool fail(std::string reason) {
        if (error_.empty()) error_ = std::move(reason) + " (at byte " + std::to_string(pos_) + ")";
        return false;
    }

    // substr throws when pos_ is beyond the end, so the cursor must never pass text_.size(). Near
    // the end it yields a shorter piece, which simply does not match.
    bool startsWith(std::string_view prefix) const { return text_.substr(pos_, prefix.size()) == prefix; }

    // Whitespace, comments, the XML declaration and the doctype may stand between elements.
    void skipMisc() {
        for (;;) {
            while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
            if (startsWith("<!--")) {
                skipPast("-->");
            } else if (startsWith("<?")) {
                skipPast("?>");
            } else if (startsWith("<!DOCTYPE") || startsWith("<!doctype")) {
                skipPast(">");
            } else {
                return;
            }
        }
    }

    void skipPast(std::string_view end) {
        size_t found = text_.find(end, pos_);
        // Without the end mark the cursor goes to the end of the text. No error is set here; the
        // caller's next read finds nothing and reports it.
        pos_ = found == std::string_view::npos ? text_.size() : found + end.size();
    }

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    // Fails in two ways: without '<' at the cursor it returns false, sets no error and does not
    // move, so the caller must give the reason; a tag without a name or '>' sets "broken tag"
    // itself.
    bool readTag(Tag& tag) {
        // Callers may pass a tag they have used before, so its old name and flags are dropped
        // first.
        tag = Tag();
        if (pos_ >= text_.size() || text_[pos_] != '<') return false;
        ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '/') {
            tag.closing = true;
            ++pos_;
        }
        size_t nameStart = pos_;
        while (pos_ < text_.size() && !isSpace(text_[pos_]) && text_[pos_] != '>' && text_[pos_] != '/') ++pos_;
        tag.name = std::string(text_.substr(nameStart, pos_ - nameStart));
        // Attributes (plist version) carry nothing we use.
        size_t close = text_.find('>', pos_);
        if (close == std::string_view::npos || tag.name.empty()) return fail("broken tag");
        // For <true/> the name ends at '/', and the character before '>' is that same '/', so the
        // tag has no content to read.
        tag.selfClosing = close > pos_ && text_[close - 1] == '/';
        pos_ = close + 1;
        return true;
    }

    // The character data up to the closing tag of `name`, entities decoded.
    bool readText(const std::string& name, std::string& out) {
        // Pieces are appended as they come, so text on both sides of a comment joins up: a<!-- x
        // -->b gives "ab". Whitespace is kept; callers that don't want it remove it.
        out.clear();
        for (;;) {
            if (pos_ >= text_.size()) return fail("unterminated <" + name + ">");
            char c = text_[pos_];
            if (c == '<') {
                // CDATA and comments also begin with '<', so both are tested before readTag could
                // take them for elements.
                if (startsWith("<![CDATA[")) {
                    size_t end = text_.find("]]>", pos_);
                    if (end == std::string_view::npos) return fail("unterminated CDATA");
                    // The 9 is the length of "<![CDATA[". The content is copied as it stands, so
                    // an &amp; inside it is not decoded.
                    out.append(text_.substr(pos_ + 9, end - pos_ - 9));
                    pos_ = end + 3;
                    continue;
                }
                if (startsWith("<!--")) {
                    skipPast("-->");
                    continue;
                }
                Tag end;
                if (!readTag(end)) return false;
                // The closing tag is consumed here, so the caller continues after the whole
                // element. Any other tag is refused, since these elements hold text only.
                if (!end.closing || end.name != name) return fail("<" + name + "> holds an element");
                return true;
            }
            if (c == '&') {
                if (!readEntity(out)) return false;
                continue;
            }
            out.push_back(c);
            ++pos_;
        }
    }

    bool readEntity(std::string& out) {
        size_t end = text_.find(';', pos_);
        // The limit stops a bare '&' from pairing with a ';' far away in the text. The longest
        // valid reference without leading zeros, &#x10FFFF;, has its ';' 9 characters after the
        // '&'.
        if (end == std::string_view::npos || end - pos_ > 12) return fail("broken entity");
        std::string_view entity = text_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end + 1;
        if (entity == "amp")
            out.push_back('&');
        else if (entity == "lt")
            out.push_back('<');
        else if (entity == "gt")
            out.push_back('>');
        else if (entity == "quot")
            out.push_back('"');
        else if (entity == "apos")
            out.push_back('\'');
        else if (entity.size() > 1 && entity[0] == '#') {
            bool hex = entity[1] == 'x' || entity[1] == 'X';
            // from_chars does not take an "x" prefix even in base 16, so it is cut off: "#xE9"
            // leaves "E9", which is 233.
            std::string_view digits = entity.substr(hex ? 2 : 1);
            uint32_t code = 0;
            auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
            // Rejects missing digits, overflow, trailing characters such as the "z" in "12z",
            // zero, and anything above the last Unicode code point.
            if (error != std::errc() || rest != digits.data() + digits.size() || code == 0 || code > 0x10FFFF)
                return fail("bad character reference");
            appendUtf8(out, code);
        } else {
            return fail("unknown entity");
        }
        return true;
    }

    // The lead byte tells the sequence length and each later byte carries six bits. For 0xE9 the
    // two-byte branch gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9. The caller has already
    // limited code to 0x10FFFF, so four bytes are enough.
    static void appendUtf8(std::string& out, uint32_t code) {
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }

    static std::string trimmed(const std::string& text) {
        size_t begin = text.find_first_not_of(" \t\r\n");
        if (begin == std::string::npos) return "";
        size_t end = text.find_last_not_of(" \t\r\n");
        return text.substr(begin, end - begin + 1);
    }

    // The whole text, bar surrounding whitespace, must be the number.
    template <class Number>
    static bool parseWhole(const std::string& text, Number& number) {
        // from_chars does not skip leading whitespace, and the end check would reject trailing
        // whitespace. After trimming, " 42\n" gives 42 while "42px" is refused because rest stops
        // at the 'p'.
        std::string digits = trimmed(text);
        auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        return error == std::errc() && rest == digits.data() + digits.size() && !digits.empty();
    }

    // Expects the opening tag to be read already and consumes the rest of the element. out is
    // assigned only on success. The root has depth 0 and each container passes depth + 1, so
    // values at depth 64 are accepted and those at 65 refused.
    bool parseValue(const Tag& tag, Value& out, int depth) {
        if (depth > kMaxDepth) return fail("nesting too deep");
        // This also catches a stray closing tag that parseArray or parseDict passes on as if it
        // began a value.
        if (tag.closing) return fail("unexpected </" + tag.name + ">");
        const std::string& name = tag.name;
        if (name == "dict") return tag.selfClosing ? (out = Value(ValueMap()), true) : parseDict(out, depth);
        if (name == "array") return tag.selfClosing ? (out = Value(ValueVector()), true) : parseArray(out, depth);
        if (name == "true" || name == "false") {
            // <true></true> is accepted like <true/>. Its content is dropped, but it must be read
            // to move the cursor past the closing tag.
            if (!tag.selfClosing) {
                std::string ignored;
                if (!readText(name, ignored)) return false;
            }
            out = Value(name == "true");
            return true;
        }
        if (name != "string" && name != "integer" && name != "real" && name != "date" && name != "data")
            return fail("unknown element <" + name + ">");
        std::string text;
        // A self-closing element leaves text empty: <string/> becomes "", while <integer/> and
        // <real/> fail because no number can be parsed.
        if (!tag.selfClosing && !readText(name, text)) return false;
        if (name == "integer") {
            int64_t integer = 0;
            if (!parseWhole(text, integer)) return fail("bad integer");
            out = Value(integer);
        } else if (name == "real") {
            double real = 0.0;
            if (!parseWhole(text, real)) return fail("bad real");
            out = Value(real);
        } else if (name == "data") {
            std::string compact;
            // Line breaks and indentation are removed from data, but the remaining characters stay
            // encoded as in the file.
            for (char c : text)
                if (!isSpace(c)) compact.push_back(c);
            out = Value(std::move(compact));
        } else {
            out = Value(std::move(text));
        }
        return true;
    }

    bool parseDict(Value& out, int depth) {
        ValueMap map;
        for (;;) {
            skipMisc();
            Tag tag;
            if (!readTag(tag)) return fail("unterminated <dict>");
            // The closing tag is looked for only where a key may stand, so a dict that ends right
            // after a key fails in parseValue instead.
            if (tag.closing && tag.name == "dict") break;
            if (tag.name != "key" || tag.closing) return fail("expected <key> in <dict>");
            std::string key;
            // <key/> is accepted as the empty key.
            if (!tag.selfClosing && !readText("key", key)) return false;
            skipMisc();
            Tag valueTag;
            if (!readTag(valueTag)) return fail("key \"" + key + "\" has no value");
            Value value;
            if (!parseValue(valueTag, value, depth + 1)) return false;
            map.insert_or_assign(std::move(key), std::move(value));  // a repeated key keeps its last value
        }
        out = Value(std::move(map));
        return true;
    }

    bool parseArray(Value& out, int depth) {
        ValueVector items;
        for (;;) {
            skipMisc();
            Tag tag;
            if (!readTag(tag)) return fail("unterminated <array>");
            // Tested before parseValue, which refuses every closing tag.
            if (tag.closing && tag.name == "array") break;
            Value item;
            if (!parseValue(tag, item, depth + 1)) return false;
            items.push_back(std::move(item));
        }
        out = Value(std::move(items));
        return true;
    }

    // A view, not a copy: the caller's text must outlive the parser.
    std::string_view text_;
    size_t pos_ = 0;
    std::string error_;
};

}  // namespace

Value readPlist(std::string_view xml, std::string* error) {
    PlistParser parser(xml);
    Value root;
    if (!parser.parseDocument(root)) {
        if (error) *error = parser.error();
        // Returns a fresh null value, so nothing partly read reaches the caller.
        return Value();
    }
    // Cleared on success, so a string reused between calls does not keep an older reason.
    if (error) error->clear();
    return root;
}

}  // namespace eng
