#pragma once
// The game's door to the phone's system services. Holds nothing: make one wherever needed.
#include <functional>
#include <string>

namespace eng {
class Image;
}

enum NewsBlastMode : int {
    kNewsBlastDefault = 0,
};

class GXSystemFunction {
public:
    GXSystemFunction() = default;
    virtual ~GXSystemFunction() = default;

    virtual void sendEmail(const char* subject, const char* body);
    virtual void sendEmailAndFilePic(const char* subject, const char* body, const char* filePath);
    virtual void popAlertDialog(const char* message);
    virtual bool checkNetworkAvailable();  // true when the Java part cannot tell
    virtual bool isTablet();
    // Saves the picture as "<storage root>/<dir>/<milliseconds>.jpg", reports the result to
    // `callback`, then asks the gallery to rescan that file. Without a storage root: false.
    virtual void saveToAlbum(eng::Image* image, std::function<void(bool)> callback, std::string dir);
    virtual int listAssetFiles(const std::string& dir);  // files in a packaged asset folder
    virtual void showMoreGame();
    virtual void cacheMoreGame();
    virtual void showPrivacy() {}
    virtual void showNewsBlast(NewsBlastMode mode);
    virtual void makeToast(const char*) {}
    virtual void refreshDCIM(const std::string& path);
    virtual void rateUs();
    virtual void rating();
    virtual void go2MarketDetail(const std::string& packageName);
    virtual void contactUs();
    virtual float densityScale();
    virtual void openUrl(const std::string& url);  // through the engine's open-URL operation

    std::string getSDCardPath();  // the shared storage root, without a trailing "/"
};
