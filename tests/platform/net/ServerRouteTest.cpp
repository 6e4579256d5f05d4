// The harness's server routes: what is addressed to a routed origin goes to its base, path and
// query kept; any other address, however alike, goes where it says.
#include <gtest/gtest.h>

#include "GameTest.h"
#include "harness/Harness.h"
#include "net/detail/HostMap.h"

namespace {

namespace h = eng::harness;

class ServerRouteTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        h::routeServer("https://Api.invalid:8443", "http://127.0.0.1:1");
        h::routeServer("http://pictures.invalid", "http://127.0.0.1:1/pictures");
    }
};

TEST_F(ServerRouteTest, ARoutedOriginIsReplacedAndNothingElse) {
    const std::pair<std::string, std::string> cases[] = {
        {"https://api.invalid:8443/project/getNewListIcon?studioName=TWB&&platform=32",
         "http://127.0.0.1:1/project/getNewListIcon?studioName=TWB&&platform=32"},
        {"HTTPS://API.INVALID:8443/x", "http://127.0.0.1:1/x"},
        {"http://pictures.invalid/g/icon.png", "http://127.0.0.1:1/pictures/g/icon.png"},
        {"http://pictures.invalid///evil.example/h.png", "http://127.0.0.1:1/pictures///evil.example/h.png"},
        {"http://pictures.invalid", "http://127.0.0.1:1/pictures"},
        {"http://pictures.invalid?x#y", "http://127.0.0.1:1/pictures?x#y"},
        // Not the routed origin: another port, another scheme, a longer host, a user name.
        {"https://api.invalid/x", "https://api.invalid/x"},
        {"https://api.invalid:84430/x", "https://api.invalid:84430/x"},
        {"http://api.invalid:8443/x", "http://api.invalid:8443/x"},
        {"http://pictures.invalid.example/x", "http://pictures.invalid.example/x"},
        {"http://kid@pictures.invalid/x", "http://kid@pictures.invalid/x"},
        // No origin at all.
        {"pictures.invalid/x", "pictures.invalid/x"},
        {"/x?u=http://pictures.invalid", "/x?u=http://pictures.invalid"},
        {"", ""},
    };
    for (const auto& [url, sent] : cases) EXPECT_EQ(eng::net::mappedUrl(url), sent) << url;
}

TEST_F(ServerRouteTest, TearDownForgetsEveryRoute) {
    h::tearDown();
    EXPECT_EQ(eng::net::mappedUrl("http://pictures.invalid/g/icon.png"), "http://pictures.invalid/g/icon.png");
}

}  // namespace
