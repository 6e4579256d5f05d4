/*
 * Plays an interstitial over the game: offers an ad, advances in small steps until the count of
 * requests rises, then opens and closes it, withdrawing the offer on success and on a timeout
 * alike.
 */
#include "AdScript.h"

#include <string>

#include "common/ads/AdsType.h"
#include "harness/Harness.h"

namespace h = eng::harness;

namespace script {

namespace {
int interstitialRequests() { return h::javaCallCount("AdsManager.showAds(" + std::to_string(kTypeInterstitialAds) + ")"); }
}  // namespace

Result AdScript::interstitialAtTheCurtain(double within) const {
    h::adAnswers().adReady = true;
    // Requests from before the call may already be counted, so only a change from this figure
    // shows a new one.
    const int before = interstitialRequests();
    constexpr double step = 0.1;
    for (double waited = 0; interstitialRequests() == before; waited += step) {
        if (waited > within) {
            h::adAnswers().adReady = false;
            return Result::stuck("no curtain asked for an interstitial within " + std::to_string(within) + " s");
        }
        child_.wait(step);
    }
    h::adOpened(kTypeInterstitialAds);
    child_.moment("interstitial");
    h::adClosed(kTypeInterstitialAds);
    h::adAnswers().adReady = false;
    return Result::done();
}

}  // namespace script
