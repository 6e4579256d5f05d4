/*
 * Formats printf-style messages into one in-memory list, echoing each to stderr while that is on.
 * The variadic functions differ in priority and tag and hand their arguments to one helper that
 * stores the line; LogCapture reads and empties the same list.
 */
#include "core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace eng {
namespace {
std::mutex g_mutex;  // the Android log may be written from Java threads
std::vector<LogLine> g_lines;
bool g_echo = true;

void append(LogPriority priority, const char* tag, const char* format, va_list args) {
    // Longer text is cut to 2047 bytes plus the terminator. It is formatted once and the buffer
    // reused, because vsnprintf uses up args.
    char buffer[2048];
    vsnprintf(buffer, sizeof buffer, format, args);
    std::lock_guard<std::mutex> lock(g_mutex);
    g_lines.push_back({priority, tag, buffer});
    if (g_echo) std::fprintf(stderr, "[%s] %s\n", tag, buffer);
}
}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    append(LogPriority::Info, "engine", format, args);
    va_end(args);
}

void logError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    append(LogPriority::Error, "engine", format, args);
    va_end(args);
}

void androidLog(LogPriority priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    append(priority, tag, format, args);
    va_end(args);
}

namespace LogCapture {
const std::vector<LogLine>& lines() { return g_lines; }
void clear() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_lines.clear();
}
// Case-sensitive; searches the text but not the tag. An empty string matches once any line is
// captured.
bool contains(const std::string& text) {
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const auto& line : g_lines)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}
void setEcho(bool toStderr) { g_echo = toStderr; }
}  // namespace LogCapture

}  // namespace eng
