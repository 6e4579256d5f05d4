#include "net/HttpClient.h"

#include <curl/curl.h>

#include <cstdlib>

#include "core/FreshLaunch.h"
#include "core/Log.h"
#include "core/MainThreadQueue.h"
#include "net/detail/HostMap.h"
#include "net/detail/HttpWorker.h"

namespace eng {
namespace {

HttpClient* g_instance = nullptr;

// A relaunched game has no transfer of the last run in flight.
const RelaunchReset resetHttpClient("http client", [] { HttpClient::destroyInstance(); });

// A header with a line break could smuggle further headers or a second request.
bool isSafeHeader(const std::string& header) { return header.find_first_of("\r\n") == std::string::npos; }

}  // namespace

HttpClient* HttpClient::getInstance() {
    if (!g_instance) {
        static bool exitHookSet = false;
        // At exit, before the main-thread queue is torn down, so the worker never posts into it.
        if (!exitHookSet) exitHookSet = std::atexit(&HttpClient::destroyInstance) == 0;
        g_instance = new HttpClient();
    }
    return g_instance;
}

void HttpClient::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    std::weak_ptr<int> alive = alive_;
    worker_ = std::make_unique<HttpWorker>([this, alive](HttpTransferResult result) {
        MainThreadQueue::post([this, alive, result = std::move(result)]() mutable {
            if (alive.lock()) deliver(std::move(result));
        });
    });
}

HttpClient::~HttpClient() {
    worker_.reset();
    alive_.reset();
    inFlight_.clear();
    curl_global_cleanup();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    HttpTransferSpec spec;
    spec.id = nextId_++;
    spec.post = request->getRequestType() == HttpRequest::Type::POST;
    spec.url = net::mappedUrl(request->getUrl());
    for (const std::string& header : request->getHeaders()) {
        if (isSafeHeader(header))
            spec.headers.push_back(header);
        else
            logError("HttpClient: header with a line break dropped from %s", request->getUrl().c_str());
    }
    spec.body = request->getRequestData();
    spec.connectTimeoutMilliseconds = connectTimeoutSeconds_ * 1000L;
    long timeout = request->getTimeoutMilliseconds();
    spec.timeoutMilliseconds = timeout > 0 ? timeout : readTimeoutSeconds_ * 1000L;
    spec.maxBodyBytes = request->getMaxResponseBytes();
    spec.cancelled = request->cancelFlag();
    inFlight_.emplace(spec.id, RefPtr<HttpRequest>(request));
    worker_->add(std::move(spec));
}

void HttpClient::deliver(HttpTransferResult result) {
    auto found = inFlight_.find(result.id);
    if (found == inFlight_.end()) return;
    RefPtr<HttpRequest> request = std::move(found->second);
    inFlight_.erase(found);
    if (request->isCancelled()) return;
    // A copy, so a callback that replaces or cancels its own callback stays valid while it runs.
    HttpRequest::Callback callback = request->getResponseCallback();
    if (!callback) return;

    auto* response = new HttpResponse(request.get());
    response->setResponseCode(result.responseCode);
    response->setSucceed(result.succeeded);
    response->setErrorBuffer(std::move(result.error));
    response->setResponseData(std::move(result.body));
    callback(this, response);
    response->release();
}

}  // namespace eng
