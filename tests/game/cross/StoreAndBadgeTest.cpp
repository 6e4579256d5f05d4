// The icon store's rotation and the more-games badge that shows it: where the badge stands, what
// a tap opens and when, and answers that arrive for a badge that has gone.
#include "CrossFixture.h"
#include "cross/UILayer.h"

namespace cross_test {
namespace {

const char* const kListPath = "/project/getNewListAllIcon";

class StoreAndBadgeTest : public CrossTest {
protected:
    // Three games; their icons are served only when asked for.
    void serveThree(bool held = false) {
        serve(kListPath,
              listJson({entryJson(0, "/g/icon0.png", "https://store.example/g0"),
                        entryJson(1, "/g/icon1.png", "https://store.example/g1"),
                        entryJson(2, "/g/icon2.png", "market://details?id=g2")}),
              200, held);
    }
    void serveIcons(bool held = false) {
        for (int i = 0; i < 3; ++i)
            serve("/pictures/g/icon" + std::to_string(i) + ".png", picture(120, 120), 200, held);
    }
    // The icons asked of the picture server, in order.
    std::vector<std::string> iconRequests() const {
        std::vector<std::string> icons;
        for (const LoopbackServer::Request& request : server.received())
            if (request.target.rfind("/pictures/", 0) == 0) icons.push_back(request.target.substr(12));
        return icons;
    }
    bool listArrived() {
        return deliverUntil([] { return !IconCrossManager::getInstance()->iconList.empty(); });
    }
    UILayer* openBadge() {
        UILayer* badge = UILayer::create();
        screen->addChild(badge);
        h::frames(1);  // its attention loop starts with a choice
        return badge;
    }
};

TEST_F(StoreAndBadgeTest, TheStoreRotatesFromTheSecondEntryAndOnlyOnceEnabled) {
    serveThree();  // icons are not served: every choice asks for its icon again
    IconCrossManager* store = IconCrossManager::getInstance();
    int closed = 0;
    store->closeCallback = [&closed] { ++closed; };
    store->showIcon();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(server.received().empty());  // never enabled: nothing

    store->crossIcon(nullptr);
    for (int i = 0; i < 4; ++i) {
        store->showIcon();
        ASSERT_TRUE(settle());
    }
    EXPECT_EQ(iconRequests(), (std::vector<std::string>{"icon1.png", "icon2.png", "icon0.png", "icon1.png"}));
    EXPECT_EQ(requestsFor(kListPath), 1u);  // a filled list is never asked for again
    EXPECT_EQ(closed, 0);

    IconCrossManager::reset();
    serve(kListPath, listJson({entryJson(5, "/g/only.png", "https://store.example/5")}));
    store->crossIcon(nullptr);
    for (int i = 0; i < 3; ++i) {
        store->showIcon();
        ASSERT_TRUE(settle());
    }
    EXPECT_EQ(requestsFor("/pictures/g/only.png"), 3u);

    IconCrossManager::reset();
    serve(kListPath, "{\"ret\":4}");
    store->closeCallback = [&closed] { ++closed; };
    store->crossIcon(nullptr);
    store->showIcon();
    ASSERT_TRUE(settle());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(store->iconList.empty());
}

TEST_F(StoreAndBadgeTest, TheBadgeStandsAtTheRightEdgeAndATapOpensTheGameShownOncePerThreeSeconds) {
    serveThree();
    serveIcons();
    UILayer* layer = UILayer::create();
    eng::Node* badge = layer->getChildByName("cross_badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->isVisible());  // until its first picture
    const eng::Vec2 resting = h::centreOf(badge);
    EXPECT_NEAR(resting.x, 902.4f, 0.01f);
    EXPECT_NEAR(resting.y, 187.6f, 0.01f);
    screen->addChild(layer);
    h::frames(1);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(iconRequests(), (std::vector<std::string>{"icon1.png"}));

    // The badge hops and spins: the child aims at the icon where it is.
    auto tapIcon = [] { h::tap(h::centreOf(h::find("cross_badge_icon"))); };
    h::advance(0.6);  // the picture has faded in
    tapIcon();
    EXPECT_EQ(eng::openedURLs(), (std::vector<std::string>{"https://store.example/g1"}));
    EXPECT_FALSE(HttpConst::getIsCanShowAd());
    h::advance(1.0);
    tapIcon();
    EXPECT_EQ(eng::openedURLs().size(), 1u);
    h::advance(2.0);  // 3 s after the first tap
    tapIcon();
    EXPECT_EQ(eng::openedURLs().size(), 2u);

    // 10 s into the cycle the badge moves on to the next game, which is then the one opened.
    h::advance(10.0 - 3.6);
    ASSERT_TRUE(settle());
    EXPECT_EQ(iconRequests(), (std::vector<std::string>{"icon1.png", "icon2.png"}));
    h::advance(0.6);
    tapIcon();
    EXPECT_EQ(eng::openedURLs().back(), "market://details?id=g2");
}

TEST_F(StoreAndBadgeTest, TwoListRequestsInFlightBothAppend) {
    serveThree(true);
    UILayer* badge = openBadge();
    badge->showIcon();  // the store is still empty: a second request
    ASSERT_TRUE(awaitRequests(2));
    server.openGate();
    ASSERT_TRUE(settle());
    EXPECT_EQ(requestsFor(kListPath), 2u);
    EXPECT_EQ(IconCrossManager::getInstance()->iconList.size(), 6u);
}

TEST_F(StoreAndBadgeTest, ABadgeGoneBeforeItsPictureArrivesIsNotTouched) {
    serveThree();
    serveIcons(true);
    UILayer* badge = openBadge();
    ASSERT_TRUE(listArrived());  // its icon is held
    badge->removeFromParent();
    h::frames(1);  // the layer is freed
    server.openGate();
    ASSERT_TRUE(settle());
    EXPECT_EQ(h::find("cross_badge"), nullptr);
    EXPECT_TRUE(cached("icon1.png"));  // the cache still gets the picture
}

TEST_F(StoreAndBadgeTest, APictureArrivingAfterTheBadgeStartedLeavingIsNotDrawnAndAForeignLinkIsNotOpened) {
    serve(kListPath, listJson({entryJson(0, "/g/icon0.png", "javascript:alert(1)")}));
    serveIcons(true);
    UILayer* badge = openBadge();
    ASSERT_TRUE(listArrived());
    badge->onExitTransitionDidStart();  // leaving: the holder is let go
    server.openGate();
    ASSERT_TRUE(settle());
    eng::Node* holder = h::find("cross_badge");
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->isVisible());

    badge->removeFromParent();
    h::frames(1);
    UILayer* again = openBadge();  // cached now: shown at once
    ASSERT_NE(again, nullptr);
    h::advance(0.6);
    h::tap(h::centreOf(h::find("cross_badge_icon")));
    EXPECT_TRUE(eng::openedURLs().empty());
    EXPECT_TRUE(HttpConst::getIsCanShowAd());
    EXPECT_TRUE(h::logged("not an http, https or market link"));
}

}  // namespace
}  // namespace cross_test
