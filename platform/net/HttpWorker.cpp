/*
 * Runs HTTP transfers on one thread with a libcurl multi handle. add queues a spec under the mutex
 * and wakes the thread; run takes the queue as a batch, gives each spec a Transfer with its own
 * easy handle, drives them together and passes results to finished_. onBody and onProgress are
 * called by libcurl inside that loop, so a Transfer belongs to the worker thread alone. The mutex
 * guards the queue and the stop flag.
 */
#include "net/detail/HttpWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>

namespace eng {
namespace {

// A reply larger than this is cut off as a failure rather than filling the memory.
constexpr size_t kMaxBodyBytes = 32u << 20;

// libcurl holds this object's address as callback data and writes into its error buffer, so it
// must not move while the easy handle lives; run therefore keeps it behind a unique_ptr.
struct Transfer {
    HttpTransferSpec spec;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::vector<char> received;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    // The header list goes after the easy handle, because libcurl points to the list and does not
    // copy it.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    const size_t limit =
        transfer->spec.maxBodyBytes ? std::min(transfer->spec.maxBodyBytes, kMaxBodyBytes) : kMaxBodyBytes;
    // Tested before the append, so received never passes the limit: with a limit of 1000 and 900
    // held, a chunk of 200 is refused whole.
    if (transfer->received.size() + bytes > limit) {
        transfer->tooLarge = true;
        return 0;  // makes libcurl end the transfer with a write error
    }
    transfer->received.insert(transfer->received.end(), data, data + bytes);
    return bytes;
}

// A non-zero return makes libcurl abort the transfer, which then reaches run as a failed one.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    return transfer->spec.cancelled && transfer->spec.cancelled->load() ? 1 : 0;
}

bool configure(Transfer& transfer) {
    CURL* easy = transfer.easy;
    const HttpTransferSpec& spec = transfer.spec;
    for (const std::string& header : spec.headers) {
        // On failure the old list is still valid and stays in transfer.headers for the destructor
        // to free.
        curl_slist* grown = curl_slist_append(transfer.headers, header.c_str());
        if (!grown) return false;
        transfer.headers = grown;
    }
    bool ok = curl_easy_setopt(easy, CURLOPT_URL, spec.url.c_str()) == CURLE_OK;
    // A URL that came from a server reply must not reach local files or other schemes.
    ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    // An empty proxy overrides proxy variables in the environment: loopback stays loopback.
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, spec.connectTimeoutMilliseconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, spec.timeoutMilliseconds);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    // Progress calls are off by default; without this onProgress would not run and a cancel would
    // go unnoticed.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    if (transfer.headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    if (spec.post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The body may contain zero bytes and has no terminator, so its size is given. libcurl
        // does not copy it either: it stays in the spec for as long as the handle lives.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(spec.body.size()));
        // Never a null pointer here: libcurl would then read the body from stdin.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, spec.body.empty() ? "" : spec.body.data());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    return ok;
}

HttpTransferResult resultOf(Transfer& transfer, CURLcode code) {
    HttpTransferResult result;
    result.id = transfer.spec.id;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &result.responseCode);
    // Success means that the exchange completed: a 404 reply also counts, with 404 in
    // responseCode.
    result.succeeded = code == CURLE_OK;
    if (!result.succeeded) {
        // Asked first, since libcurl knows a refused chunk only as a write error.
        if (transfer.tooLarge)
            result.error = "reply larger than the limit";
        else if (transfer.error[0])
            result.error = transfer.error;
        else
            result.error = curl_easy_strerror(code);
    }
    result.body = std::move(transfer.received);
    return result;
}

HttpTransferResult failedBeforeStart(uint64_t id, std::string error) {
    HttpTransferResult result;
    result.id = id;
    result.error = std::move(error);
    return result;
}

}  // namespace

HttpWorker::HttpWorker(Finished finished) : finished_(std::move(finished)), multi_(curl_multi_init()) {
    thread_ = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    // The flag is set before the wake-up, so the woken thread sees it. The join comes before the
    // cleanup because run uses the multi handle until it returns.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    thread_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpWorker::add(HttpTransferSpec spec) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        incoming_.push_back(std::move(spec));
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpWorker::run() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    std::map<CURL*, std::unique_ptr<Transfer>> active;
    for (;;) {
        std::vector<HttpTransferSpec> batch;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Specs still queued at this point are dropped without a report.
            if (stopping_) break;
            batch.swap(incoming_);
        }
        for (HttpTransferSpec& spec : batch) {
            auto transfer = std::make_unique<Transfer>();
            transfer->spec = std::move(spec);
            transfer->easy = curl_easy_init();
            if (!transfer->easy || !configure(*transfer) || curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
                finished_(failedBeforeStart(transfer->spec.id, "the request could not be set up"));
                continue;
            }
            active.emplace(transfer->easy, std::move(transfer));
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            // Copied now, because the message is no longer valid once its handle is removed.
            CURLcode code = message->data.result;
            curl_multi_remove_handle(multi, easy);
            auto found = active.find(easy);
            if (found == active.end()) continue;
            std::unique_ptr<Transfer> transfer = std::move(found->second);
            active.erase(found);
            finished_(resultOf(*transfer, code));
        }
        // libcurl shortens this wait to its own next time-out; add() and the destructor wake it.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Handles must leave the multi handle before the Transfers free them, which happens as active
    // goes out of scope.
    for (auto& [easy, transfer] : active) curl_multi_remove_handle(multi, easy);
}

}  // namespace eng
