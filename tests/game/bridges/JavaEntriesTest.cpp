// Calls from Java that a JVM cannot make (a jboolean of 2, a null environment), made directly.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <utility>
#include <vector>

#include "GameTest.h"
#include "common/RuntimePermission/RuntimePermissionManager.h"
#include "common/ads/AdsManager.h"
#include "core/Log.h"
#include "core/MainThreadQueue.h"

extern "C" {
// These entries are declared by hand, and C linkage carries no parameter types, so the linker
// would not notice a signature that differs from the definition. Change both together.
void Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted(JNIEnv*, jobject, jint, jboolean);
void Java_com_common_android_permission_PermissionJNI_nativeInit(JNIEnv*, jobject);
void Java_com_common_android_jni_GXSystemFunction_nativeInit(JNIEnv*, jobject);
void Java_com_common_android_LaunchActivity_nativeInit(JNIEnv*, jobject);
void Java_com_common_ads_AdsManager_init(JNIEnv*, jobject);
void Java_com_common_ads_AdsManager_onLoadedSuccess(JNIEnv*, jobject, jint);
void Java_com_common_ads_AdsManager_onLoadedFail(JNIEnv*, jobject, jint);
void Java_com_common_ads_AdsManager_onAdsOpened(JNIEnv*, jobject, jint);
}

namespace {

class JavaEntries : public GameTest {};

// A jboolean is an unsigned byte, so native code can be handed 2 or 255. Comparing it with
// JNI_TRUE, which is 1, would turn those into a refusal; only zero may mean that.
TEST_F(JavaEntries, AnyNonZeroJbooleanCountsAsGranted) {
    const std::vector<std::pair<jboolean, bool>> cases = {{0, false}, {1, true}, {2, true}, {255, true}};
    std::vector<std::pair<int, bool>> answers;
    RuntimePermissionManager::getInstance()->permissionCallback = [&](int code, bool granted) {
        answers.emplace_back(code, granted);
    };
    for (const auto& [raw, expected] : cases) {
        // Emptied on each pass, so that the size check below counts the answers of this call
        // alone.
        answers.clear();
        Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted(nullptr, nullptr, 5, raw);
        EXPECT_TRUE(answers.empty()) << "answered on the Java thread";
        // The entry only queues the answer. Draining runs it here, on the thread of the test,
        // which plays the main thread.
        eng::MainThreadQueue::drain();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], std::make_pair(5, expected)) << "jboolean " << int(raw);
    }
}

// Each entry is called with a null environment and has to return after logging, without using it.
TEST_F(JavaEntries, InitWithoutAnEnvironmentIsALoggedFailure) {
    const std::vector<std::pair<void (*)(JNIEnv*, jobject), std::string>> cases = {
        {Java_com_common_ads_AdsManager_init, "get AdsManagerJni class Failed!"},
        {Java_com_common_android_jni_GXSystemFunction_nativeInit, "get GXSystemFunction class Failed!"},
        {Java_com_common_android_permission_PermissionJNI_nativeInit, "get GXSystemFunction class Failed!"},
        {Java_com_common_android_LaunchActivity_nativeInit, "get JavaVM Failed!"},
    };
    for (const auto& [entry, line] : cases) {
        // Two of the entries log the same line. Without clearing, the second of them would pass on
        // the line left by the first.
        eng::LogCapture::clear();
        entry(nullptr, nullptr);
        EXPECT_TRUE(eng::LogCapture::contains(line)) << line;
        // A failed init must leave no work behind that would run later on the main thread.
        EXPECT_EQ(eng::MainThreadQueue::pending(), 0u) << line;
    }
}

// Writes each event down as text with the number of its kind. The failure message stands in quotes
// so that an empty one can be seen. Events without an override here leave no trace.
struct Recorder : AdsManagerDelegate {
    std::vector<std::string> events;
    void onAdsLoaded(ADS_TYPE kind) override { events.push_back("loaded " + std::to_string(kind)); }
    void onAdsLoadFailed(std::string message, ADS_TYPE kind) override {
        events.push_back("failed '" + message + "' " + std::to_string(kind));
    }
    void onAdsExpanded(ADS_TYPE kind) override { events.push_back("expanded " + std::to_string(kind)); }
};

TEST_F(JavaEntries, AdEventsRunTheManagerCallbackThenTheDelegate) {
    AdsManager* manager = AdsManager::getInstance();
    Recorder client;
    std::vector<std::string> order;
    manager->adsLoadedCallback = [&](ADS_TYPE kind) {
        order.push_back("callback " + std::to_string(kind));
        // This check runs during the drain, between the manager's callback and the delegate, and
        // so proves their order; comparing the two lists afterwards could not.
        EXPECT_TRUE(client.events.empty()) << "delegate ran before the manager's callback";
    };
    manager->delegate = &client;
    Java_com_common_ads_AdsManager_onLoadedSuccess(nullptr, nullptr, 8);
    // The Java entry has no parameter for a message, so the delegate receives an empty one.
    Java_com_common_ads_AdsManager_onLoadedFail(nullptr, nullptr, 4);
    eng::MainThreadQueue::drain();
    // The callback refers to locals of this test, while the manager is shared and lives on, so it
    // is taken out before they go.
    manager->adsLoadedCallback = nullptr;
    EXPECT_EQ(order, std::vector<std::string>{"callback 8"});
    EXPECT_EQ(client.events, (std::vector<std::string>{"loaded 8", "failed '' 4"}));
}

// Setting a delegate replaces the one before it, so the first hears nothing of event 2. Event 4 is
// drained while there is no delegate and is dropped, not kept: setting one afterwards and draining
// again delivers nothing.
TEST_F(JavaEntries, OnlyTheLastClientHearsAndNothingWaitsForALaterOne) {
    AdsManager* manager = AdsManager::getInstance();
    Recorder first, second;
    manager->delegate = &first;
    manager->delegate = &second;
    Java_com_common_ads_AdsManager_onAdsOpened(nullptr, nullptr, 2);
    eng::MainThreadQueue::drain();
    manager->delegate = nullptr;
    Java_com_common_ads_AdsManager_onAdsOpened(nullptr, nullptr, 4);
    eng::MainThreadQueue::drain();
    manager->delegate = &first;
    eng::MainThreadQueue::drain();
    EXPECT_TRUE(first.events.empty());
    EXPECT_EQ(second.events, std::vector<std::string>{"expanded 2"});
}

}  // namespace
