// The native entries of com.common.ads.AdsManager. Events run on the engine's main thread.
#include <jni.h>

#include "common/ads/AdsManagerJni.h"
#include "eng.h"

namespace {
void postEvent(void (AdsManagerJni::*event)(int), jint type) {
    eng::MainThreadQueue::post([event, type] { (AdsManagerJni::getInstance()->*event)(type); });
}
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_init(JNIEnv* env, jobject object) {
    AdsManagerJni::init(env, object);
}

JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onLoadedSuccess(JNIEnv*, jobject, jint type) {
    postEvent(&AdsManagerJni::onLoadedSuccess, type);
}

JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onLoadedFail(JNIEnv*, jobject, jint type) {
    postEvent(&AdsManagerJni::onLoadedFail, type);
}

JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onAdsOpened(JNIEnv*, jobject, jint type) {
    postEvent(&AdsManagerJni::onAdsOpened, type);
}

JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onAdsClosed(JNIEnv*, jobject, jint type) {
    postEvent(&AdsManagerJni::onAdsClosed, type);
}

JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onAdsClicked(JNIEnv*, jobject, jint type) {
    postEvent(&AdsManagerJni::onAdsClicked, type);
}

// Java: native void onOtherEvent(int adType, String event). Other events carry nothing the game uses.
JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onOtherEvent(JNIEnv*, jobject, jint, jstring) {}

}  // extern "C"
