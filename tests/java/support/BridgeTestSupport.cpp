// Native entries of bridgetest.Native: the JVM tests drive the game's facades through these and
// play the engine's main thread by draining its queue themselves.
#include <jni.h>

#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "android/JniCall.h"
#include "common/AblumLayer.h"
#include "common/DeviceInfo.h"
#include "common/FilePathUtil.h"
#include "common/FileUtility.h"
#include "common/JNiLunchActivityClass.h"
#include "common/RuntimePermission/EventMotionCotrol.h"
#include "common/RuntimePermission/RuntimePermissionManager.h"
#include "common/ads/AdsManager.h"
#include "common/ads/BannerAds.h"
#include "common/ads/CrosspromoAds.h"
#include "common/ads/InterstitialAds.h"
#include "common/ads/QVMNativeAds.h"
#include "common/systemfunction/GXSystemFunction.h"
#include "common/systemfunction/android/SystemFunctionManager.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "core/MainThreadQueue.h"
#include "core/OpenUrl.h"
#include "render/Image.h"
#include "scene/RenderTexture.h"
#include "storage/FileUtils.h"

namespace {

// Both are set by Native.drain and read by where(), which needs the two together: the flag is also
// true for another thread that runs during a drain, and the thread id keeps its value after the
// drain has ended.
bool g_draining = false;
std::thread::id g_drainThread;

// "@main" when the work runs inside a drain on the draining thread, the engine's main thread here.
std::string where() { return g_draining && std::this_thread::get_id() == g_drainThread ? "@main" : "@other"; }

// Takes a bool or, below, a float. A string literal passed here would turn into a bool and come
// out as "true".
std::string text(bool value) { return value ? "true" : "false"; }

std::string text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Writes each ad callback down as one word with the thread it arrived on, for example
// "loaded(2)@main", so a Java test can compare the order, the arguments and the thread in a single
// string.
struct RecordingDelegate : AdsManagerDelegate {
    std::vector<std::string> events;
    void add(const std::string& event) { events.push_back(event + where()); }
    void onAdsLoaded(ADS_TYPE kind) override { add("loaded(" + std::to_string(kind) + ")"); }
    void onAdsLoadFailed(std::string message, ADS_TYPE kind) override {
        add("failed(" + message + "," + std::to_string(kind) + ")");
    }
    void onAdsClicked(ADS_TYPE kind) override { add("clicked(" + std::to_string(kind) + ")"); }
    void onAdsExpanded(ADS_TYPE kind) override { add("expanded(" + std::to_string(kind) + ")"); }
    void onAdsCollapsed(ADS_TYPE kind) override { add("collapsed(" + std::to_string(kind) + ")"); }
};
// Lives as long as the process, because AdsManager is handed its bare address and may call it at
// any later time.
RecordingDelegate g_delegate;
// Filled by the stored permission callback and emptied whenever a callback is stored or removed.
std::vector<std::string> g_permissionAnswers;

// Puts a space between items and does not escape spaces inside them: {"a", "b"} gives "a b", and
// an empty list gives "".
std::string join(const std::vector<std::string>& items) {
    std::string joined;
    for (const auto& item : items) joined += (joined.empty() ? "" : " ") + item;
    return joined;
}

using Operation = std::function<std::string(long)>;

// The number from Java goes through unchecked, so a test can also send a value that is not one of
// the enum's names.
ADS_TYPE kind(long arg) { return static_cast<ADS_TYPE>(arg); }

// Maps the names the Java tests use to calls on the facades. Every operation has the same shape,
// one number in and one string out: a bool comes back as "true" or "false", a count as digits, and
// a call without a result as "". The table is built on first use; a static local is initialised
// once even if that first use is on the worker thread of callOnNativeThread.
const std::map<std::string, Operation>& operations() {
    static const std::map<std::string, Operation> table = {
        {"ads.preloadAllAds",
         [](long) {
             AdsManager::getInstance()->preloadAllAds();
             return "";
         }},
        {"ads.preloadAds",
         [](long a) {
             AdsManager::getInstance()->preloadAds(kind(a));
             return "";
         }},
        {"ads.showAds", [](long a) { return text(AdsManager::getInstance()->showAds(kind(a))); }},
        {"ads.removeAds",
         [](long a) {
             AdsManager::getInstance()->removeAds(kind(a));
             return "";
         }},
        {"ads.setVisiable",
         [](long a) {
             // The argument picks only the ad kind; visibility is fixed at true.
             AdsManager::getInstance()->setVisiable(kind(a), true);
             return "";
         }},
        {"ads.pauseAds",
         [](long a) {
             AdsManager::getInstance()->pauseAds(kind(a));
             return "";
         }},
        {"ads.resumeAds",
         [](long a) {
             AdsManager::getInstance()->resumeAds(kind(a));
             return "";
         }},
        {"ads.setDebugMode",
         [](long) {
             AdsManager::getInstance()->setDebugMode(true);
             return "";
         }},
        {"ads.setLayoutBanner",
         [](long a) {
             // Here the number is a layout, not an ad kind.
             AdsManager::getInstance()->setLayoutBanner(static_cast<LAYOUT_TYPE>(a));
             return "";
         }},
        {"ads.isFullScreenShowing", [](long) { return text(AdsManager::getInstance()->isFullScreenShowing()); }},
        {"ads.destroy",
         [](long) {
             AdsManager::getInstance()->destroy();
             return "";
         }},
        {"interstitial.isPreloaded", [](long) { return text(InterstitialAds::getInstance()->isPreloaded()); }},
        {"crosspromo.isPreloaded", [](long) { return text(CrosspromoAds::getInstance()->isPreloaded()); }},
        {"banner.isAutoShow", [](long) { return text(BannerAds::getInstance()->isAutoShow()); }},
        {"native.preload",
         [](long) {
             QVMNativeAds::getInstance()->preload();
             return "";
         }},
        {"native.setVisible",
         [](long) {
             QVMNativeAds::getInstance()->setVisible(false);
             return "";
         }},

        {"sys.sendEmail",
         [](long) {
             GXSystemFunction().sendEmail("Hi", "Body");
             return "";
         }},
        {"sys.sendEmailAndFilePic",
         [](long) {
             GXSystemFunction().sendEmailAndFilePic("Snack Alley", "let's run", "/p/1.png");
             return "";
         }},
        {"sys.popAlertDialog",
         [](long) {
             GXSystemFunction().popAlertDialog("Alert");
             return "";
         }},
        {"sys.checkNetworkAvailable", [](long) { return text(GXSystemFunction().checkNetworkAvailable()); }},
        {"sys.isTablet", [](long) { return text(GXSystemFunction().isTablet()); }},
        {"sys.listAssetFiles", [](long) { return std::to_string(GXSystemFunction().listAssetFiles("b/icons/")); }},
        {"sys.showMoreGame",
         [](long) {
             GXSystemFunction().showMoreGame();
             return "";
         }},
        {"sys.cacheMoreGame",
         [](long) {
             GXSystemFunction().cacheMoreGame();
             return "";
         }},
        {"sys.showPrivacy",
         [](long) {
             GXSystemFunction().showPrivacy();
             return "";
         }},
        {"sys.showNewsBlast",
         [](long) {
             GXSystemFunction().showNewsBlast(kNewsBlastDefault);
             return "";
         }},
        {"sys.makeToast",
         [](long) {
             GXSystemFunction().makeToast("Toast");
             return "";
         }},
        {"sys.refreshDCIM",
         [](long) {
             GXSystemFunction().refreshDCIM("/p/2.jpg");
             return "";
         }},
        {"sys.rateUs",
         [](long) {
             GXSystemFunction().rateUs();
             return "";
         }},
        {"sys.rating",
         [](long) {
             GXSystemFunction().rating();
             return "";
         }},
        {"sys.go2MarketDetail",
         [](long) {
             GXSystemFunction().go2MarketDetail("com.example.game");
             return "";
         }},
        {"sys.contactUs",
         [](long) {
             GXSystemFunction().contactUs();
             return "";
         }},
        {"sys.densityScale", [](long) { return text(GXSystemFunction().densityScale()); }},
        {"sys.openUrl",
         [](long) {
             // Clearing the record first means the answer can only be a URL opened by this call;
             // if none was recorded the answer is "".
             eng::clearOpenedURLs();
             GXSystemFunction().openUrl("https://example.com/privacy");
             return eng::openedURLs().empty() ? std::string() : eng::openedURLs().back();
         }},
        {"sys.getSDCardPath", [](long) { return GXSystemFunction().getSDCardPath(); }},
        {"sys.sendEmailAndAssetPic",
         [](long) {
             SystemFunctionManager::getInstance()->sendEmailAndAssetPic("T", "B", "a/1.png");
             return "";
         }},
        {"sys.saveToAlbum",
         [](long) {
             // Four RGBA pixels: opaque red, green and blue, then a dark one with alpha 0, so a
             // saved file can be checked for channel order and for what becomes of transparency.
             const unsigned char pixels[4 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 0};
             eng::RefPtr<eng::Image> image(eng::Image::createWithRawData(pixels, 2, 2));
             // Stays "none" if the callback has not run when saveToAlbum returns. The callback
             // writes to this local by reference, so it must not be called after the operation has
             // returned.
             std::string answer = "none";
             GXSystemFunction().saveToAlbum(
                 image.get(), [&](bool saved) { answer = text(saved); }, "Snack Alley");
             return answer;
         }},

        {"album.share",  // the pop-up's share, granted that many times, on a 2 x 2 picture
         [](long times) {
             // These are static members and keep their values after the operation, for later
             // operations in the same process.
             AblumLayer::mailTitle = "Snack Alley";
             AblumLayer::mailcontent = "let's run";
             eng::RefPtr<eng::RenderTexture> texture(eng::RenderTexture::create(2, 2));
             texture->clear(0, 0.5f, 0, 0.5f);
             auto* album = new AblumLayer();  // no scene file: the share needs only the photo
             eng::RefPtr<AblumLayer> held(album);
             // Gives up the reference that came with new, which leaves held as the only owner; the
             // album goes when the lambda returns.
             album->release();
             album->setRender(texture.get());
             // The argument is the number of shares on the same album and photo; zero shares
             // nothing.
             for (long i = 0; i < times; ++i) album->share();
             return "";
         }},
        {"perm.request",
         [](long a) {
             // The first parameter is fixed at 1; the test's number goes in as the second.
             RuntimePermissionManager::getInstance()->requestRuntimePermissions(1, a);
             return "";
         }},
        {"touch.multi",
         [](long a) {
             EventMotionCotrol::setMultTouch(a != 0);
             return "";
         }},

        {"files.storagePath", [](long) { return FileUtility::getStoragePath(); }},
        {"files.getImgFileCount", [](long) { return std::to_string(FileUtility::getImgFileCount("b/icons/")); }},
        {"files.newSharePath", [](long) { return FilePathUtil::newSharePath(); }},
        {"files.saveToFavorite",
         [](long) {
             eng::RefPtr<eng::RenderTexture> texture(eng::RenderTexture::create(2, 2));
             texture->clear(0.5f, 0, 0, 0.5f);
             // As in sys.saveToAlbum, "none" means that the callback did not run before the call
             // returned, and the callback must not outlive this local.
             std::string answer = "none";
             FilePathUtil::saveToFavorite(
                 texture.get(), [&](bool saved) { answer = text(saved); }, "Favorites");
             return answer;
         }},
        {"files.getFilesPathByDir",
         [](long) {
             // The entry already in the list lets the test see whether it survives the call and
             // where the found paths are put.
             std::vector<std::string> paths{"kept"};
             FilePathUtil::getFilesPathByDir("/pictures", paths);
             return join(paths);
         }},

        {"device.machineInfo",
         [](long) {
             MachineInfo info = DeviceInfo::getMachineInfo();
             char diagonal[32];
             // Three fixed decimals give the test a steady text to compare: 9.7 becomes "9.700".
             std::snprintf(diagonal, sizeof diagonal, "%.3f", info.diagonalInches);
             return info.machineName + "|" + info.systemName + "|" + diagonal;
         }},
        {"device.versionCode",
         [](long) { return std::to_string(JNiLunchActivityClass::callIntFun("getVersionCode")); }},
        {"device.missingMethod",
         [](long) { return std::to_string(JNiLunchActivityClass::callIntFun("noSuchMethod")); }},

        {"clock.resetMs",
         [](long a) {
             // Milliseconds come in because the argument is a whole number, while the clock takes
             // seconds: 1500 becomes 1.5. Dividing by 1000.0 keeps the fraction.
             eng::PlatformClock::reset(a / 1000.0);
             return "";
         }},
    };
    return table;
}

// An unknown name is answered with a text and not an exception, which must not leave a native
// method into the JVM. A mistyped name then shows in the Java test's comparison.
std::string run(const std::string& name, long arg) {
    auto found = operations().find(name);
    if (found == operations().end()) return "unknown operation " + name;
    return found->second(arg);
}

// The new string is a local reference that the JVM frees after the native method returns, so
// callers hand it straight back. Text after a zero byte would be lost through c_str().
jstring javaString(JNIEnv* env, const std::string& value) { return env->NewStringUTF(value.c_str()); }

}  // namespace

extern "C" {

// Makes the calling thread the engine's main thread for the length of one drain. The flag and the
// id are set before the queue runs, since the work in it calls where() to mark its events.
JNIEXPORT void JNICALL Java_bridgetest_Native_drain(JNIEnv*, jclass) {
    g_draining = true;
    g_drainThread = std::this_thread::get_id();
    eng::MainThreadQueue::drain();
    g_draining = false;
}

// Reports the queue's length without running it, so a test can tell work that was posted from work
// done on the spot.
JNIEXPORT jint JNICALL Java_bridgetest_Native_pending(JNIEnv*, jclass) {
    return static_cast<jint>(eng::MainThreadQueue::pending());
}

// Also turns the log's echo off, and nothing here turns it on again.
JNIEXPORT void JNICALL Java_bridgetest_Native_clearLog(JNIEnv*, jclass) {
    eng::LogCapture::setEcho(false);
    eng::LogCapture::clear();
}

// Counts lines whose whole text equals the wanted one; the tag is not compared, and a line that
// merely contains the text does not count.
JNIEXPORT jint JNICALL Java_bridgetest_Native_logCount(JNIEnv* env, jclass, jstring text) {
    const std::string wanted = eng::jni::toStdString(env, text);
    int count = 0;
    for (const auto& line : eng::LogCapture::lines())
        if (line.text == wanted) ++count;
    return count;
}

// One "[tag] text" per line, oldest to newest as the capture holds them, each ended by a newline.
JNIEXPORT jstring JNICALL Java_bridgetest_Native_logLines(JNIEnv* env, jclass) {
    std::string all;
    for (const auto& line : eng::LogCapture::lines()) all += "[" + line.tag + "] " + line.text + "\n";
    return javaString(env, all);
}

// Runs the operation on the calling Java thread, which is already attached to the JVM. Where long
// has 32 bits, the cast cuts a larger jlong.
JNIEXPORT jstring JNICALL Java_bridgetest_Native_call(JNIEnv* env, jclass, jstring name, jlong arg) {
    return javaString(env, run(eng::jni::toStdString(env, name), static_cast<long>(arg)));
}

// Runs the operation on a new thread that starts out unattached to the JVM, so the facades have to
// get their own JNIEnv there. The name is converted before the thread starts and the answer after
// it ends, because env belongs to the calling thread. That thread waits in join and cannot drain
// meanwhile, so an operation that waited for queued work would hang.
JNIEXPORT jstring JNICALL Java_bridgetest_Native_callOnNativeThread(JNIEnv* env, jclass, jstring name, jlong arg) {
    const std::string operation = eng::jni::toStdString(env, name);
    std::string answer;
    std::thread worker([&] { answer = run(operation, static_cast<long>(arg)); });
    worker.join();
    return javaString(env, answer);
}

// Starts a new recording: earlier events are dropped before the delegate is set, and it stays set
// afterwards.
JNIEXPORT void JNICALL Java_bridgetest_Native_listenToAds(JNIEnv*, jclass) {
    g_delegate.events.clear();
    AdsManager::getInstance()->delegate = &g_delegate;
}

// Reading leaves the events in place, so a second call returns the earlier ones again along with
// any new ones.
JNIEXPORT jstring JNICALL Java_bridgetest_Native_adEvents(JNIEnv* env, jclass) {
    return javaString(env, join(g_delegate.events));
}

// Stores a permission callback that records its answers under `name`; null empties the slot.
JNIEXPORT void JNICALL Java_bridgetest_Native_storePermissionCallback(JNIEnv* env, jclass, jstring name) {
    // Old answers go in either case, also when null only empties the slot.
    g_permissionAnswers.clear();
    if (!name) {
        RuntimePermissionManager::getInstance()->permissionCallback = nullptr;
        return;
    }
    const std::string label = eng::jni::toStdString(env, name);
    // The label is captured by value because the callback is called long after this function has
    // returned. An answer reads like "first:1:true@main": label, code, result and thread.
    RuntimePermissionManager::getInstance()->permissionCallback = [label](int code, bool granted) {
        g_permissionAnswers.push_back(label + ":" + std::to_string(code) + ":" + text(granted) + where());
    };
}

// Answers appear in the order they arrived and remain until the next storePermissionCallback.
JNIEXPORT jstring JNICALL Java_bridgetest_Native_permissionAnswers(JNIEnv* env, jclass) {
    return javaString(env, join(g_permissionAnswers));
}

JNIEXPORT void JNICALL Java_bridgetest_Native_setSearchPaths(JNIEnv* env, jclass, jobjectArray paths) {
    std::vector<std::string> list;
    // A null array counts as an empty list, since GetArrayLength must not be given null.
    const jsize count = paths ? env->GetArrayLength(paths) : 0;
    for (jsize i = 0; i < count; ++i) {
        // Each element's local reference is held only for its own turn of the loop, so a long
        // array does not fill the JVM's table of local references.
        eng::jni::LocalRef<jstring> path(env, static_cast<jstring>(env->GetObjectArrayElement(paths, i)));
        list.push_back(eng::jni::toStdString(env, path.get()));
    }
    eng::FileUtils::getInstance()->setSearchPaths(list);
}

JNIEXPORT jint JNICALL Java_bridgetest_Native_getFileNum(JNIEnv* env, jclass, jstring dir) {
    return FilePathUtil::getFileNum(eng::jni::toStdString(env, dir));
}

}  // extern "C"
