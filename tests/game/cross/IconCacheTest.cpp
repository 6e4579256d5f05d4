// The icon cache on disk: which server paths may name a file, whole files only, a broken file
// fetched again, and a cache that survives a restart.
#include <cstdlib>
#include <filesystem>

#include "CrossFixture.h"

namespace cross_test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(folder)) names.push_back(item.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The writable folder one level inside a folder of the test's own, so the parent can be watched.
class IconCacheTest : public CrossTest {
protected:
    void SetUp() override {
        CrossTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "cross-cache-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        parent = pattern + "/";
        useWritable();
    }
    void TearDown() override {
        CrossTest::TearDown();
        eng::FileUtils::getInstance()->setWritablePath("");
        std::error_code error;
        fs::remove_all(parent, error);
    }
    void useWritable() {
        eng::FileUtils::getInstance()->setWritablePath(parent + "w/");
        eng::UserDefault::getInstance()->reload();
    }
    void fetch(const std::string& path) {
        IconCrossManager::getInstance()->createIcon(path);
        ASSERT_TRUE(settle()) << path;
    }

    std::string parent;
};

TEST_F(IconCacheTest, OnlyAPlainPictureNameOfTheServerPathIsWrittenAndOnlyInsideTheFolder) {
    for (const char* path :
         {"/pictures/icons/icon7.png", "/pictures/x.png", "/pictures/icon8.jpg", "/pictures/up/dot.png"})
        serve(path, picture(16, 16));
    struct Case {
        std::string path;
        std::string file;  // "" when nothing may be fetched or written
    };
    const Case cases[] = {
        {"/icons/icon7.png", "icon7.png"},
        {"icon8.jpg", "icon8.jpg"},  // joined with exactly one "/"
        {"x.png?y", "x.png"},        // the query is sent; the name is the path's before it
        {"../x.png", ""},
        {"..", ""},
        {"a/..", ""},
        {"up/../dot.png", ""},
        {"fileImage.png", ""},
        {"Hamburger.png", ""},
        {"pattern_debug.png", ""},
        {"UserDefault.json", ""},
        {".hidden.png", ""},
        {"x.gif", ""},
        {std::string(296, 'n').append(".png"), ""},
        {"/icons/", ""},
        {"", ""},
        {"//evil.example/x.png", ""},
        {"http://evil.example/x.png", ""},
        {"a@evil.example/x.png", ""},
        {"a\\x.png", ""},
        {"a x.png", ""},
        {"a\nx.png", ""},
    };
    const std::vector<std::string> parentBefore = namesIn(parent);
    size_t requests = 0;
    for (const Case& c : cases) {
        fetch(c.path);
        if (!c.file.empty()) {
            EXPECT_TRUE(cached(c.file)) << c.path;
            ++requests;
        }
        EXPECT_EQ(server.received().size(), requests) << c.path;  // a refused path sends nothing
    }
    EXPECT_EQ(server.received().at(1).target, "/pictures/icon8.jpg");
    EXPECT_EQ(server.received().at(2).target, "/pictures/x.png?y");
    EXPECT_EQ(namesIn(parent + "w/"), (std::vector<std::string>{"icon7.png", "icon8.jpg", "x.png"}));
    EXPECT_EQ(namesIn(parent), parentBefore);
    EXPECT_TRUE(h::logged("names no cache file"));
    EXPECT_TRUE(h::logged("refused"));
}

TEST_F(IconCacheTest, AConnectionDroppedMidBodyLeavesNoFile) {
    const std::string whole = picture(64, 64);
    server.route("/pictures/drop.png", [whole](const LoopbackServer::Request&) {
        LoopbackServer::Reply reply{200, whole};
        reply.dropAfterBytes = static_cast<long>(whole.size() / 2);
        return reply;
    });
    fetch("/drop.png");
    EXPECT_EQ(server.received().size(), 1u);
    EXPECT_TRUE(namesIn(parent + "w/").empty());
}

TEST_F(IconCacheTest, ATruncatedFileOfAnEarlierRunIsReplaced) {
    const std::string whole = picture(30, 20);
    serve("/pictures/icon7.png", whole);
    putInCache("icon7.png", whole.substr(0, whole.size() / 2));
    fetch("/icon7.png");
    EXPECT_EQ(server.received().size(), 1u);
    eng::Image image;
    ASSERT_TRUE(image.initWithImageFile(cacheFile("icon7.png")));
    EXPECT_EQ(image.getWidth(), 30);
    EXPECT_TRUE(h::logged("does not load, removed"));
}

TEST_F(IconCacheTest, TheCacheSurvivesARestart) {
    serve("/pictures/a/b/icon7.png", picture(16, 16));
    fetch("/a/b/icon7.png");
    h::tearDown();
    launch(frame());
    useWritable();
    pointAtServer();
    fetch("/other/icon7.png");  // a second path ending in the same name uses the same file
    fetch("/a/b/icon7.png");
    EXPECT_EQ(server.received().size(), 1u);
    EXPECT_TRUE(h::logged("本地图片" + cacheFile("icon7.png")));
}

}  // namespace
}  // namespace cross_test
