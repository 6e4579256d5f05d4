#pragma once
// The HTTP client's worker thread: runs transfers on libcurl, several at once, and reports each
// finished one from the worker thread. Knows nothing of requests, refs or the main thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

struct HttpTransferSpec {
    uint64_t id = 0;
    bool post = false;
    std::string url;
    std::vector<std::string> headers;
    std::vector<char> body;
    long connectTimeoutMilliseconds = 0;
    long timeoutMilliseconds = 0;
    size_t maxBodyBytes = 0;  // 0: the worker's own cap
    std::shared_ptr<const std::atomic<bool>> cancelled;
};

struct HttpTransferResult {
    uint64_t id = 0;
    long responseCode = 0;
    bool succeeded = false;
    std::string error;
    std::vector<char> body;
};

class HttpWorker {
public:
    using Finished = std::function<void(HttpTransferResult)>;  // called on the worker thread

    explicit HttpWorker(Finished finished);
    ~HttpWorker();  // abandons transfers in flight (no report) and joins the thread
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void add(HttpTransferSpec spec);  // any thread

private:
    void run();

    Finished finished_;
    void* multi_;  // the CURLM handle, kept out of this header
    std::mutex mutex_;
    std::vector<HttpTransferSpec> incoming_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace eng
