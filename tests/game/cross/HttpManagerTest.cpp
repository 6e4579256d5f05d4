// The transport against the loopback server: which callback runs for which answer, pictures with
// and without a cache file, the limits, the read time-out, and answers that outlive their asker.
#include <memory>
#include <optional>

#include "CrossFixture.h"
#include "cross/CrossPictureFile.h"

namespace cross_test {
namespace {

// Both callbacks capture this through a shared_ptr by value, so an answer that arrives after the
// helper has returned still writes to a live object. Success and failure are counted apart, so a
// request that ends with neither callback shows as 0 and 0.
struct Seen {
    int successes = 0, failures = 0;
    std::string body;
    eng::Size textureSize;
};

class HttpManagerTest : public CrossTest {
protected:
    // Returns as soon as the request is handed over. The counts mean something only after
    // settle(), so the tests wait before they read them.
    std::shared_ptr<Seen> getJson(const std::string& path, const std::string& tag = "json") {
        auto seen = std::make_shared<Seen>();
        HttpManager::getInstance()->sendGetRequest(
            server.url(path), tag,
            [seen](const std::string& body) {
                ++seen->successes;
                seen->body = body;
            },
            [seen] { ++seen->failures; });
        return seen;
    }
    std::shared_ptr<Seen> getImage(const std::string& path, const std::string& savePath,
                                   const std::string& tag = "img") {
        auto seen = std::make_shared<Seen>();
        HttpManager::getInstance()->sendGetImage(
            server.url(path), tag,
            [seen](eng::Texture2D* texture) {
                ++seen->successes;
                // The size is copied out inside the callback and the pointer is not kept, so the
                // checks never depend on how long the texture lives.
                seen->textureSize = texture->getContentSize();
            },
            [seen] { ++seen->failures; }, savePath);
        return seen;
    }
};

TEST_F(HttpManagerTest, EndpointAnswersTable) {
    serve("/ok", "{\"ret\":0,\"data\":[]}");
    serve("/ret2", "{\"ret\":2}");
    serve("/empty", "");
    serve("/retText", "{\"ret\":\"0\"}");
    // The body is well-formed JSON with ret 0, and its 18 bytes of wrapping plus 1,048,576 of
    // padding make 1,048,594 bytes. Only its size can turn it into a failure.
    serve("/big", "{\"ret\":0,\"pad\":\"" + std::string(1 << 20, 'x') + "\"}");
    serve("/broken", "{}", 500);
    struct Case {
        std::string path, tag;
        int successes, failures;
    };
    // An empty body counts as a success, while ret must be the number 0: both 2 and the text "0"
    // fail. The last two rows fetch the good path under a tag other than "json", and then neither
    // callback runs.
    const Case cases[] = {
        {"/ok", "json", 1, 0},      {"/ret2", "json", 0, 1}, {"/empty", "json", 1, 0},
        {"/retText", "json", 0, 1}, {"/big", "json", 0, 1},  {"/broken", "json", 0, 1},
        {"/nowhere", "json", 0, 1}, {"/ok", "img", 0, 0},    {"/ok", "", 0, 0},
    };
    for (const Case& c : cases) {
        auto seen = getJson(c.path, c.tag);
        ASSERT_TRUE(settle()) << c.path;
        EXPECT_EQ(seen->successes, c.successes) << c.path << " " << c.tag;
        EXPECT_EQ(seen->failures, c.failures) << c.path << " " << c.tag;
        if (c.path == "/ok" && c.tag == "json") {
            EXPECT_EQ(seen->body, "{\"ret\":0,\"data\":[]}");
        }
    }
}

TEST_F(HttpManagerTest, AClosedPortAndANonHttpAddressFail) {
    // The three requests share one counter, so the expected 3 stands for one failure from each.
    auto seen = std::make_shared<Seen>();
    auto fail = [seen] { ++seen->failures; };
    HttpManager* http = HttpManager::getInstance();
    http->sendGetRequest("http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/x", "json", nullptr,
                         fail);
    http->sendGetRequest("file:///etc/passwd", "json", nullptr, fail);
    http->sendGetImage("ftp://127.0.0.1/x.png", "img", nullptr, fail, cacheFile("x.png"));
    ASSERT_TRUE(settle());
    h::frames(1);  // the refused addresses fail at the next frame, as an answer would
    EXPECT_EQ(seen->failures, 3);
    EXPECT_TRUE(h::logged("not an http or https address"));
    EXPECT_TRUE(h::filesWritten().empty());
}

TEST_F(HttpManagerTest, PicturesTable) {
    serve("/p/a.png", picture(20, 10));
    serve("/p/j.jpg", picture(12, 8, {200, 30, 30, 255}, true));
    // The PNG signature and header take 33 bytes, so a cut at 60 leaves the stated size readable
    // and the pixel data incomplete. That makes it an undecodable picture rather than one over a
    // limit.
    serve("/p/cut.png", picture(40, 40).substr(0, 60));
    serve("/p/huge.png", pictureClaiming(5000, 5000));
    // Only the width is large here, so the row shows that one long side is enough to fail, however
    // small the area.
    serve("/p/wide.png", pictureClaiming(4097, 10));
    serve("/p/heavy.png", std::string(cross_picture::MAX_BYTES + 1, 'x'));
    serve("/p/text.png", "not a picture");
    struct Case {
        std::string path, save, tag;
        int successes, failures;
        bool written;
    };
    const Case cases[] = {
        {"/p/a.png", "a.png", "img", 1, 0, true},
        {"/p/a.png", "", "img", 1, 0, false},  // no save path: the texture only
        {"/p/j.jpg", "j.jpg", "img", 1, 0, true},
        {"/p/a.png", "wrongtag.png", "json", 0, 0, false},
        {"/p/cut.png", "cut.png", "img", 0, 0, false},  // undecodable: neither callback, nothing kept
        {"/p/text.png", "text.png", "img", 0, 0, false},
        {"/p/huge.png", "huge.png", "img", 0, 1, false},  // over the side limit: a failure
        {"/p/wide.png", "wide.png", "img", 0, 1, false},
        {"/p/heavy.png", "heavy.png", "img", 0, 1, false},  // over 8 MiB: a failure
        {"/p/none.png", "none.png", "img", 0, 1, false},
    };
    // Each request settles before the next begins, so a callback or a file can be put down to its
    // own row.
    for (const Case& c : cases) {
        auto seen = getImage(c.path, c.save.empty() ? "" : cacheFile(c.save), c.tag);
        ASSERT_TRUE(settle()) << c.path;
        EXPECT_EQ(seen->successes, c.successes) << c.path << " " << c.tag;
        EXPECT_EQ(seen->failures, c.failures) << c.path << " " << c.tag;
        if (!c.save.empty()) {
            EXPECT_EQ(cached(c.save), c.written) << c.path;
        }
    }
    // The exact list also catches a file written under a name that no row expects, which the check
    // by name inside the loop would miss.
    EXPECT_EQ(h::filesWritten(), (std::vector<std::string>{"a.png", "j.jpg"}));
    eng::Image kept;
    ASSERT_TRUE(kept.initWithImageFile(cacheFile("a.png")));
    EXPECT_EQ(kept.getWidth(), 20);
    EXPECT_EQ(kept.getPixel(3, 3).a, 255);  // alpha kept in a PNG
}

TEST_F(HttpManagerTest, AReplyHeldPastTheReadTimeOutFails) {
    HttpManager::getInstance()->setReadTimeout(0.2f);
    // The gate is never opened in this test, so the request can end only through the time-out of
    // 0.2 s.
    serve("/slow", "{\"ret\":0}", 200, true);
    auto seen = getJson("/slow");
    ASSERT_TRUE(settle());
    EXPECT_EQ(seen->successes, 0);
    EXPECT_EQ(seen->failures, 1);
    EXPECT_TRUE(h::logged("error buffer:"));
    EXPECT_EQ(HttpManager::defaultReadTimeout, 15.0f);
}

// The surfaces' own guards are tested with them; here the closures must outlive their callers.
TEST_F(HttpManagerTest, AnAnswerReleasedAfterItsAskerHasGoneIsHarmless) {
    serve("/late.png", picture(8, 8), 200, true);
    auto seen = getImage("/late.png", cacheFile("late.png"));
    // The request must have reached the server before the scene goes, or the test would not show
    // an answer that was already on its way.
    ASSERT_TRUE(awaitRequests(1));
    h::tearDown();  // every scene has gone
    h::runLayer(eng::Layer::create());
    server.openGate();
    ASSERT_TRUE(settle());
    EXPECT_EQ(seen->successes, 1);  // the callback's own copy of what it captured is still there
}

}  // namespace
}  // namespace cross_test
