/*
 * Runs the HTTP client against a loopback server inside the test process, so that replies, delays
 * and broken transfers can be produced at will. Transfers run on a worker, and their completions
 * wait in the main-thread queue until a test drains it, which stands for a frame. send() stores a
 * copy of each response in a shared outcome, and await() drains until that outcome is filled.
 * Replies on the held route wait for openGate(), which lets a test act while a transfer is under
 * way. The client is a singleton, so it is destroyed after each test.
 */
#include "net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "LoopbackServer.h"
#include "core/Log.h"
#include "core/MainThreadQueue.h"
#include "core/Ref.h"

using eng::HttpClient;
using eng::HttpRequest;
using eng::HttpResponse;

namespace {

// What a callback saw, copied out so the test can read it after the response is gone.
struct Outcome {
    // Stays -1 when no callback ran, which sets that case apart from a failed transfer, whose code
    // is 0.
    long code = -1;
    bool succeeded = false;
    std::string error;
    std::string body;
    std::string tag;
    // Kept only to compare identities. The request may be gone by the time a test reads this, so
    // it must not be followed.
    HttpRequest* request = nullptr;
};

// Runs frames (main-thread queue drains) until the condition holds; a safety bound, not a timing.
bool runFramesUntil(const std::function<bool()>& done) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        // The limit is looked at only while the condition is still false, so a condition that
        // already holds returns true without draining anything.
        if (std::chrono::steady_clock::now() > limit) return false;
        // Completions run inside this call, on the test's own thread, so the condition can read
        // what they wrote without a lock.
        eng::MainThreadQueue::drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::LogCapture::setEcho(false);
        eng::LogCapture::clear();
        server.route("/hello", [](const LoopbackServer::Request&) {
            return LoopbackServer::Reply{200, "hello, farm"};
        });
        server.route("/echo", [](const LoopbackServer::Request& request) {
            return LoopbackServer::Reply{200, request.method + " " + request.body};
        });
        // The third field holds the reply back until the gate is opened.
        server.route("/held", [](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, "late", true}; });
    }
    void TearDown() override {
        // Nothing of this test may reach the next one.
        HttpClient::destroyInstance();
        eng::MainThreadQueue::drain();
        eng::AutoreleasePool::drain();
        eng::LogCapture::setEcho(true);
    }

    // Sends a request; the returned outcome fills in when the completion runs.
    std::shared_ptr<std::optional<Outcome>> send(HttpRequest* request) {
        // The callback and the test share ownership, so the callback has a live place to write to
        // even if the test has stopped waiting. An empty optional means that no callback has run.
        auto outcome = std::make_shared<std::optional<Outcome>>();
        request->setResponseCallback([outcome](HttpClient*, HttpResponse* response) {
            Outcome seen;
            seen.code = response->getResponseCode();
            seen.succeeded = response->isSucceed();
            seen.error = response->getErrorBuffer();
            seen.body = response->getResponseDataString();
            seen.tag = response->getHttpRequest()->getTag();
            seen.request = response->getHttpRequest();
            *outcome = seen;
        });
        HttpClient::getInstance()->send(request);
        return outcome;
    }

    HttpRequest* get(const std::string& url, const std::string& tag = "json") {
        HttpRequest* request = HttpRequest::create();
        request->setUrl(url);
        request->setTag(tag);
        return request;
    }

    static Outcome await(const std::shared_ptr<std::optional<Outcome>>& outcome) {
        // Running out of time fails the test but does not stop it. The caller then gets a default
        // Outcome with code -1.
        EXPECT_TRUE(runFramesUntil([&] { return outcome->has_value(); }));
        return outcome->value_or(Outcome{});
    }

    // As a member it outlives TearDown, so the client is destroyed while the server is still
    // there.
    LoopbackServer server;
};

TEST_F(HttpClientTest, AGetDeliversTheBodyOnTheMainThreadAtTheNextFrame) {
    HttpRequest* request = get(server.url("/hello"), "json");
    auto outcome = send(request);

    // The transfer ends on the worker; nothing reaches the callback until a frame drains the queue.
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Waits for the completion to be queued without draining, so the next check can show that the
    // callback has not run early.
    while (eng::MainThreadQueue::pending() == 0 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_FALSE(outcome->has_value());
    eng::MainThreadQueue::drain();
    ASSERT_TRUE(outcome->has_value());

    Outcome seen = **outcome;
    EXPECT_EQ(seen.code, 200);
    EXPECT_TRUE(seen.succeeded);
    EXPECT_EQ(seen.error, "");
    EXPECT_EQ(seen.body, "hello, farm");
    EXPECT_EQ(seen.tag, "json");
    // The response hands back the very object that was sent, not a copy.
    EXPECT_EQ(seen.request, request);
    EXPECT_EQ(HttpClient::getInstance()->getInFlightCount(), 0u);
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].method, "GET");
}

TEST_F(HttpClientTest, APostSendsItsBodyAndHeaders) {
    // The doubled && must reach the server as written, with no tidying of the query.
    HttpRequest* request = get(server.url("/echo?studioName=TWB&&platform=32"));
    request->setRequestType(HttpRequest::Type::POST);
    const char body[] = "name=ox&food=grass";
    // Leaves out the closing zero of the array: sizeof gives 19, and 18 bytes are sent.
    request->setRequestData(body, sizeof body - 1);
    request->setHeaders({"X-Farm: ox", "Content-Type: text/plain"});
    Outcome seen = await(send(request));

    EXPECT_EQ(seen.code, 200);
    EXPECT_EQ(seen.body, "POST name=ox&food=grass");
    ASSERT_EQ(server.received().size(), 1u);
    LoopbackServer::Request arrived = server.received()[0];
    EXPECT_EQ(arrived.target, "/echo?studioName=TWB&&platform=32");
    // The server's header map is looked up with lower-case names, whatever case the client sent.
    EXPECT_EQ(arrived.headers["x-farm"], "ox");
    EXPECT_EQ(arrived.headers["content-type"], "text/plain");
}

TEST_F(HttpClientTest, AnEmptyPostSendsNoBody) {
    HttpRequest* request = get(server.url("/echo"));
    request->setRequestType(HttpRequest::Type::POST);
    Outcome seen = await(send(request));
    EXPECT_EQ(seen.body, "POST ");
    // An empty POST still states its length, as 0, instead of leaving the header out.
    EXPECT_EQ(server.received().at(0).headers["content-length"], "0");
}

TEST_F(HttpClientTest, A404IsAFinishedTransferWithItsCode) {
    Outcome seen = await(send(get(server.url("/project/getNewListAllIcon"))));
    // Success means that the transfer finished, not that the page was found. Callers have to look
    // at the code as well.
    EXPECT_TRUE(seen.succeeded);
    EXPECT_EQ(seen.code, 404);
    EXPECT_EQ(seen.body, "no such page");
}

TEST_F(HttpClientTest, AClosedPortFailsWithAnErrorText) {
    Outcome seen = await(send(get("http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/x")));
    EXPECT_FALSE(seen.succeeded);
    // No reply arrived, so there is no status to report and the code is 0.
    EXPECT_EQ(seen.code, 0);
    EXPECT_FALSE(seen.error.empty());
    EXPECT_EQ(seen.body, "");
}

TEST_F(HttpClientTest, AReplySlowerThanTheTimeOutFails) {
    HttpRequest* request = get(server.url("/held"));
    request->setTimeoutMilliseconds(200);
    Outcome seen = await(send(request));  // the server holds its reply until the test ends
    EXPECT_FALSE(seen.succeeded);
    // The first letter is left out so that both Timed and timed match.
    EXPECT_NE(seen.error.find("imed out"), std::string::npos) << seen.error;
    EXPECT_EQ(seen.body, "");
}

TEST_F(HttpClientTest, TheClientTimeOutsAreItsDefaultsUnlessSet) {
    HttpClient* client = HttpClient::getInstance();
    EXPECT_EQ(client->getTimeoutForConnect(), 5);
    EXPECT_EQ(client->getTimeoutForRead(), 60);
    // The request sets no time-out of its own, so the client's value applies to it. Lowered from
    // 60 to 1, it ends the held transfer.
    client->setTimeoutForRead(1);
    Outcome seen = await(send(get(server.url("/held"))));
    EXPECT_FALSE(seen.succeeded);
    EXPECT_NE(seen.error.find("imed out"), std::string::npos) << seen.error;
}

TEST_F(HttpClientTest, TransfersRunSideBySide) {
    auto slow = send(get(server.url("/held"), "img"));
    auto fast = send(get(server.url("/hello"), "json"));
    EXPECT_EQ(await(fast).body, "hello, farm");
    // The held transfer was sent first, yet the later one has already finished, so one slow reply
    // does not block the others.
    EXPECT_FALSE(slow->has_value());
    server.openGate();
    Outcome late = await(slow);
    EXPECT_EQ(late.body, "late");
    EXPECT_EQ(late.tag, "img");
}

TEST_F(HttpClientTest, TheClientKeepsTheRequestAliveUntilDelivery) {
    HttpRequest* request = get(server.url("/hello"), "kept");
    auto outcome = send(request);
    // Empties the pool before delivery. From here on only the client's own reference keeps the
    // request alive.
    eng::AutoreleasePool::drain();  // the sender's reference is gone
    EXPECT_EQ(await(outcome).tag, "kept");

    // Sent the way the game sends: a plain new, handed over, its own reference given up.
    auto* own = new HttpRequest();
    own->setUrl(server.url("/hello"));
    own->setTag("own");
    auto second = send(own);
    // A plain new starts with one reference, which is given up here while the transfer may still
    // be running.
    own->release();
    EXPECT_EQ(await(second).tag, "own");
}

TEST_F(HttpClientTest, ACancelledRequestNeverCallsBack) {
    HttpRequest* request = get(server.url("/held"));
    auto outcome = send(request);
    // The cancel comes before the gate opens, so the reply can't have been delivered yet.
    request->cancel();  // its owner went away
    server.openGate();
    // With no callback to wait for, the in-flight count is the sign that the cancelled transfer is
    // over.
    ASSERT_TRUE(runFramesUntil([] { return HttpClient::getInstance()->getInFlightCount() == 0; }));
    EXPECT_FALSE(outcome->has_value());
}

TEST_F(HttpClientTest, OnlyHttpUrlsAreFetched) {
    // A refused address is still reported through the callback, as a failure, so a caller waiting
    // for an answer gets one.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "", "not a url"}) {
        Outcome seen = await(send(get(url)));
        EXPECT_FALSE(seen.succeeded) << url;
        EXPECT_EQ(seen.body, "") << url;
    }
}

TEST_F(HttpClientTest, AHeaderWithALineBreakIsDropped) {
    HttpRequest* request = get(server.url("/hello"));
    // Sent as it stands, the second entry would put a further header line on the wire. The whole
    // entry is dropped, not cut at the break, and the good one is still sent.
    request->setHeaders({"X-Good: yes", "X-Bad: no\r\nX-Injected: 1"});
    await(send(request));
    LoopbackServer::Request arrived = server.received().at(0);
    EXPECT_EQ(arrived.headers["x-good"], "yes");
    EXPECT_EQ(arrived.headers.count("x-bad"), 0u);
    EXPECT_EQ(arrived.headers.count("x-injected"), 0u);
    EXPECT_TRUE(eng::LogCapture::contains("line break"));
}

TEST_F(HttpClientTest, ARequestWithoutACallbackOrNoRequestIsHarmless) {
    HttpClient* client = HttpClient::getInstance();
    // A null request is ignored. The next one has no callback, so only the in-flight count can
    // tell that it has finished.
    client->send(nullptr);
    HttpRequest* quiet = get(server.url("/hello"));
    client->send(quiet);
    ASSERT_TRUE(runFramesUntil([client] { return client->getInFlightCount() == 0; }));
}

TEST_F(HttpClientTest, DestroyingTheClientDropsTransfersInFlight) {
    auto outcome = send(get(server.url("/held")));
    // Destroyed while the reply is held back. Opening the gate and draining afterwards must not
    // bring the old callback to life.
    HttpClient::destroyInstance();
    server.openGate();
    eng::MainThreadQueue::drain();
    EXPECT_FALSE(outcome->has_value());

    Outcome seen = await(send(get(server.url("/hello"))));  // a new client works as before
    EXPECT_EQ(seen.body, "hello, farm");
}

}  // namespace

namespace {

TEST_F(HttpClientTest, AReplyOverTheRequestsLimitFailsAndADroppedBodyFails) {
    server.route("/big", [](const LoopbackServer::Request&) {
        return LoopbackServer::Reply{200, std::string(5000, 'x')};
    });
    server.route("/cut", [](const LoopbackServer::Request&) {
        LoopbackServer::Reply reply{200, std::string(5000, 'y')};
        // The connection drops after 100 of 5000 bytes. That must count as a failure and not as a
        // short but good body.
        reply.dropAfterBytes = 100;
        return reply;
    });
    HttpRequest* limited = get(server.url("/big"));
    // One byte under the 5000-byte reply, so it is refused. The limit is inclusive: with 5000 the
    // same reply passes whole.
    limited->setMaxResponseBytes(4999);
    Outcome refused = await(send(limited));
    EXPECT_FALSE(refused.succeeded);
    EXPECT_EQ(refused.error, "reply larger than the limit");

    HttpRequest* roomy = get(server.url("/big"));
    roomy->setMaxResponseBytes(5000);
    EXPECT_EQ(await(send(roomy)).body.size(), 5000u);

    Outcome cut = await(send(get(server.url("/cut"))));
    EXPECT_FALSE(cut.succeeded);
}

}  // namespace
