#pragma once
// The engine log and the Android log. Both go to stderr and to a capture that tests read.
#include <string>
#include <vector>

namespace eng {

enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

struct LogLine {
    LogPriority priority;
    std::string tag;  // "engine" for the engine log, the caller's tag for the Android log
    std::string text;
};

// printf-style engine log (tag "engine", priority Info).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same at priority Error: input refused or missing, or a step that failed, whatever neutral
// result the caller then gets.
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The Android log: priority and tag, as the NDK's __android_log_print.
void androidLog(LogPriority priority, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));

namespace LogCapture {
const std::vector<LogLine>& lines();
void clear();
bool contains(const std::string& text);  // any captured line holding the text
void setEcho(bool toStderr);             // stderr echo, on by default
}  // namespace LogCapture

}  // namespace eng
