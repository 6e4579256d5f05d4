/*
 * Stands in for the Java side of the game: it defines the Java classes that native code calls, and
 * calls the native entries that Java would call. Methods are registered through serve(), which
 * records each call as text and then takes the answer from the current State. runtime() builds the
 * classes and their objects once, while plugJavaPart() resets State and runs the native init
 * entries again. The ad functions go the other way, delivering events to native code and, for
 * full-screen kinds, moving the game to the background and back.
 */
#include "harness/JavaPart.h"

#include <algorithm>
#include <cstdint>

#include "android/JniEnv.h"
#include "harness/Harness.h"
#include "harness/detail/JavaPartState.h"
#include "harness/detail/JniStandIn.h"
#include "storage/FileUtils.h"

// The game's native entries, as the Java classes call them.
extern "C" {
void Java_com_common_android_LaunchActivity_nativeInit(JNIEnv*, jobject);
void Java_com_common_ads_AdsManager_init(JNIEnv*, jobject);
void Java_com_common_ads_AdsManager_onLoadedSuccess(JNIEnv*, jobject, jint);
void Java_com_common_ads_AdsManager_onLoadedFail(JNIEnv*, jobject, jint);
void Java_com_common_ads_AdsManager_onAdsOpened(JNIEnv*, jobject, jint);
void Java_com_common_ads_AdsManager_onAdsClosed(JNIEnv*, jobject, jint);
void Java_com_common_ads_AdsManager_onAdsClicked(JNIEnv*, jobject, jint);
void Java_com_common_android_jni_GXSystemFunction_nativeInit(JNIEnv*, jobject);
void Java_com_common_android_permission_PermissionJNI_nativeInit(JNIEnv*, jobject);
void Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted(JNIEnv*, jobject, jint, jboolean);
}

namespace eng::harness {

namespace {

namespace jni = detail::jni;
using jni::Value;

// The ad kinds that cover the whole screen. They decide which answer showAds gives and whether an
// ad event also moves the activity.
constexpr int crossPromotion = 2, interstitial = 4;
bool fullScreenKind(int kind) { return kind == crossPromotion || kind == interstitial; }

// What plugJavaPart() puts back to defaults. The Java objects are kept apart in Objects because
// they are made once and must outlive each reset.
struct State {
    AdAnswers ads;
    SystemAnswers system;
    PermissionAnswer permissions = PermissionAnswer::Grant;
    bool adActivityInFront = false;  // a full-screen ad opened here has the game in the background
    std::vector<std::string> calls;
};
State& state() {
    static State instance;
    return instance;
}

struct Objects {
    jobject activity = nullptr, ads = nullptr, system = nullptr, permissions = nullptr;
};
Objects& objects() {
    static Objects instance;
    return instance;
}

// Gives the form in which an argument appears in a recorded call. A double gets six decimals from
// std::to_string, so 1.5 reads "1.500000"; a value of no listed type reads as empty.
std::string text(const Value& value) {
    if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (auto* l = std::get_if<std::int64_t>(&value)) return std::to_string(*l);
    if (auto* d = std::get_if<double>(&value)) return std::to_string(*d);
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (std::holds_alternative<jobject>(value)) return "object";
    return "";
}

// A missing argument or one of another type reads as 0, which is not a full-screen kind.
int number(const std::vector<Value>& args, size_t index) {
    if (index >= args.size()) return 0;
    if (auto* i = std::get_if<int>(&args[index])) return *i;
    return 0;
}

std::string string(const std::vector<Value>& args, size_t index) {
    if (index >= args.size()) return "";
    if (auto* s = std::get_if<std::string>(&args[index])) return *s;
    return "";
}

// A method that records its call as "Class.name(args)" and answers what `answer` gives.
using Answer = std::function<Value(const std::vector<Value>&)>;
// An int argument of 4 to showAds is recorded as "AdsManager.showAds(4)". Without an answer
// function the method returns a default Value, which suits the void methods.
void serve(jni::Class& cls, const std::string& shortName, const std::string& name, const std::string& signature,
           Answer answer = {}, bool isStatic = false) {
    cls.method(
        name, signature,
        [call = shortName + "." + name, answer = std::move(answer)](jobject, const std::vector<Value>& args) -> Value {
            std::string line = call + "(";
            for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + text(args[i]);
            // Recorded before the answer runs, so calls made from inside the answer appear after
            // this one.
            state().calls.push_back(line + ")");
            return answer ? answer(args) : Value{};
        },
        isStatic);
}

// Regular files of a resource folder, found through the search paths as the asset manager
// finds an asset folder.
int countAssetFiles(const std::string& dir) {
    FileUtils* files = FileUtils::getInstance();
    if (dir.empty() || !files->isDirectoryExist(dir)) return 0;
    // Both "pics" and "pics/" lead to paths such as "pics/a.png", without a doubled slash.
    const std::string folder = dir.back() == '/' ? dir : dir + "/";
    const std::vector<std::string> names = files->listFiles(dir);
    return static_cast<int>(std::count_if(names.begin(), names.end(), [&](const std::string& name) {
        return files->isFileExist(folder + name) && !files->isDirectoryExist(folder + name);
    }));
}

// The answers read state() when the method is called, not when it is defined, so a change made
// through adAnswers() applies from the next call on.
void defineAds(jni::Runtime& runtime) {
    jni::Class& cls = runtime.defineClass("com/common/ads/AdsManager");
    const std::string name = "AdsManager";
    serve(cls, name, "preLoadAds", "(I)V");
    // Kinds 2 and 4 answer with adReady and any other kind with true. Nothing is opened here: the
    // opening has to be reported separately through adOpened().
    serve(cls, name, "showAds", "(I)Z", [](const std::vector<Value>& args) -> Value {
        return fullScreenKind(number(args, 0)) ? state().ads.adReady : true;
    });
    serve(cls, name, "setVisible", "(IZ)V");
    serve(cls, name, "isFullScreenShowing", "()Z", [](const auto&) -> Value { return state().ads.fullScreenShowing; });
    serve(cls, name, "setAutoShow", "(IZ)V");
    serve(cls, name, "isAutoShow", "(I)Z", [](const auto&) -> Value { return false; });
    serve(cls, name, "remove", "(I)V");
    serve(cls, name, "isPreloaded", "(I)Z", [](const std::vector<Value>& args) -> Value {
        return number(args, 0) == interstitial && state().ads.interstitialPreloaded;
    });
    serve(cls, name, "setLayout", "(II)V");
    serve(cls, name, "destroy", "()V");
    objects().ads = runtime.newObject(cls);
}

void defineSystem(jni::Runtime& runtime) {
    jni::Class& cls = runtime.defineClass("com/common/android/jni/GXSystemFunction");
    const std::string name = "GXSystemFunction";
    const char* twoStrings = "(Ljava/lang/String;Ljava/lang/String;)V";
    const char* threeStrings = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    const char* oneString = "(Ljava/lang/String;)V";
    serve(cls, name, "sendMailByIntent", twoStrings);
    serve(cls, name, "popAlertDialog", oneString);
    serve(cls, name, "makeToast", oneString);
    serve(cls, name, "cacheMoreGame", "()V");
    serve(cls, name, "showMoreGame", "()V");
    serve(cls, name, "go2MarketDetail", oneString);
    serve(cls, name, "rating", "()V");
    serve(cls, name, "contactUs", "()V");
    serve(cls, name, "sendEmailAndAssetPic", threeStrings);
    serve(cls, name, "sendEmailAndFilePic", threeStrings);
    // Files the game saves to the card therefore land in the writable folder in use at the time of
    // the call.
    serve(cls, name, "getSdCardPath", "()Ljava/lang/String;",
          [](const auto&) -> Value { return FileUtils::getInstance()->getWritablePath(); });
    serve(cls, name, "checkNetworkAvailable", "()Z",
          [](const auto&) -> Value { return state().system.networkAvailable; });
    serve(cls, name, "isTabletAvailable", "()Z", [](const auto&) -> Value { return state().system.tablet; });
    // The signature promises a Java float, but the answer is carried as a double, the
    // floating-point type that text() also reads.
    serve(cls, name, "densityScale", "()F",
          [](const auto&) -> Value { return static_cast<double>(state().system.densityScale); });
    serve(cls, name, "newsBlast", "()V");
    serve(cls, name, "refreshDCIM", oneString);
    serve(cls, name, "listAssetFiles", "(Ljava/lang/String;)I",
          [](const std::vector<Value>& args) -> Value { return countAssetFiles(string(args, 0)); });
    objects().system = runtime.newObject(cls);
}

void definePermissions(jni::Runtime& runtime) {
    jni::Class& cls = runtime.defineClass("com/common/android/permission/PermissionJNI");
    // The reply is sent from inside the request, so the native side is notified before its own
    // call returns. It passes back the request's first argument. With Never no reply comes at all,
    // as when a dialog is left unanswered.
    serve(cls, "PermissionJNI", "requestRuntimePermissions", "(IJ)V", [](const std::vector<Value>& args) -> Value {
        const PermissionAnswer answer = state().permissions;
        if (answer != PermissionAnswer::Never)
            Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted(
                jni::Runtime::instance().env(), objects().permissions, number(args, 0),
                answer == PermissionAnswer::Grant ? JNI_TRUE : JNI_FALSE);
        return {};
    });
    objects().permissions = runtime.newObject(cls);
}

void defineViewAndActivity(jni::Runtime& runtime) {
    jni::Class& view = runtime.defineClass("com/common/zrview/ZR_glView");
    // The last argument makes this a static method, so no view object has to be created for it.
    serve(view, "ZR_glView", "setMultTouch", "(Z)V", {}, true);
    // The activity class is there for the VM's hand-over; its instance and the device's display
    // metrics are not served, so the device reads as one without a launch activity.
    jni::Class& activity = runtime.defineClass("com/common/android/LaunchActivity");
    objects().activity = runtime.newObject(activity);
}

// The static initialiser runs once, on first use, and defines every class in it. The define
// functions get the runtime as a parameter because calling runtime() again during that
// initialisation would be undefined behaviour.
jni::Runtime& runtime() {
    static jni::Runtime& runtime = []() -> jni::Runtime& {
        jni::Runtime& made = jni::Runtime::instance();
        defineAds(made);
        defineSystem(made);
        definePermissions(made);
        defineViewAndActivity(made);
        return made;
    }();
    return runtime;
}

void sendAdEvent(void (*entry)(JNIEnv*, jobject, jint), int kind) { entry(runtime().env(), objects().ads, kind); }

}  // namespace

namespace detail {

void plugJavaPart() {
    // Comes first because the first call also creates the objects handed to the init entries
    // below.
    jni::Runtime& java = runtime();
    // Reset before the init entries run, so that anything they ask is answered with the defaults
    // and not with an earlier run's settings.
    state() = {};
    java.clearException();
    JNIEnv* env = java.env();
    Java_com_common_android_LaunchActivity_nativeInit(env, objects().activity);
    Java_com_common_ads_AdsManager_init(env, objects().ads);
    Java_com_common_android_jni_GXSystemFunction_nativeInit(env, objects().system);
    Java_com_common_android_permission_PermissionJNI_nativeInit(env, objects().permissions);
    // Drops the calls made by the init entries themselves, so the record starts with what the game
    // does afterwards.
    state().calls.clear();
}

}  // namespace detail

// The reference stays valid across plugJavaPart(), which assigns defaults into the same object;
// answers set before that are lost.
AdAnswers& adAnswers() { return state().ads; }
SystemAnswers& systemAnswers() { return state().system; }
void answerPermissions(PermissionAnswer answer) { state().permissions = answer; }

// These three only deliver the event. A loaded ad does not change adReady or
// interstitialPreloaded, which are set through adAnswers().
void adLoaded(int kind) { sendAdEvent(Java_com_common_ads_AdsManager_onLoadedSuccess, kind); }
void adFailed(int kind) { sendAdEvent(Java_com_common_ads_AdsManager_onLoadedFail, kind); }
void adClicked(int kind) { sendAdEvent(Java_com_common_ads_AdsManager_onAdsClicked, kind); }

// A full-screen ad is an activity of its own: the game's activity goes to the background under
// it and comes back when it closes, by then no longer covered.
void adOpened(int kind) {
    // Set before the event, so a handler that asks isFullScreenShowing already gets true.
    if (fullScreenKind(kind)) state().ads.fullScreenShowing = true;
    sendAdEvent(Java_com_common_ads_AdsManager_onAdsOpened, kind);
    // One flag covers all full-screen ads: adOpened(4) followed by adOpened(2) sends the game to
    // the background once, and the first adClosed() of either kind brings it back.
    if (fullScreenKind(kind) && !state().adActivityInFront) {
        state().adActivityInFront = true;
        sendToBackground();
    }
}

void adClosed(int kind) {
    if (fullScreenKind(kind)) state().ads.fullScreenShowing = false;
    sendAdEvent(Java_com_common_ads_AdsManager_onAdsClosed, kind);
    // Closing an ad that was not opened through adOpened() still delivers the event but leaves the
    // activity where it is.
    if (fullScreenKind(kind) && state().adActivityInFront) {
        state().adActivityInFront = false;
        bringToForeground();
    }
}

// Refers to the live list, which grows with later calls and is emptied by plugJavaPart(); copy it
// to compare two moments.
const std::vector<std::string>& javaCalls() { return state().calls; }

// Matches the whole recorded text, arguments included: "AdsManager.showAds(4)" does not count a
// call with 2.
int javaCallCount(const std::string& call) {
    const auto& calls = state().calls;
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// Clears only the VM pointer; the classes and objects built by runtime() stay.
void unplugJavaPart() { eng::jni::setJavaVM(nullptr); }

}  // namespace eng::harness
