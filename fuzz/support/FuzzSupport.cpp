/*
 * Gives the process one scratch folder and points the engine's file lookups at it, so a target can
 * write its input there and open it by bare name. The folder's path is the shared state: setUpOnce
 * fills it and scratchPath and putFile build on it, so setUpOnce must run first.
 */
#include "FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "eng.h"

namespace fuzz {

namespace {
std::string& scratchRoot() {
    static std::string root;
    return root;
}
}  // namespace

void setUpOnce() {
    if (!scratchRoot().empty()) return;
    eng::LogCapture::setEcho(false);
    char pattern[] = "/tmp/eng-fuzz-XXXXXX";
    const char* made = mkdtemp(pattern);
    scratchRoot() = std::string(made ? made : "/tmp") + "/";
    auto* files = eng::FileUtils::getInstance();
    files->setResourceRoot(scratchRoot());
    files->setSearchPaths({scratchRoot()});
    files->setWritablePath(scratchRoot());
    std::atexit([] { std::filesystem::remove_all(scratchRoot()); });
}

std::string scratchPath(const std::string& name) { return scratchRoot() + name; }

std::string putFile(const std::string& name, const uint8_t* data, size_t size) {
    // The stream is a temporary, closed at the end of this statement, so the file is written out
    // before its name is returned.
    std::ofstream(scratchPath(name), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return name;
}

void endOfInput() {
    eng::AutoreleasePool::drain();
    eng::LogCapture::clear();
}

}  // namespace fuzz
