// The reply decoders on good, wrong and hostile bodies: a wrong type reads as its neutral value,
// nothing trips, nothing reads outside the document.
#include "CrossFixture.h"
#include "cross/CrossJson.h"

namespace cross_test {
namespace {

// entryJson derives the name and bundle from the id, so 7 gives "game7" and "com.example.g7",
// which the field checks below rely on.
const std::string kEntry = entryJson(7, "/icons/icon7.png", "https://store.example/g7", "fun");
const std::string kImg =
    "{\"id\":3,\"storeurl\":\"https://store.example/p\",\"platform\":32,\"studio\":\"TWB\",\"bundleId\":\"b\","
    "\"netcross\":1,\"hfilePath\":\"full/h.png\",\"vfilePath\":\"full/v.png\"}";

// nested(3) gives "[[[]]]". The brackets balance, so depth is the only unusual thing about the
// body.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(CrossJsonTest, ListDecoderTable) {
    struct Case {
        const char* what;
        std::string body;
        size_t entries;
    };
    // A missing "ret" counts as success, but a present one must be the integer 0; 2147483648 is
    // one more than a signed 32-bit integer holds. Elements that are not objects are skipped
    // without losing the good one after them. In the last case the padding alone is 1 << 20 =
    // 1048576 characters, so an otherwise valid body is refused for its size.
    const Case cases[] = {
        {"valid list", listJson({kEntry, entryJson(8, "/b.png", "market://details?id=x")}), 2},
        {"no ret", "{\"data\":[" + kEntry + "]}", 1},
        {"ret 1", "{\"ret\":1,\"data\":[" + kEntry + "]}", 0},
        {"ret as a string", "{\"ret\":\"0\",\"data\":[" + kEntry + "]}", 0},
        {"ret past 2^31", "{\"ret\":2147483648,\"data\":[" + kEntry + "]}", 0},
        {"data {}", "{\"ret\":0,\"data\":{}}", 0},
        {"data []", "{\"ret\":0,\"data\":[]}", 0},
        {"data a string", "{\"ret\":0,\"data\":\"x\"}", 0},
        {"data a number", "{\"ret\":0,\"data\":5}", 0},
        {"an element not an object", "{\"ret\":0,\"data\":[1,\"x\",null,[]," + kEntry + "]}", 1},
        {"a top-level array", "[" + kEntry + "]", 0},
        {"100,000 nested arrays", "{\"ret\":0,\"data\":" + nested(100000) + "}", 0},
        {"100,000 nested arrays at the top", nested(100000), 0},
        {"an empty body", "", 0},
        {"not JSON", "<html>busy</html>", 0},
        {"over 1 MiB", "{\"ret\":0,\"data\":[" + kEntry + "],\"pad\":\"" + std::string(1 << 20, 'x') + "\"}", 0},
    };
    for (const Case& c : cases) {
        std::vector<IconData> icons = HttpConst::dealListData(c.body);
        EXPECT_EQ(icons.size(), c.entries) << c.what;
    }
    std::vector<IconData> icons = HttpConst::dealListData(listJson({kEntry}));
    // An assertion that ends the test, because the checks below index the first element.
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].id, 7);
    EXPECT_EQ(icons[0].appname, "game7");
    EXPECT_EQ(icons[0].appinfo, "fun");
    EXPECT_EQ(icons[0].storeurl, "https://store.example/g7");
    EXPECT_EQ(icons[0].moregameicon, "/icons/icon7.png");
    EXPECT_EQ(icons[0].platform, 32);
    EXPECT_EQ(icons[0].studio, "TWB");
    EXPECT_EQ(icons[0].bundleId, "com.example.g7");
}

TEST(CrossJsonTest, WronglyTypedMembersReadAsTheirNeutralValuesWithALogLine) {
    // Clearing the log first means the messages checked at the end can only come from this decode.
    eng::LogCapture::clear();
    // A wrongly typed member costs only itself: the entry stays in the list and its well-typed
    // members keep their values. The quoted "7" must read as 0, not be converted to 7.
    const std::string body =
        "{\"ret\":0,\"data\":[{\"id\":\"7\",\"appname\":12,\"storeurl\":null,\"appinfo\":\"ok\","
        "\"platform\":4294967296,\"moregameicon\":\"/i.png\"}]}";
    std::vector<IconData> icons = HttpConst::dealListData(body);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].id, 0);
    EXPECT_EQ(icons[0].appname, "");
    EXPECT_EQ(icons[0].storeurl, "");
    EXPECT_EQ(icons[0].platform, 0);  // past 32 bits
    EXPECT_EQ(icons[0].appinfo, "ok");
    EXPECT_EQ(icons[0].moregameicon, "/i.png");
    EXPECT_TRUE(eng::LogCapture::contains("\"id\" is not a 32-bit integer"));
    EXPECT_TRUE(eng::LogCapture::contains("\"storeurl\" is not a string"));
}

TEST(CrossJsonTest, PictureAndOneIconRecords) {
    // Here "data" is a single object, where the list decoder expects an array.
    ImgData record = HttpConst::dealImgData("{\"ret\":0,\"data\":" + kImg + "}");
    EXPECT_EQ(record.id, 3);
    EXPECT_EQ(record.storeurl, "https://store.example/p");
    EXPECT_EQ(record.platform, 32);
    EXPECT_EQ(record.studio, "TWB");
    EXPECT_EQ(record.bundleId, "b");
    EXPECT_EQ(record.netcross, 1);
    EXPECT_EQ(record.hfilePath, "full/h.png");
    EXPECT_EQ(record.vfilePath, "full/v.png");

    // The literals are wrapped in std::string because a braced list in a range-for needs elements
    // of one type, and the first is already a string.
    for (const std::string& empty : {"{\"ret\":1,\"data\":" + kImg + "}", std::string("{\"ret\":0,\"data\":[]}"),
                                     std::string("{\"ret\":0,\"data\":\"x\"}"), std::string("[]"), std::string("")}) {
        ImgData none = HttpConst::dealImgData(empty);
        EXPECT_EQ(none.id, 0) << empty;
        EXPECT_EQ(none.hfilePath, "") << empty;
        EXPECT_EQ(none.storeurl, "") << empty;
    }
    // The one-icon decoder follows the same rule for "ret": absent is success, while 3 gives an
    // empty record although the entry itself is valid.
    IconData one = HttpConst::dealOneIconData("{\"data\":" + kEntry + "}");
    EXPECT_EQ(one.id, 7);
    EXPECT_EQ(HttpConst::dealOneIconData("{\"ret\":3,\"data\":" + kEntry + "}").id, 0);
}

TEST(CrossJsonTest, ReplyStatusCountsAMissingRetAsSuccessAndAWrongOneAsFailure) {
    // A status of 0 does not prove that the body was usable: an empty body, plain text and a
    // top-level array also give 0. BAD_STATUS is kept for a "ret" that is present but is not an
    // integer.
    const std::pair<std::string, int> cases[] = {
        {"{\"ret\":0}", 0},
        {"{\"ret\":2}", 2},
        {"{}", 0},
        {"", 0},
        {"not json", 0},
        {"[1]", 0},
        {"{\"ret\":1.5}", cross_json::BAD_STATUS},
        {"{\"ret\":\"0\"}", cross_json::BAD_STATUS},
    };
    for (const auto& [body, status] : cases)
        EXPECT_EQ(cross_json::replyStatus(body.data(), body.size()), status) << body;
    // A null pointer with length 0 is accepted as an empty reply.
    EXPECT_EQ(cross_json::replyStatus(nullptr, 0), 0);
}

}  // namespace
}  // namespace cross_test
