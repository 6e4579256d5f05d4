/*
 * Checks how file names turn into full paths and how files and folders are read, written, listed,
 * renamed and removed on the real file system. A name is looked up through the search paths in
 * order and then in the resource root, while an absolute name skips that search. The fixture
 * points the one shared FileUtils at two scratch folders, one to read resources from and one to
 * write to. Since that object outlives each test, its root, search paths and writable path are set
 * before a test and put back after it.
 */
#include "storage/FileUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "TestFolder.h"

using eng::FileUtils;
using ::testing::ElementsAre;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        files->setResourceRoot(root.path());
        files->setSearchPaths({});
        files->setWritablePath(writable.path());
    }
    void TearDown() override {
        files->setResourceRoot(ENG_RESOURCE_DIR);
        files->setSearchPaths({});
        files->setWritablePath("");
    }

    // The instance is shared by the whole program, while the two folders belong to one test. They
    // are deleted with the fixture, which happens after TearDown has pointed the instance
    // elsewhere.
    FileUtils* files = FileUtils::getInstance();
    TestFolder root;
    TestFolder writable;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderThenTheRoot) {
    root.put("a/both.png");
    root.put("b/both.png");
    root.put("b/only-b.png");
    root.put("a/sub/deep.png");
    root.put("top.png");
    files->setSearchPaths({"a", "b/"});

    struct Case {
        const char* name;
        std::string expected;
    };
    // "both.png" lies in a/ and b/, and a/ wins because it is listed first. "a/both.png" matches
    // under neither search path, as there is no a/a/ or b/a/, so it is found from the root. A name
    // that is not found gives "".
    const Case cases[] = {
        {"both.png", root.path() + "a/both.png"},
        {"only-b.png", root.path() + "b/only-b.png"},
        {"top.png", root.path() + "top.png"},
        {"sub/deep.png", root.path() + "a/sub/deep.png"},
        {"a/both.png", root.path() + "a/both.png"},
        {"missing.png", ""},
        {"", ""},
        {"sub", ""},  // a folder is not a file
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files->fullPathForFilename(c.name), c.expected) << c.name;
        // The two calls must agree: a relative name exists exactly when its look-up gives a path.
        EXPECT_EQ(files->isFileExist(c.name), !c.expected.empty()) << c.name;
    }
}

TEST_F(FileUtilsTest, SearchPathsGetATrailingSlashAndNoDuplicates) {
    files->setSearchPaths({"stageart/", "stageart/hamburger", "android/"});
    // "android" becomes "android/" before it is compared, so it counts as already listed and the
    // list stays at three.
    files->addSearchPath("android");
    EXPECT_THAT(files->getSearchPaths(), ElementsAre("stageart/", "stageart/hamburger/", "android/"));

    root.put("stageart/hamburger/bun.png");
    root.put("android/bun.png");
    // There is no bun.png directly in stageart/, so the second path supplies it ahead of android/.
    EXPECT_EQ(files->fullPathForFilename("bun.png"), root.path() + "stageart/hamburger/bun.png");

    files->addSearchPath("android/", true);  // already there: the order stays
    EXPECT_EQ(files->fullPathForFilename("bun.png"), root.path() + "stageart/hamburger/bun.png");
    files->addSearchPath("front", true);
    EXPECT_EQ(files->getSearchPaths().front(), "front/");
}

TEST_F(FileUtilsTest, AnAbsoluteSearchPathIsUsedAsItIs) {
    // Both folders hold a pic.png, so the result shows that the absolute search path was not
    // joined to the root and was tried before it.
    TestFolder elsewhere;
    std::string picture = elsewhere.put("pic.png");
    root.put("pic.png");
    files->setSearchPaths({elsewhere.path()});
    EXPECT_EQ(files->fullPathForFilename("pic.png"), picture);
}

TEST_F(FileUtilsTest, AbsoluteNamesAreTakenAsTheyAre) {
    std::string existing = root.put("x.png");
    std::string missing = root.path() + "nothing.png";
    EXPECT_EQ(files->fullPathForFilename(existing), existing);
    // An absolute name comes back unchanged even when no such file exists. A non-empty path is
    // therefore no proof of a file; isFileExist has to be asked.
    EXPECT_EQ(files->fullPathForFilename(missing), missing);
    EXPECT_TRUE(files->isFileExist(existing));
    EXPECT_FALSE(files->isFileExist(missing));
}

TEST_F(FileUtilsTest, ChangingTheRootMovesTheLookUp) {
    TestFolder other;
    other.put("stageart/a.png");
    files->setSearchPaths({"stageart"});
    // This miss must not stick: after the root changes, the same name has to be looked up afresh
    // and found.
    EXPECT_FALSE(files->isFileExist("a.png"));
    files->setResourceRoot(other.path().substr(0, other.path().size() - 1));  // without the slash
    EXPECT_EQ(files->getResourceRoot(), other.path());
    EXPECT_EQ(files->fullPathForFilename("a.png"), other.path() + "stageart/a.png");
}

TEST_F(FileUtilsTest, DirectoriesAreFoundThroughTheSearchPathsToo) {
    root.put("stageart/sound/click.mp3");
    files->setSearchPaths({"stageart"});
    // "sound" is found through the search path stageart/, "stageart" itself from the root, and the
    // last one as an absolute path. A file such as click.mp3 does not count as a directory.
    EXPECT_TRUE(files->isDirectoryExist("sound"));
    EXPECT_TRUE(files->isDirectoryExist("stageart"));
    EXPECT_TRUE(files->isDirectoryExist(root.path()));
    EXPECT_FALSE(files->isDirectoryExist("sound/click.mp3"));
    EXPECT_FALSE(files->isDirectoryExist("music"));
    EXPECT_THAT(files->listFiles("sound"), ElementsAre("click.mp3"));
    EXPECT_TRUE(files->listFiles("music").empty());
}

TEST_F(FileUtilsTest, ReadsWhatItWrites) {
    // The length is given because the text holds a zero byte: 4 letters, the zero and 11 more
    // characters make 16. Without it the string would end after "line".
    const std::string text("line\0with a zero", 16);
    std::string path = files->getWritablePath() + "note.bin";
    ASSERT_TRUE(files->writeStringToFile(text, path));
    EXPECT_EQ(files->getStringFromFile(path), text);

    std::vector<unsigned char> bytes{0, 255, 1, 2};
    // These 4 bytes replace the 16 written before, so any tail left from the old contents would
    // make the comparison fail.
    ASSERT_TRUE(files->writeDataToFile(bytes, path));  // overwrites
    EXPECT_EQ(files->getDataFromFile(path), bytes);

    root.put("stageart/readme.txt", "from the pack");
    files->setSearchPaths({"stageart"});
    EXPECT_EQ(files->getStringFromFile("readme.txt"), "from the pack");
}

TEST_F(FileUtilsTest, MissingFilesReadAsEmptyAndBadWritesFail) {
    EXPECT_EQ(files->getStringFromFile("nothing.txt"), "");
    EXPECT_TRUE(files->getDataFromFile("nothing.txt").empty());
    // Writing does not create missing parent folders; createDirectory has to be called first.
    EXPECT_FALSE(files->writeStringToFile("x", writable.path() + "no/such/folder/file.txt"));
    EXPECT_FALSE(files->writeStringToFile("x", ""));
    EXPECT_FALSE(files->removeFile(writable.path() + "nothing.txt"));
    EXPECT_FALSE(files->removeFile(writable.path()));  // a folder is not removed as a file
}

TEST_F(FileUtilsTest, RemovesFilesAndMakesNestedFolders) {
    std::string folder = writable.path() + "icons/cache/";
    ASSERT_TRUE(files->createDirectory(folder));
    EXPECT_TRUE(files->createDirectory(folder));  // already there
    ASSERT_TRUE(files->writeStringToFile("b", folder + "b.png"));
    ASSERT_TRUE(files->writeStringToFile("a", folder + "a.png"));
    // The files were written b first and are listed a first, so the listing is ordered by name.
    EXPECT_THAT(files->listFiles(folder), ElementsAre("a.png", "b.png"));
    EXPECT_TRUE(files->removeFile(folder + "a.png"));
    EXPECT_FALSE(files->isFileExist(folder + "a.png"));
    EXPECT_THAT(files->listFiles(folder), ElementsAre("b.png"));
}

TEST_F(FileUtilsTest, SettingTheWritablePathMakesTheFolder) {
    std::string wanted = writable.path() + "saves/deeper";
    // The path has no closing slash and neither saves/ nor deeper/ exists yet. The setter adds the
    // slash and creates both levels.
    files->setWritablePath(wanted);
    EXPECT_EQ(files->getWritablePath(), wanted + "/");
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
}

TEST_F(FileUtilsTest, TheDefaultWritablePathIsAFreshTemporaryFolder) {
    // An empty path stands for a temporary folder. It stays the same from call to call until the
    // path is set again, and setting "" a second time gives a different, empty one.
    files->setWritablePath("");
    std::string first = files->getWritablePath();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back(), '/');
    EXPECT_EQ(files->getWritablePath(), first);  // stable once made
    EXPECT_TRUE(std::filesystem::is_directory(first));
    EXPECT_TRUE(std::filesystem::is_empty(first));
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // path begins with the system's temporary folder.
    EXPECT_EQ(first.rfind(std::filesystem::temp_directory_path().string(), 0), 0u) << first;
    EXPECT_TRUE(files->writeStringToFile("x", first + "probe"));

    files->setWritablePath("");
    std::string second = files->getWritablePath();
    EXPECT_NE(second, first);
    EXPECT_TRUE(std::filesystem::is_empty(second));
}

}  // namespace

TEST_F(FileUtilsTest, RenameWithinAFolderReplacesTheTargetAndRefusesNamesThatLeaveIt) {
    writable.put("new.tmp", "whole");
    writable.put("icon.png", "old");
    EXPECT_TRUE(files->renameFile(writable.path(), "new.tmp", "icon.png"));
    EXPECT_EQ(files->getStringFromFile(writable.path() + "icon.png"), "whole");
    EXPECT_FALSE(files->isFileExist(writable.path() + "new.tmp"));

    writable.put("a.tmp", "a");
    // Both names must be plain names inside the folder, so a target that is empty, climbs out or
    // goes into a subfolder is refused. The listing at the end shows that a.tmp was left in place
    // by the refusals.
    for (const char* bad : {"../a.png", "", "..", "sub/a.png"})
        EXPECT_FALSE(files->renameFile(writable.path(), "a.tmp", bad)) << bad;
    EXPECT_FALSE(files->renameFile(writable.path(), "missing.tmp", "b.png"));
    EXPECT_THAT(files->listFiles(writable.path()), ElementsAre("a.tmp", "icon.png"));
}
