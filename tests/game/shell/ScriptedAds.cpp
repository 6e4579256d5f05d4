/*
 * Plays the Java side of the ad bridge in both directions. The constructor puts a lambda into the
 * static slot AdsManagerJni::scriptedAnswer; it records each question and answers from the flags
 * as they stand at that moment. The event methods call the exported Java entries directly, with
 * null for the JNI arguments. The lambda holds this and the slot is shared, so keep one instance
 * at a time, alive as long as questions may come.
 */
#include "ScriptedAds.h"

#include <jni.h>

#include <algorithm>
#include <optional>

#include "common/ads/AdsManagerJni.h"

extern "C" {
JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onLoadedSuccess(JNIEnv*, jobject, jint type);
JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onLoadedFail(JNIEnv*, jobject, jint type);
JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onAdsOpened(JNIEnv*, jobject, jint type);
JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onAdsClosed(JNIEnv*, jobject, jint type);
}

namespace {
bool fullScreenKind(ADS_TYPE kind) { return kind == kTypeInterstitialAds || kind == kTypeCrosspromoAds; }
}  // namespace

ScriptedAds::ScriptedAds() {
    AdsManagerJni::scriptedAnswer = [this](const char* method, int type) -> std::optional<bool> {
        const std::string name = method;
        asked.emplace_back(name, type);
        if (name == "isFullScreenShowing") return fullScreenShowing;
        if (name == "isPreloaded") return type == kTypeInterstitialAds && interstitialPreloaded;
        // adReady decides only for the two full-screen kinds; showing another kind succeeds
        // whatever the flag says.
        if (name == "showAds") return fullScreenKind(static_cast<ADS_TYPE>(type)) ? adReady : true;
        return std::nullopt;
    };
}

ScriptedAds::~ScriptedAds() { AdsManagerJni::scriptedAnswer = nullptr; }

void ScriptedAds::loaded(ADS_TYPE kind) { Java_com_common_ads_AdsManager_onLoadedSuccess(nullptr, nullptr, kind); }
void ScriptedAds::failed(ADS_TYPE kind) { Java_com_common_ads_AdsManager_onLoadedFail(nullptr, nullptr, kind); }

void ScriptedAds::opened(ADS_TYPE kind) {
    // The flag changes before the event goes out, so a handler that asks isFullScreenShowing
    // already gets the new state.
    if (fullScreenKind(kind)) fullScreenShowing = true;
    Java_com_common_ads_AdsManager_onAdsOpened(nullptr, nullptr, kind);
}

void ScriptedAds::closed(ADS_TYPE kind) {
    if (fullScreenKind(kind)) fullScreenShowing = false;
    Java_com_common_ads_AdsManager_onAdsClosed(nullptr, nullptr, kind);
}

int ScriptedAds::showRequests(ADS_TYPE kind) const {
    return static_cast<int>(std::count(asked.begin(), asked.end(), std::pair<std::string, int>("showAds", kind)));
}
