#pragma once
// The native side of the Java object com.common.android.jni.GXSystemFunction. Main thread only;
// the Java entries post their work there.
#include <jni.h>

#include <string>

#include "common/ads/JavaBridgeObject.h"

class SystemFunctionManager {
public:
    static SystemFunctionManager* getInstance();  // made on first use
    // Forgets the Java object; the next getInstance() makes an empty manager.
    static void destroy();

    // Looks up the Java object's methods on the calling (Java) thread and installs the result on
    // the main thread, replacing an earlier object. False when the object is unusable.
    static bool init(JNIEnv* env, jobject object);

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

    void install(eng::jni::ObjectBinding binding) { java_.install(std::move(binding)); }

private:
    SystemFunctionManager() = default;
    ~SystemFunctionManager() { java_.reset(); }
    JavaBridgeObject java_;
};
