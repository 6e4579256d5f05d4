// The stand-in's public surface: game code reaches it through "eng.h" alone, the umbrella covers
// every public header, and no public header leans on one in a detail/ folder. Inside the game, the
// framework leans on nothing above it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Two levels up from the fixture folder: a/tests/fixtures gives a/tests, then a. The macro must
// not end in a slash, because parent_path() would then use up one step on removing it.
// platformRoot is built from this value, so the two must stay in this order.
const fs::path sourceRoot = fs::path(TEST_FIXTURE_DIR).parent_path().parent_path();
const fs::path platformRoot = sourceRoot / "platform";

std::vector<std::string> quotedIncludes(const fs::path& file) {
    // Matches only quoted includes that start their line, so <...> includes and lines beginning
    // with // are skipped. A file that cannot be opened gives an empty list.
    static const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
    std::vector<std::string> names;
    std::ifstream in(file);
    std::smatch match;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, match, include)) names.push_back(match[1]);
    return names;
}

std::set<std::string> platformAreas() {
    // Read from the disk on each call, so a new folder under platform/ counts as an area without a
    // change here.
    std::set<std::string> areas;
    for (const auto& entry : fs::directory_iterator(platformRoot))
        if (entry.is_directory()) areas.insert(entry.path().filename().string());
    return areas;
}

// The headers eng.h brings in, itself included, as paths relative to platform/.
std::set<std::string> umbrellaClosure() {
    std::set<std::string> seen;
    std::vector<std::string> pending{"eng.h"};
    while (!pending.empty()) {
        const std::string header = pending.back();
        pending.pop_back();
        // A name is looked up from platform/ only, and one not found there, such as a header from
        // elsewhere, is dropped. Inserting into seen before following the includes makes headers
        // that include each other end the loop.
        if (!fs::exists(platformRoot / header) || !seen.insert(header).second) continue;
        for (const std::string& name : quotedIncludes(platformRoot / header)) pending.push_back(name);
    }
    return seen;
}

bool isSource(const fs::path& path) { return path.extension() == ".h" || path.extension() == ".cpp"; }

TEST(PublicSurface, GameCodeIncludesTheStandInOnlyThroughTheUmbrella) {
    const std::set<std::string> areas = platformAreas();
    std::vector<std::string> offenders;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot / "Classes")) {
        if (!entry.is_regular_file() || !isSource(entry.path())) continue;
        for (const std::string& name : quotedIncludes(entry.path())) {
            // "render/PixelMath.h" gives the area "render". A name without a slash, such as
            // "eng.h", is kept whole, and the slash test below lets it pass.
            const std::string area = name.substr(0, name.find('/'));
            if (name.find('/') != std::string::npos && areas.count(area))
                offenders.push_back(fs::relative(entry.path(), sourceRoot).string() + ": " + name);
        }
    }
    EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

TEST(PublicSurface, TheUmbrellaCoversEveryPublicHeaderAndNoDetail) {
    const std::set<std::string> closure = umbrellaClosure();
    std::vector<std::string> detailInside, leftOut;
    for (const std::string& header : closure)
        if (header.find("/detail/") != std::string::npos) detailInside.push_back(header);
    for (const auto& entry : fs::recursive_directory_iterator(platformRoot)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
        const std::string header = fs::relative(entry.path(), platformRoot).string();
        // The harness is for tests and the host.
        if (header.find("/detail/") != std::string::npos || header.rfind("harness/", 0) == 0) continue;
        if (!closure.count(header)) leftOut.push_back(header);
    }
    EXPECT_TRUE(detailInside.empty()) << ::testing::PrintToString(detailInside);
    EXPECT_TRUE(leftOut.empty()) << ::testing::PrintToString(leftOut);
}

// The framework is what every screen stands on: nothing in common/ includes from the folders of
// Classes/ above it (the shell, the kit, the stations).
TEST(PublicSurface, TheFrameworkIncludesNothingFromTheFoldersAboveIt) {
    const fs::path gameRoot = sourceRoot / "Classes";
    std::vector<std::string> offenders;
    for (const auto& entry : fs::recursive_directory_iterator(gameRoot / "common")) {
        if (!entry.is_regular_file() || !isSource(entry.path())) continue;
        for (const std::string& name : quotedIncludes(entry.path())) {
            const std::string folder = name.substr(0, name.find('/'));
            if (folder != name && folder != "common" && fs::is_directory(gameRoot / folder))
                offenders.push_back(fs::relative(entry.path(), sourceRoot).string() + ": " + name);
        }
    }
    EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

}  // namespace
