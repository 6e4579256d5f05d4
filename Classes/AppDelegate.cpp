/*
 * Brings the game up and carries it through background and foreground. Launch seeds the random
 * numbers, prepares the view, the design size and the search paths, then warms up the adverts and
 * opens the loading screen. Going to the background stops the drawing and the music; coming back
 * starts the drawing, runs the curtain unless an advert still covers the screen, and resumes the
 * music last.
 */
#include "AppDelegate.h"

#include <cstdlib>

#include "common/AblumLayer.h"
#include "common/OpenLayer.h"
#include "common/RVVisibleRect.h"
#include "common/ZR_adLoadingLayer.h"
#include "common/ads/AdsManager.h"
#include "common/systemfunction/GXSystemFunction.h"
#include "eng.h"
#include "shell/LoadingLayer.h"

const std::vector<std::string> AppDelegate::searchPaths = {"stageart/", "stageart/hamburger", "android/"};
const char* const AppDelegate::shareMailTitle = "Snack Alley";
const char* const AppDelegate::shareMailBody =
    "let's run the carnival farm to get snack alley ingredients to make tons of yummy snack alleys.";

void AppDelegate::initGLContextAttrs() {
    // These settings shape the view that applicationDidFinishLaunching creates, so they have to be
    // in place before it.
    eng::GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    attrs.multisamplingCount = 0;
    eng::GLView::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
    // Seeds rand(), from which getNewRequire draws the next room; without a seed each launch would
    // draw the same sequence.
    std::srand(static_cast<unsigned>(eng::PlatformClock::calendarSeconds()));

    auto* director = eng::Director::getInstance();
    if (!director->getOpenGLView()) director->setOpenGLView(eng::GLView::create(viewName));
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60);

    RVVisibleRect::setupVisibleRect(designWidth, designHeight);
    // Has to come before LoadingLayer::create() below, whose pictures are looked up through these
    // folders.
    eng::FileUtils::getInstance()->setSearchPaths(searchPaths);

    AdsManager::getInstance()->preloadAllAds();
    {
        GXSystemFunction systemFunction;
        systemFunction.cacheMoreGame();
    }
    AblumLayer::mailTitle = shareMailTitle;
    AblumLayer::mailcontent = shareMailBody;

    openLayer("AppDelegate", LoadingLayer::create());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
    eng::AudioEngine::getInstance()->pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    // The curtain runs whatever waits in its slot: a step left while a full-screen ad covered
    // the screen goes on now that the ad has closed.
    if (!AdsManager::getInstance()->isFullScreenShowing())
        AdLoadingLayerBase::showLoading<ZR_adLoadingLayer>(false, nullptr, curtainZOrder);
    eng::AudioEngine::getInstance()->resumeBackgroundMusic();
}
