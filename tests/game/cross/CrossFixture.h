#pragma once
// A fresh start for the cross-promotion client: the launch's search paths, a visible area of the
// test's frame, a small fixture screen under it, and both servers answered by one loopback server
// in the test process (pictures under "/pictures"). No test reaches another address.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "GameTest.h"
#include "LoopbackServer.h"
#include "common/KeyBackEvent.h"
#include "cross/HttpConst.h"
#include "cross/HttpManager.h"
#include "cross/IconCrossManager.h"
#include "cross/IconListCrossManager.h"
#include "cross/ImgCrossManager.h"
#include "eng.h"
#include "harness/Harness.h"

namespace cross_test {

namespace h = eng::harness;

// A PNG (or JPEG) of one colour, as a server would send it.
inline std::string picture(int width, int height, eng::Color4B colour = {40, 160, 90, 255}, bool jpeg = false) {
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = colour.r;
        rgba[i + 1] = colour.g;
        rgba[i + 2] = colour.b;
        rgba[i + 3] = colour.a;
    }
    eng::Image image;
    image.initWithRawData(rgba.data(), width, height);
    std::vector<unsigned char> bytes = jpeg ? image.encodeJPEG() : image.encodePNG(true);
    return std::string(bytes.begin(), bytes.end());
}

// A small PNG whose header claims another size (its pixels do not match: only the header is read).
std::string pictureClaiming(int width, int height);

class CrossTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        pointAtServer();
        screen = eng::Layer::create();
        h::runLayer(screen);
    }
    void pointAtServer() {
        h::routeServer(HttpConst::urlHead, server.url(""));
        h::routeServer(HttpConst::fernUrlHead, server.url("/pictures"));  // full-screen pictures too
    }

    // Frames run only while an answer waits for delivery, so the game clock moves one frame per
    // delivery; returns once no more than `left` requests are unanswered (a bound, not a timing).
    static bool settle(size_t left = 0) {
        return deliverUntil([left] { return eng::HttpClient::getInstance()->getInFlightCount() <= left; });
    }
    // Delivers answers as they come (a frame each) until the condition holds.
    static bool deliverUntil(const std::function<bool()>& done) {
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            if (eng::MainThreadQueue::pending() > 0)
                h::frames(1);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Waits (in real time, no frames) until the server has seen this many requests.
    bool awaitRequests(size_t count) const {
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (server.received().size() < count) {
            if (std::chrono::steady_clock::now() > limit) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    void serve(const std::string& path, std::string body, int status = 200, bool held = false) {
        server.route(path, [body, status, held](const LoopbackServer::Request&) {
            return LoopbackServer::Reply{status, body, held};
        });
    }
    // The requests whose path (before any query) is this.
    size_t requestsFor(const std::string& path) const {
        size_t count = 0;
        for (const LoopbackServer::Request& request : server.received())
            if (request.target.substr(0, request.target.find('?')) == path) ++count;
        return count;
    }

    static std::string cacheFile(const std::string& name) { return h::writablePath() + name; }
    static bool cached(const std::string& name) { return eng::FileUtils::getInstance()->isFileExist(cacheFile(name)); }
    static void putInCache(const std::string& name, const std::string& bytes) {
        eng::FileUtils::getInstance()->writeStringToFile(bytes, cacheFile(name));
    }

    LoopbackServer server;
    eng::Layer* screen = nullptr;  // the fixture screen the surfaces open over
};

// One list entry as the server writes it.
inline std::string entryJson(int id, const std::string& icon, const std::string& store,
                             const std::string& info = "a yummy game") {
    return "{\"id\":" + std::to_string(id) + ",\"appname\":\"game" + std::to_string(id) + "\",\"appinfo\":\"" + info +
           "\",\"storeurl\":\"" + store + "\",\"moregameicon\":\"" + icon +
           "\",\"platform\":32,\"studio\":\"TWB\",\"bundleId\":\"com.example.g" + std::to_string(id) + "\"}";
}

inline std::string listJson(const std::vector<std::string>& entries) {
    std::string body = "{\"ret\":0,\"data\":[";
    for (size_t i = 0; i < entries.size(); ++i) body += (i ? "," : "") + entries[i];
    return body + "]}";
}

}  // namespace cross_test
