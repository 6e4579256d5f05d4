/*
 * Checks the file helpers against a real folder on disk: making and emptying folders, splitting
 * and joining paths, creating and copying files, and finally the device information. Each file
 * test builds its own small tree under the harness's writable path, calls a helper, and then looks
 * at the disk through std::filesystem or a stream, so a helper's return value is not the only
 * evidence. Failures are expected as false results, not as exceptions.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameTest.h"
#include "common/DeviceInfo.h"
#include "common/FilePathUtil.h"
#include "common/FileUtility.h"

namespace fs = std::filesystem;

namespace {

class FileHelpers : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        root = eng::harness::writablePath();
    }
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the next line runs.
    static void write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
    fs::path root;
};

TEST_F(FileHelpers, CreateDirectoryLeavesTheUmaskAlone) {
    // umask can only be read by setting it, so the old mask is kept here and put back below. It
    // belongs to the whole process and would otherwise leak into later tests.
    const mode_t before = umask(027);
    const std::string folder = (root / "album").string();
    EXPECT_TRUE(FileUtility::createDirectory(folder.c_str()));
    EXPECT_TRUE(FileUtility::createDirectory(folder.c_str())) << "an existing folder counts as made";
    // Restores the old mask and returns the one in force, which must still be 027.
    EXPECT_EQ(umask(before), 027u);
    // 0777 without the bits of 027 is 0750.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms(0750));
    // Only the last folder of a path is made; a missing parent is a failure.
    const std::string orphan = (root / "missing" / "child").string();
    EXPECT_FALSE(FileUtility::createDirectory(orphan.c_str()));
    write(root / "plain", "x");
    EXPECT_FALSE(FileUtility::createDirectory((root / "plain").string().c_str())) << "a file is no folder";
}

TEST_F(FileHelpers, RemoveDirEmptiesTheTreeButNotWhatALinkPointsAt) {
    fs::create_directories(root / "tree" / "sub" / "deeper");
    fs::create_directories(root / "outside");
    write(root / "tree" / "a.png", "a");
    write(root / "tree" / "sub" / "deeper" / "b.png", "b");
    write(root / "outside" / "kept.png", "k");
    // A link to a folder outside the tree: following it would delete kept.png.
    fs::create_directory_symlink(root / "outside", root / "tree" / "link");

    EXPECT_TRUE(FileUtility::removeDir((root / "tree").string()));
    // The named folder itself stays; only its contents go.
    EXPECT_TRUE(fs::is_directory(root / "tree"));
    EXPECT_FALSE(fs::exists(root / "tree" / "a.png"));
    EXPECT_FALSE(fs::exists(root / "tree" / "sub"));
    EXPECT_TRUE(fs::is_symlink(root / "tree" / "link")) << "neither a folder nor a file: left alone";
    EXPECT_TRUE(fs::exists(root / "outside" / "kept.png"));

    // Given a plain file, removeDir deletes that file. A path that doesn't exist counts as
    // success, since nothing is left to remove.
    write(root / "single.png", "s");
    EXPECT_TRUE(FileUtility::removeDir((root / "single.png").string()));
    EXPECT_FALSE(fs::exists(root / "single.png"));
    EXPECT_TRUE(FileUtility::removeDir((root / "nothing").string()));
}

TEST_F(FileHelpers, PathPieces) {
    // The path is cut at its last slash, so "abc/def/g" gives "abc/def". Without a slash, or with
    // the only one at the front as in "/x", it comes back whole.
    const std::pair<std::string, std::string> directories[] = {{"a/b", "a/b"}, {"ab/c", "ab"},           {"abc", "abc"},
                                                               {"/x", "/x"},   {"abc/def/g", "abc/def"}, {"", ""}};
    for (const auto& [path, expected] : directories) EXPECT_EQ(FileUtility::getFileDirectory(path), expected) << path;
    EXPECT_EQ(FileUtility::getFilePath("a/", "b.png"), "a/b.png");
    EXPECT_EQ(FileUtility::getFilePath("a", "b.png"), "a/b.png");
    // 5000 characters, one added slash and the 5 of "b.png" make 5006.
    EXPECT_EQ(FileUtility::getFilePath(std::string(5000, 'd'), "b.png").size(), 5006u) << "no fixed buffer";
}

TEST_F(FileHelpers, PlainFiles) {
    const std::string file = (root / "made.txt").string();
    EXPECT_FALSE(FileUtility::isFileExist(""));
    EXPECT_FALSE(FileUtility::createFile(""));
    EXPECT_FALSE(FileUtility::isFileExist(file));
    EXPECT_TRUE(FileUtility::createFile(file));
    EXPECT_TRUE(FileUtility::isFileExist(file));
    EXPECT_TRUE(FileUtility::isFile(file.c_str()));
    EXPECT_FALSE(FileUtility::isDir(file.c_str()));
    EXPECT_TRUE(FileUtility::isDir(root.string().c_str()));
    // Like createDirectory, createFile doesn't make missing parent folders.
    EXPECT_FALSE(FileUtility::createFile((root / "missing" / "x.txt").string()));
}

TEST_F(FileHelpers, CopyFileCopiesBytesAndReportsMissingEnds) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // A copy that treats the data as a C string would stop after "pic".
    const std::string bytes("pic\0ture\xff", 9);
    write(root / "from.png", bytes);
    const std::string to = (root / "to.png").string();
    EXPECT_TRUE(FilePathUtil::copyFile((root / "from.png").string(), to));
    std::ifstream copied(to, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copied), {}), bytes);
    EXPECT_FALSE(FilePathUtil::copyFile((root / "absent.png").string(), to));
    EXPECT_FALSE(FilePathUtil::copyFile((root / "from.png").string(), (root / "missing" / "to.png").string()));
}

using DeviceInformation = GameTest;

TEST_F(DeviceInformation, WithoutALaunchActivityTheNamesAreFilledAndTheDiagonalIsZero) {
    const MachineInfo info = DeviceInfo::getMachineInfo();
    EXPECT_FALSE(info.machineName.empty());
    EXPECT_EQ(info.systemName, "Linux");
    EXPECT_EQ(info.diagonalInches, 0.0f);
    EXPECT_EQ(DeviceInfo::getDiagonal(), 0.0f);
}

}  // namespace
