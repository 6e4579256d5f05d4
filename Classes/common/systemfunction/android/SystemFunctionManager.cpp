/*
 * Forwards requests for system services to one bound Java object through a table of method names
 * and signatures. `init` binds the object and the table into the single manager; later requests
 * pick a table row by its `Method` number and hand over a failure message, the fallback answer if
 * a value is expected, and the Java arguments. Before a successful `init`, or after `destroy`, the
 * manager has no Java object, and value requests give their fallbacks. A separate count of
 * successful bindings outlives the manager, so a delayed `destroy` can tell whether a newer object
 * has arrived.
 */
#include "common/systemfunction/android/SystemFunctionManager.h"

#include <atomic>

namespace {
// Each enumerator is the position of its row in kMethods, so both lists must keep the same order.
// A row inserted in only one of them would shift the later requests onto other Java methods.
enum Method : size_t {
    kSendEmail,
    kPopAlertDialog,
    kMakeToast,
    kCacheMoreGame,
    kShowMoreGame,
    kGo2MarketDetail,
    kRating,
    kContactUs,
    kSendEmailAndAssetPic,
    kSendEmailAndFilePic,
    kGetSdCardPath,
    kCheckNetworkAvailable,
    kIsTabletAvailable,
    kDensityScale,
    kRateUs,
    kNewsBlast,
    kRefreshDCIM,
    kListAssetFiles,
};

constexpr JavaBridgeObject::Method kMethods[] = {
    {"sendMailByIntent", "(Ljava/lang/String;Ljava/lang/String;)V", "get Method SendEmail id Failed!"},
    {"popAlertDialog", "(Ljava/lang/String;)V", "get Method popAlertDialog id Failed!"},
    {"makeToast", "(Ljava/lang/String;)V", "get Method makeToast id Failed!"},
    {"cacheMoreGame", "()V", "get Method CacheMoreGame id Failed!"},
    {"showMoreGame", "()V", "get Method ShowMoreGame id Failed!"},
    {"go2MarketDetail", "(Ljava/lang/String;)V", "get MethodGo2MarketDetail id Failed!"},
    {"rating", "()V", "get MethodRating id Failed!"},
    {"contactUs", "()V", "get MethodContactUs id Failed!"},
    {"sendEmailAndAssetPic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
     "get MethodSendEmailAndAssetPic id Failed!"},
    {"sendEmailAndFilePic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
     "get MethodSendEmailAndFilePic id Failed!"},
    {"getSdCardPath", "()Ljava/lang/String;", "get MethodGetSdCardPath id Failed!"},
    {"checkNetworkAvailable", "()Z", "get MethodCheckNetworkAvailable id Failed!"},
    {"isTabletAvailable", "()Z", "get MethodIsTableAvailable id Failed!"},
    {"densityScale", "()F", "get MethodDensityScale id Failed!"},
    {"rating", "()V", "get MethodRateUs id Failed!"},
    {"newsBlast", "()V", "get MethodNewsBlast id Failed!"},
    {"refreshDCIM", "(Ljava/lang/String;)V", "get MethodRefreshDCIM id Failed!"},
    {"listAssetFiles", "(Ljava/lang/String;)I", "get MethodListAsset id Failed!"},
};

SystemFunctionManager* g_instance = nullptr;
// Atomic because `init` raises it on the Java thread while the task posted by nativeDestroy reads
// it on the main thread.
std::atomic<unsigned> g_bindings{0};

void logOperation(const char* operation) { jniLog("%s %s", __FILE__, operation); }
}  // namespace

SystemFunctionManager* SystemFunctionManager::getInstance() {
    if (!g_instance) g_instance = new SystemFunctionManager();
    return g_instance;
}

// The destructor resets the Java binding. Pointers taken earlier from getInstance() are invalid
// afterwards, so callers should ask for the instance each time. A second call does nothing, since
// deleting null has no effect.
void SystemFunctionManager::destroy() {
    delete g_instance;
    g_instance = nullptr;
}

bool SystemFunctionManager::init(JNIEnv* env, jobject object) {
    jniLog("%s", "init");
    if (!getInstance()->java_.bind(env, object, kMethods, {"get GXSystemFunction class Failed!", "Cache gxSFJava Failed!"}))
        return false;
    // Counted only after a successful bind. If nativeDestroy noted 1 and a new object is bound
    // before its task runs, the count is 2, the numbers differ and the new object stays.
    ++g_bindings;
    return true;
}

// `destroy` does not set the count back; a restart at 0 could make a new binding look like an old
// one.
unsigned SystemFunctionManager::bindings() { return g_bindings.load(); }

void SystemFunctionManager::sendEmail(const char* subject, const char* body) {
    java_.callVoid(kSendEmail, "SystemFunctionManager::sendEmail() failed!", subject, body);
}

void SystemFunctionManager::popAlertDialog(const char* message) {
    // Only adds a log line: the request still goes to callVoid, with its own failure message.
    if (!java_.ready()) jniLog("pop error!gxSFJava is null");
    java_.callVoid(kPopAlertDialog, "SystemFunctionManager::popAlertDialog() failed!", message);
}

void SystemFunctionManager::makeToast(const char* message) {
    java_.callVoid(kMakeToast, "SystemFunctionManager::makeToast() failed!", message);
}

void SystemFunctionManager::cacheMoreGame() {
    java_.callVoid(kCacheMoreGame, "SystemFunctionManager::cacheMoreGame() failed!");
}

void SystemFunctionManager::showMoreGame() {
    java_.callVoid(kShowMoreGame, "SystemFunctionManager::showMoreGame() failed!");
}

void SystemFunctionManager::go2MarketDetail(const std::string& packageName) {
    java_.callVoid(kGo2MarketDetail, "SystemFunctionManager::Go2MarketDetail() failed!", packageName);
}

void SystemFunctionManager::rating() { java_.callVoid(kRating, "SystemFunctionManager::rating() failed!"); }

void SystemFunctionManager::contactUs() { java_.callVoid(kContactUs, "SystemFunctionManager::ContactUs() failed!"); }

void SystemFunctionManager::sendEmailAndAssetPic(const std::string& subject, const std::string& body,
                                                 const std::string& assetPath) {
    java_.callVoid(kSendEmailAndAssetPic, "SystemFunctionManager::sendEmailAndAssetPic() failed!", subject, body,
                   assetPath);
}

void SystemFunctionManager::sendEmailAndFilePic(const std::string& subject, const std::string& body,
                                                const std::string& filePath) {
    java_.callVoid(kSendEmailAndFilePic, "SystemFunctionManager::sendEmailAndFilePic() failed!", subject, body,
                   filePath);
}

std::string SystemFunctionManager::getSdCardPath() {
    // The argument after the message is the answer when Java gives none; here it is an empty path,
    // which callers must check before building file names on it.
    return java_.call(kGetSdCardPath, "SystemFunctionManager::getSdCardPath() failed!", std::string());
}

bool SystemFunctionManager::checkNetworkAvailable() {
    // Falls back to true, so an unanswered question does not count as being offline.
    return java_.call(kCheckNetworkAvailable, "SystemFunctionManager::checkNetworkAvailable() failed!", true);
}

bool SystemFunctionManager::isTabletAvailable() {
    return java_.call(kIsTabletAvailable, "SystemFunctionManager::isTabletAvailable() failed!", true);
}

float SystemFunctionManager::densityScale() {
    // A caller that divides by the scale has to handle the fallback 0 first.
    return java_.call(kDensityScale, "SystemFunctionManager::densityScale() failed!", 0.0f);
}

// Has its own row and failure message, though the row names the same Java method as rating().
void SystemFunctionManager::rateUs() { java_.callVoid(kRateUs, "SystemFunctionManager::rateUs() failed!"); }

void SystemFunctionManager::doNewsBlast() {
    logOperation("doNewsBlast");
    java_.callVoid(kNewsBlast, "SystemFunctionManager::doNewsBlast() failed!");
}

void SystemFunctionManager::refreshDCIM(const std::string& path) {
    logOperation("refreshDCIM");
    java_.callVoid(kRefreshDCIM, "SystemFunctionManager::refreshDCIM() failed!", path);
}

int SystemFunctionManager::listAssetFiles(const std::string& dir) {
    logOperation("listAssetFiles");
    // The fallback 0 comes before the Java argument `dir`. An unanswered request therefore looks
    // the same as an empty folder.
    return java_.call(kListAssetFiles, "SystemFunctionManager::listAssetFiles() failed!", 0, dir);
}
