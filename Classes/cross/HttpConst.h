#pragma once
// The cross-promotion client's constants and small operations: its two servers, what names the
// game to them, the endpoint URLs, the orientation test, the "IsCanShowAd" flag, the splitter
// and the reply decoders. All static.
#include <string>
#include <vector>

#include "cross/CrossRecords.h"

class HttpConst {
public:
    static const std::string studioName;
    // The server bases, without a trailing "/".
    static const std::string urlHead;      // the API server
    static const std::string fernUrlHead;  // icon pictures
    static const std::string fernImgHead;  // full-screen pictures: the same server
    static const std::string bundleIn_ANDROID;
    static const std::string bundleIn_IOS;  // the other phone build; never sent by this one
    static constexpr int platformCode = 32;

    static bool getIsCanShowAd();
    static void setIsCanShowAd(bool canShow);  // flushed at once
    // 1 when the visible area is at least as wide as it is high, else -1.
    static int getIsDirect();
    static int getPlatform() { return platformCode; }
    static std::string getBundleId() { return bundleIn_ANDROID; }

    static std::string getOneIconUrl();
    static std::string getAllIconUrl();
    static std::string getListIconUrl();
    static std::string getFullImgUrl();

    // Appends the pieces between separators: empty pieces inside count, a trailing one does not.
    // An empty separator gives the whole source as one piece.
    static void SplitString(const std::string& source, std::vector<std::string>& pieces, const std::string& separator);

    static std::vector<IconData> dealListData(const std::string& body);
    static ImgData dealImgData(const std::string& body);
    static IconData dealOneIconData(const std::string& body);

    // One log line per field of a fetched entry, as the list requests print them.
    static void logEntry(const IconData& entry);
    // A reply body for the log: at most 512 bytes of it.
    static std::string forLog(const std::string& body);

private:
    static std::string endpoint(const char* path);
};
