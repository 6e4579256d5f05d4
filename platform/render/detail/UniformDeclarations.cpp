#include "render/detail/UniformDeclarations.h"

#include <string_view>

namespace eng::gl {

namespace {

bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool isPrecision(std::string_view word) { return word == "lowp" || word == "mediump" || word == "highp"; }

// Reads forward through one text; each read takes the longest run it can and may take none.
struct Reader {
    std::string_view text;
    size_t at;

    size_t spaces() {
        size_t start = at;
        while (at < text.size() && isSpace(text[at])) ++at;
        return at - start;
    }
    std::string_view word() {
        size_t start = at;
        while (at < text.size() && isWordChar(text[at])) ++at;
        return text.substr(start, at - start);
    }
};

}  // namespace

void collectUniformDeclarations(const std::string& source, std::map<std::string, std::string>& uniforms) {
    constexpr std::string_view keyword = "uniform";
    const std::string_view text = source;
    size_t from = 0;
    while ((from = text.find(keyword, from)) != std::string_view::npos) {
        const size_t start = from++;
        Reader reader{text, start + keyword.size()};
        // "myuniform" and "uniforms" are other words.
        if ((start > 0 && isWordChar(text[start - 1])) || reader.spaces() == 0) continue;
        std::string_view type = reader.word();
        std::string_view name = reader.spaces() > 0 ? reader.word() : std::string_view();
        if (type.empty() || name.empty()) continue;
        size_t end = reader.at;
        // After a precision word come the type and the name; with only two words, they are those.
        if (isPrecision(type) && reader.spaces() > 0) {
            std::string_view third = reader.word();
            if (!third.empty()) type = name, name = third, end = reader.at;
        }
        uniforms[std::string(name)] = std::string(type);
        from = end;
    }
}

}  // namespace eng::gl
