#pragma once
// The cross-promotion client's one door to the network: a GET (or POST) with a tag, the answer
// judged, one of two callbacks run on the main thread. Pictures are also decoded into a texture
// and written to their cache file. Holds no state of its own beyond its settings.
#include <functional>
#include <string>

namespace eng {
class HttpClient;
class HttpResponse;
class Texture2D;
}  // namespace eng

class HttpManager {
public:
    using TextCallback = std::function<void(const std::string&)>;
    using TextureCallback = std::function<void(eng::Texture2D*)>;  // take a reference to keep it
    using FailureCallback = std::function<void()>;

    static constexpr const char* jsonTag = "json";
    static constexpr const char* imageTag = "img";
    static constexpr float defaultReadTimeout = 15;  // seconds for a whole transfer

    static HttpManager* getInstance();
    static HttpManager* m_pInstance;

    void sendGetRequest(const std::string& url, const std::string& tag, TextCallback success, FailureCallback failure);
    void sendPostRequest(const std::string& url, const std::string& tag, TextCallback success, FailureCallback failure);
    void sendGetImage(const std::string& url, const std::string& tag, TextureCallback success, FailureCallback failure,
                      const std::string& savePath);
    void onHttpRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response, const TextCallback& success,
                                const FailureCallback& failure);

    void setReadTimeout(float seconds) { readTimeout_ = seconds; }
    float getReadTimeout() const { return readTimeout_; }

private:
    HttpManager();
    void send(bool post, const std::string& url, const std::string& tag, size_t maxBytes,
              std::function<void(eng::HttpClient*, eng::HttpResponse*)> completion, const FailureCallback& failure);
    void sendEndpoint(bool post, const std::string& url, const std::string& tag, TextCallback success,
                      FailureCallback failure);
    void onImageCompleted(eng::HttpResponse* response, const TextureCallback& success, const FailureCallback& failure,
                          const std::string& savePath);

    float readTimeout_ = defaultReadTimeout;
};
