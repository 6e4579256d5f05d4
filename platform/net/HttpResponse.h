#pragma once
// The outcome of one HttpRequest, handed to its callback on the main thread.
#include <string>
#include <vector>

#include "core/Ref.h"
#include "net/HttpRequest.h"

namespace eng {

class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request) : request_(request) {}

    HttpRequest* getHttpRequest() const { return request_.get(); }
    long getResponseCode() const { return responseCode_; }        // 0 when no reply came
    bool isSucceed() const { return succeed_; }                   // the transfer finished (any status code)
    const std::string& getErrorBuffer() const { return error_; }  // why it did not, else ""
    const std::vector<char>& getResponseData() const { return data_; }
    std::string getResponseDataString() const { return std::string(data_.begin(), data_.end()); }

    void setResponseCode(long code) { responseCode_ = code; }
    void setSucceed(bool succeed) { succeed_ = succeed; }
    void setErrorBuffer(std::string error) { error_ = std::move(error); }
    void setResponseData(std::vector<char> data) { data_ = std::move(data); }

private:
    RefPtr<HttpRequest> request_;
    long responseCode_ = 0;
    bool succeed_ = false;
    std::string error_;
    std::vector<char> data_;
};

}  // namespace eng
