// The client's constants and small operations: the splitter, the endpoint URLs, the orientation
// test and the "IsCanShowAd" flag.
#include <gmock/gmock.h>

#include "CrossFixture.h"
#include "RowName.h"

namespace cross_test {
namespace {

using ::testing::ElementsAreArray;

TEST(SplitStringTest, PiecesBetweenSeparatorsWithoutATrailingEmptyOne) {
    struct Case {
        std::string source, separator;
        std::vector<std::string> pieces;
    };
    // Only a trailing empty piece is dropped. In "a/b//c/" the double separator gives an empty
    // piece between b and c, and a leading separator gives an empty first piece, so code that
    // wants the file name must take the last piece and not a fixed index.
    const Case cases[] = {
        {"a/b//c/", "/", {"a", "b", "", "c"}},
        {"/icons/x.png", "/", {"", "icons", "x.png"}},
        {"x.png", "/", {"x.png"}},
        {"", "/", {}},
        {"a::b::", "::", {"a", "b"}},
        {"a/b", "", {"a/b"}},  // an empty separator would never end: the whole source
    };
    for (const Case& c : cases) {
        std::vector<std::string> pieces = {"kept"};  // appended to, never cleared
        HttpConst::SplitString(c.source, pieces, c.separator);
        // The expected list starts with the same "kept", so clearing the output or putting pieces
        // in front of it fails the comparison.
        std::vector<std::string> expected = {"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_THAT(pieces, ElementsAreArray(expected)) << c.source;
    }
}

TEST(HttpConstUrlTest, TheFourEndpointsOnTheApiBase) {
    const std::string& base = HttpConst::urlHead;
    // All four endpoints share this query; the pairs are joined by a double "&&", and the text
    // must match exactly.
    const std::string query = "?studioName=TWB&&platform=32&&bundleId=com.tallowbrook.sugarloom2";
    EXPECT_EQ(HttpConst::getOneIconUrl(), base + "/project/getNewOneIcon" + query);
    EXPECT_EQ(HttpConst::getAllIconUrl(), base + "/project/getNewListAllIcon" + query);
    EXPECT_EQ(HttpConst::getListIconUrl(), base + "/project/getNewListIcon" + query);
    EXPECT_EQ(HttpConst::getFullImgUrl(), base + "/project/getNewFullImg" + query);
    EXPECT_EQ(HttpConst::getPlatform(), 32);
    EXPECT_EQ(HttpConst::getBundleId(), HttpConst::bundleIn_ANDROID);
}

TEST(HttpConstUrlTest, TheServersAreAnHttpsOriginWithAPortAndOneHttpOrigin) {
    const std::string& api = HttpConst::urlHead;
    EXPECT_EQ(api.rfind("https://", 0), 0u) << api;
    EXPECT_NE(api.find(':', 8), std::string::npos) << api;
    EXPECT_EQ(api.find('/', 8), std::string::npos) << api;
    const std::string& pictures = HttpConst::fernUrlHead;
    EXPECT_EQ(pictures.rfind("http://", 0), 0u) << pictures;
    EXPECT_EQ(pictures.find('/', 7), std::string::npos) << pictures;
    EXPECT_EQ(HttpConst::fernImgHead, pictures);
}

struct OrientationCase {
    const char* name;
    eng::Size frame;
    int direct;
};
// The square row pins the boundary: equal sides count as landscape.
const OrientationCase kOrientations[] = {
    {"Landscape", {960, 640}, 1},
    {"Square", {640, 640}, 1},
    {"Portrait", {640, 960}, -1},
};

// Built on GameTest and not CrossTest, since the orientation depends on the frame alone and needs
// no server.
class HttpConstOrientationTest : public GameTest, public ::testing::WithParamInterface<OrientationCase> {
protected:
    eng::Size frame() const override { return GetParam().frame; }
};

TEST_P(HttpConstOrientationTest, LandscapeAndSquareAreOnePortraitIsMinusOne) {
    EXPECT_EQ(HttpConst::getIsDirect(), GetParam().direct);
}

INSTANTIATE_TEST_SUITE_P(Frames, HttpConstOrientationTest, ::testing::ValuesIn(kOrientations), RowName());

using HttpConstFlagTest = GameTest;

TEST_F(HttpConstFlagTest, IsCanShowAdIsTrueUntilWrittenAndWrittenAtOnce) {
    // Nothing has been stored yet, so this reads the default. If the write below stayed in memory,
    // the reload would bring this true back and the last check would fail.
    EXPECT_TRUE(HttpConst::getIsCanShowAd());
    HttpConst::setIsCanShowAd(false);
    eng::UserDefault::getInstance()->reload();  // what the file holds, not the memory
    EXPECT_FALSE(HttpConst::getIsCanShowAd());
}

}  // namespace
}  // namespace cross_test
