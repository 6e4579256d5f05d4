/*
 * Builds the endpoint URLs, stores the ad flag and hands reply bodies to the cross_json decoders
 * as a pointer and a length. The four URL getters share endpoint(), which adds the studio,
 * platform and bundle to a path. The flag lives in UserDefault rather than in a member, so it
 * outlasts the process.
 */
#include "cross/HttpConst.h"

#include <cstdio>

#include "cross/CrossJson.h"
#include "eng.h"

namespace {

constexpr const char* kCanShowAdKey = "IsCanShowAd";
constexpr size_t kLoggedBodyBytes = 512;

}  // namespace

const std::string HttpConst::studioName = "TWB";
// Neither resolves anywhere: no screen of this game opens the client.
const std::string HttpConst::urlHead = "https://cross-api.invalid:8443";
const std::string HttpConst::fernUrlHead = "http://cross-pictures.invalid";
// Copied from the line above, so it must stay below it: constants in one file are built in the
// order they are written.
const std::string HttpConst::fernImgHead = HttpConst::fernUrlHead;
const std::string HttpConst::bundleIn_ANDROID = "com.tallowbrook.sugarloom2";
const std::string HttpConst::bundleIn_IOS = "com.tallowbrook.sugarloom";

// Reads as true until a value has been stored.
bool HttpConst::getIsCanShowAd() { return eng::UserDefault::getInstance()->getBoolForKey(kCanShowAdKey, true); }

void HttpConst::setIsCanShowAd(bool canShow) {
    eng::UserDefault* defaults = eng::UserDefault::getInstance();
    defaults->setBoolForKey(kCanShowAdKey, canShow);
    defaults->flush();
}

int HttpConst::getIsDirect() {
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    return visible.width >= visible.height ? 1 : -1;
}

std::string HttpConst::endpoint(const char* path) {
    // The doubled "&&" is what the servers expect; the values go in as they are.
    const std::string bundle = getBundleId();
    // The first pass has no buffer and only measures. The result leaves out the closing zero and
    // is negative on an error, which then gives an empty URL.
    int length = std::snprintf(nullptr, 0, "%s%s?studioName=%s&&platform=%d&&bundleId=%s", urlHead.c_str(), path,
                               studioName.c_str(), getPlatform(), bundle.c_str());
    std::string url(static_cast<size_t>(length > 0 ? length : 0), '\0');
    // The extra byte is for the closing zero, which lands on the string's own terminator. Format
    // and arguments must match the measuring call, or the URL is cut short or padded.
    std::snprintf(url.data(), url.size() + 1, "%s%s?studioName=%s&&platform=%d&&bundleId=%s", urlHead.c_str(), path,
                  studioName.c_str(), getPlatform(), bundle.c_str());
    return url;
}

std::string HttpConst::getOneIconUrl() { return endpoint("/project/getNewOneIcon"); }
std::string HttpConst::getAllIconUrl() { return endpoint("/project/getNewListAllIcon"); }
std::string HttpConst::getListIconUrl() { return endpoint("/project/getNewListIcon"); }
std::string HttpConst::getFullImgUrl() { return endpoint("/project/getNewFullImg"); }

// Adds to `pieces` without clearing it. With "," the source "a,,b," gives "a", "" and "b"; an
// empty source adds nothing.
void HttpConst::SplitString(const std::string& source, std::vector<std::string>& pieces, const std::string& separator) {
    if (separator.empty()) {  // a search for "" would find it at every place and never end
        if (!source.empty()) pieces.push_back(source);
        return;
    }
    size_t start = 0;
    for (size_t at = source.find(separator); at != std::string::npos; at = source.find(separator, start)) {
        pieces.push_back(source.substr(start, at - start));
        start = at + separator.size();
    }
    if (start != source.size()) pieces.push_back(source.substr(start));
}

std::vector<IconData> HttpConst::dealListData(const std::string& body) {
    return cross_json::decodeIconList(body.data(), body.size());
}

ImgData HttpConst::dealImgData(const std::string& body) {
    return cross_json::decodeImgRecord(body.data(), body.size());
}

IconData HttpConst::dealOneIconData(const std::string& body) {
    return cross_json::decodeOneIcon(body.data(), body.size());
}

void HttpConst::logEntry(const IconData& entry) {
    // Server text goes in as an argument, not as the format, so a "%" in it is not read as a
    // directive.
    eng::log("%s", entry.appname.c_str());
    eng::log("%s", entry.appinfo.c_str());
    eng::log("%s", entry.storeurl.c_str());
    eng::log("%s", entry.moregameicon.c_str());
    eng::log("%d", entry.platform);
    eng::log("%s", entry.studio.c_str());
    eng::log("%s", entry.bundleId.c_str());
    eng::log("%d", entry.id);
}

std::string HttpConst::forLog(const std::string& body) {
    // The cut counts bytes, so it can split a multi-byte character; a 600-byte body gives 515
    // bytes with the dots.
    return body.size() <= kLoggedBodyBytes ? body : body.substr(0, kLoggedBodyBytes).append("...");
}
