#pragma once
// The native side of the Java object com.common.android.jni.GXSystemFunction. Called on
// the main thread.
#include <jni.h>

#include <string>

#include "common/ads/JavaBridgeObject.h"

class SystemFunctionManager {
public:
    static SystemFunctionManager* getInstance();  // made on first use
    // Forgets the Java object; the next getInstance() makes an empty manager.
    static void destroy();

    // Binds the Java object on the calling (Java) thread at once, replacing an earlier one, so a
    // request made right after is served. False when the object is unusable.
    static bool init(JNIEnv* env, jobject object);
    static unsigned bindings();  // how many Java objects init has bound so far

    void sendEmail(const char* subject, const char* body);
    void popAlertDialog(const char* message);
    void makeToast(const char* message);
    void cacheMoreGame();
    void showMoreGame();
    void go2MarketDetail(const std::string& packageName);
    void rating();
    void contactUs();
    void sendEmailAndAssetPic(const std::string& subject, const std::string& body, const std::string& assetPath);
    void sendEmailAndFilePic(const std::string& subject, const std::string& body, const std::string& filePath);
    std::string getSdCardPath();   // "" when unknown
    bool checkNetworkAvailable();  // true when unknown
    bool isTabletAvailable();      // true when unknown
    float densityScale();          // 0 when unknown
    void rateUs();                 // the same Java method as rating()
    void doNewsBlast();
    void refreshDCIM(const std::string& path);
    int listAssetFiles(const std::string& dir);  // 0 when unknown

private:
    SystemFunctionManager() = default;
    ~SystemFunctionManager() { java_.reset(); }
    JavaBridgeObject java_;
};
