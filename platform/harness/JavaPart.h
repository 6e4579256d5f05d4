#pragma once
// The application's Java part, for the library running without a JVM (the host, the native
// tests): a JNI environment that serves the Java classes the game's bridges name (the ad
// manager, the system functions, the permission asker, the GL view), handed to the game's
// native entries the way those classes hand themselves over at start. The game's bridge code
// runs unchanged on it. setUp plugs it in afresh: no ad to show, nothing recorded, permissions
// granted.
#include <string>
#include <vector>

namespace eng::harness {

// What the ad network answers.
struct AdAnswers {
    bool adReady = false;  // a full-screen ad (cross-promotion 2, interstitial 4) is there to show
    bool fullScreenShowing = false;
    bool interstitialPreloaded = false;
};
AdAnswers& adAnswers();

// The ad network's events, sent as the Java class sends them: posted to the main thread, they
// run at the next frame. A full-screen kind (2, 4) is shown as the Java part shows it, as an
// activity of its own: opening it covers the screen and sends the game to the background
// (sendToBackground, Harness.h), closing it uncovers the screen and brings the game back to the
// foreground, in that order.
void adLoaded(int kind);
void adFailed(int kind);
void adOpened(int kind);
void adClosed(int kind);
void adClicked(int kind);

// Every call the game made on the Java part since setUp, in order: "AdsManager.showAds(4)",
// "GXSystemFunction.showMoreGame()", "GXSystemFunction.go2MarketDetail(com.example)".
const std::vector<std::string>& javaCalls();
int javaCallCount(const std::string& call);  // how often exactly that call was made

// How the child answers a permission request: at the next frame, or not at all.
enum class PermissionAnswer { Grant, Refuse, Never };
void answerPermissions(PermissionAnswer answer);

// What the system answers.
struct SystemAnswers {
    bool networkAvailable = true;
    bool tablet = false;
    float densityScale = 2.0f;
};
SystemAnswers& systemAnswers();

// The library without its Java part until the next setUp: every bridge call answers with its
// failure line and its neutral value.
void unplugJavaPart();

}  // namespace eng::harness
