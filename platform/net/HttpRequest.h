#pragma once
// One HTTP request: what to send and whom to tell. Fill it in, hand it to HttpClient::send and
// leave it alone; the client keeps it alive until the completion has run.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Ref.h"

namespace eng {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    enum class Type { GET, POST };
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    static HttpRequest* create() { return eng::create<HttpRequest>(); }
    HttpRequest() = default;
    bool init() { return true; }

    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }
    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }
    void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }  // "Name: value" each
    const std::vector<std::string>& getHeaders() const { return headers_; }
    void setRequestData(const char* data, size_t size) { data_.assign(data, data + (data ? size : 0)); }
    const std::vector<char>& getRequestData() const { return data_; }
    void setResponseCallback(Callback callback) { callback_ = std::move(callback); }
    const Callback& getResponseCallback() const { return callback_; }

    // Limit on the whole transfer for this request; 0 keeps the client's read time-out.
    void setTimeoutMilliseconds(long milliseconds) { timeoutMilliseconds_ = milliseconds; }
    long getTimeoutMilliseconds() const { return timeoutMilliseconds_; }

    // A reply body longer than this ends the transfer as failed ("reply larger than the limit");
    // 0 keeps the client's own cap.
    void setMaxResponseBytes(size_t bytes) { maxResponseBytes_ = bytes; }
    size_t getMaxResponseBytes() const { return maxResponseBytes_; }

    // For an owner that goes away first: the callback is dropped without being called and the
    // transfer is abandoned. Main thread only.
    void cancel() {
        callback_ = nullptr;
        cancelled_->store(true);
    }
    bool isCancelled() const { return cancelled_->load(); }
    std::shared_ptr<const std::atomic<bool>> cancelFlag() const { return cancelled_; }  // read by the worker

private:
    Type type_ = Type::GET;
    std::string url_;
    std::string tag_;
    std::vector<std::string> headers_;
    std::vector<char> data_;
    Callback callback_;
    long timeoutMilliseconds_ = 0;
    size_t maxResponseBytes_ = 0;
    std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace eng
