/*
 * Sends tagged HTTP requests and turns their answers into callbacks. Text and picture requests
 * share send, which sets the limits and hands the request to HttpClient. A completion then goes
 * through answeredOk and a test of the tag, followed by the status inside the JSON or the decoding
 * of the picture. Callers must pass jsonTag for text and imageTag for pictures, otherwise a good
 * answer runs neither callback. The completions capture the raw singleton pointer, so the instance
 * must outlive its requests.
 */
#include "cross/HttpManager.h"

#include "cross/CrossJson.h"
#include "cross/CrossPictureFile.h"
#include "cross/HttpConst.h"
#include "eng.h"

HttpManager* HttpManager::m_pInstance = nullptr;

namespace {

constexpr int kConnectTimeoutSeconds = 5;

// Uses m_pInstance and not getInstance(), so that a reset does not create the transport.
const eng::FreshLaunchReset resetTransport("cross-promotion transport", [] {
    if (HttpManager::m_pInstance) HttpManager::m_pInstance->setReadTimeout(HttpManager::defaultReadTimeout);
});

// rfind from position 0 can only match at the very start, which makes it a prefix test.
bool isHttpUrl(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// The start both completions share: true when the answer is a finished 200.
bool answeredOk(eng::HttpResponse* response) {
    if (!response) {
        eng::log("网络请求失败");
        return false;
    }
    const std::string& tag = response->getHttpRequest()->getTag();
    if (!tag.empty()) eng::log("%s completed", tag.c_str());
    const long code = response->getResponseCode();
    char line[256];
    std::snprintf(line, sizeof line, "HTTP Status Code: %ld, tag = %s", code, tag.c_str());
    eng::log("response code: %ld", code);
    eng::log("response code: %s", line);
    if (!response->isSucceed()) {
        eng::log("网络请求失败");
        eng::log("response failed");
        eng::log("error buffer: %s", response->getErrorBuffer().c_str());
        return false;
    }
    // A finished answer with another code, such as 404, is a failure too, though the failure lines
    // above are not logged for it.
    return code == 200;
}

}  // namespace

HttpManager* HttpManager::getInstance() {
    if (!m_pInstance) {
        m_pInstance = new HttpManager();
    }
    return m_pInstance;
}

HttpManager::HttpManager() { eng::HttpClient::getInstance()->setTimeoutForConnect(kConnectTimeoutSeconds); }

void HttpManager::send(bool post, const std::string& url, const std::string& tag, size_t maxBytes,
                       std::function<void(eng::HttpClient*, eng::HttpResponse*)> completion,
                       const FailureCallback& failure) {
    if (!isHttpUrl(url)) {  // only the client's own bases and checked picture paths get here
        eng::log("cross: \"%s\" is not an http or https address, not requested", url.c_str());
        // Posted to the main-thread queue and not called here, so that failure does not run inside
        // the caller's own send.
        if (failure) eng::MainThreadQueue::post(failure);
        return;
    }
    auto* request = new eng::HttpRequest();
    request->setUrl(url);
    request->setTag(tag);
    request->setRequestType(post ? eng::HttpRequest::Type::POST : eng::HttpRequest::Type::GET);
    // Seconds to milliseconds: 15 becomes 15000. The setting is read for each request, so
    // setReadTimeout affects only those sent later.
    request->setTimeoutMilliseconds(static_cast<long>(readTimeout_ * 1000));
    request->setMaxResponseBytes(maxBytes);
    request->setResponseCallback(std::move(completion));
    eng::HttpClient::getInstance()->send(request);
    // Gives up the reference that new made; the request must not be touched here afterwards.
    request->release();
}

void HttpManager::sendGetRequest(const std::string& url, const std::string& tag, TextCallback success,
                                 FailureCallback failure) {
    sendEndpoint(false, url, tag, std::move(success), std::move(failure));
}

void HttpManager::sendPostRequest(const std::string& url, const std::string& tag, TextCallback success,
                                  FailureCallback failure) {
    sendEndpoint(true, url, tag, std::move(success), std::move(failure));
}

void HttpManager::sendEndpoint(bool post, const std::string& url, const std::string& tag, TextCallback success,
                               FailureCallback failure) {
    // failure goes in twice: the lambda's copy serves a request that was sent, the last argument
    // one whose address is refused. send returns before sending in the second case, so the two do
    // not both run.
    send(
        post, url, tag, cross_json::MAX_REPLY_BYTES,
        [this, success, failure](eng::HttpClient* client, eng::HttpResponse* response) {
            onHttpRequestCompleted(client, response, success, failure);
        },
        failure);
}

void HttpManager::sendGetImage(const std::string& url, const std::string& tag, TextureCallback success,
                               FailureCallback failure, const std::string& savePath) {
    send(
        false, url, tag, cross_picture::MAX_BYTES,
        [this, success, failure, savePath](eng::HttpClient*, eng::HttpResponse* response) {
            onImageCompleted(response, success, failure, savePath);
        },
        failure);
}

void HttpManager::onHttpRequestCompleted(eng::HttpClient*, eng::HttpResponse* response, const TextCallback& success,
                                         const FailureCallback& failure) {
    if (!answeredOk(response)) {
        if (failure) failure();
        return;
    }
    if (response->getHttpRequest()->getTag() != jsonTag) return;
    const std::string body = response->getResponseDataString();
    // A 200 is not enough: the status inside the reply must be 0 as well. success gets the
    // undecoded body.
    const int status = cross_json::replyStatus(body.data(), body.size());
    eng::log("status is : %d", status);
    if (status != 0) {
        if (failure) failure();
        return;
    }
    if (success) success(body);
}

void HttpManager::onImageCompleted(eng::HttpResponse* response, const TextureCallback& success,
                                   const FailureCallback& failure, const std::string& savePath) {
    if (!answeredOk(response)) {
        if (failure) failure();
        return;
    }
    if (response->getHttpRequest()->getTag() != imageTag) return;
    const std::vector<char>& body = response->getResponseData();
    eng::Image image;
    if (!image.initWithImageData(reinterpret_cast<const unsigned char*>(body.data()), body.size(),
                                 cross_picture::MAX_SIDE)) {
        if (image.isOverSideLimit()) {
            eng::log("cross: %s is larger than %d pixels a side, refused", response->getHttpRequest()->getUrl().c_str(),
                     cross_picture::MAX_SIDE);
            if (failure) failure();
        }
        return;  // a body that is no picture: neither callback, and nothing is written
    }
    // new gives one reference and the RefPtr adds a second, so the release leaves one. That one
    // ends with this function, and the texture with it unless success took its own.
    eng::RefPtr<eng::Texture2D> texture(new eng::Texture2D());
    texture->release();  // the RefPtr's reference is the transport's own
    if (texture->initWithImage(&image)) {
        eng::log("cross: texture initialised from %s", response->getHttpRequest()->getUrl().c_str());
        if (success) success(texture.get());
    }
    // Comes after success, which therefore cannot count on the file yet, and also runs when the
    // texture could not be made. The result is not used: without a file the next load downloads
    // again.
    if (!savePath.empty()) cross_picture::save(image, savePath);
}
