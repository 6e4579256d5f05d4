#pragma once
// The asynchronous HTTP client. Transfers run on a worker thread; each completion runs on the
// main thread, through eng::MainThreadQueue, at the next frame after the transfer ends.
#include <cstdint>
#include <map>
#include <memory>

#include "core/Ref.h"
#include "net/HttpRequest.h"
#include "net/HttpResponse.h"

namespace eng {

class HttpWorker;
struct HttpTransferResult;

class HttpClient {
public:
    static HttpClient* getInstance();  // made on first use; stopped and freed at process exit
    static void destroyInstance();     // transfers in flight end without their completions

    // Main thread only. Retains the request until its completion has run (or was dropped).
    void send(HttpRequest* request);

    // Defaults: 5 s to connect, 60 s for the whole transfer (the read time-out).
    void setTimeoutForConnect(int seconds) { connectTimeoutSeconds_ = seconds; }
    int getTimeoutForConnect() const { return connectTimeoutSeconds_; }
    void setTimeoutForRead(int seconds) { readTimeoutSeconds_ = seconds; }
    int getTimeoutForRead() const { return readTimeoutSeconds_; }

    size_t getInFlightCount() const { return inFlight_.size(); }  // sent and not yet delivered

private:
    HttpClient();
    ~HttpClient();
    void deliver(HttpTransferResult result);

    int connectTimeoutSeconds_ = 5;
    int readTimeoutSeconds_ = 60;
    uint64_t nextId_ = 1;
    std::map<uint64_t, RefPtr<HttpRequest>> inFlight_;       // touched on the main thread only
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // completions of a gone client are dropped
    std::unique_ptr<HttpWorker> worker_;
};

}  // namespace eng
