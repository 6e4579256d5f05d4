#pragma once
// What the fuzz targets share: a quiet headless engine, and a scratch folder for the readers
// that take their input only as a file found through the search paths.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Once per process: no log echo, the search paths and the writable folder in a scratch folder.
void setUpOnce();
// Writes the input under that name in the scratch folder (the search root), returns the name.
std::string putFile(const std::string& name, const uint8_t* data, size_t size);
std::string scratchPath(const std::string& name);  // the full path of a scratch file
// After each input: what it left autoreleased goes, and so do its log lines.
void endOfInput();

}  // namespace fuzz
