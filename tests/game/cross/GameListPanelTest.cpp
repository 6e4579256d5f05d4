// The game list panel: when it appears, when its close button shows, what a row opens, which art
// it takes, and icons that arrive after their panel closed.
#include "CrossFixture.h"
#include "RowName.h"
#include "cross/CrossLoadingLayer.h"

namespace cross_test {
namespace {

// Path of the list request without its query, as requestsFor compares it.
const char* const kListPath = "/project/getNewListIcon";

class GameListPanelTest : public CrossTest {
protected:
    // Three entries whose icons are asked for under "/pictures/l/". With held true the list's
    // answer stays back until the gate opens.
    void serveList(bool held = false) {
        serve(kListPath,
              listJson({entryJson(0, "/l/a.png", "https://store.example/a", "first"),
                        entryJson(1, "/l/b.png", "https://store.example/b", "second"),
                        entryJson(2, "/l/c.png", "https://store.example/c", "third")}),
              200, held);
    }
    // Takes bare file names, since "/l/a.png" is cached as "a.png". Call it before the panel
    // opens, or the icons are requested from the server.
    void cacheIcons(std::initializer_list<const char*> names) {
        for (const char* name : names) putInCache(name, picture(130, 130));
    }
    static eng::Node* panel() { return h::find("cross_panel"); }
    static eng::Node* closeButton() { return h::find("cross_close"); }
    static eng::ui::ListView* list() { return dynamic_cast<eng::ui::ListView*>(h::find("cross_list")); }
    // A row's icon sprite: the only sprite of the row's clipping node.
    static eng::Sprite* iconOf(int row) {
        // Goes from the row to the child whose first child is a clipping node, and from there to
        // the sprite inside it. Null means no list, no such row or no clipping node; a row whose
        // icon failed still returns its sprite, with no texture.
        eng::Node* item = list() ? list()->getItem(row) : nullptr;
        if (!item) return nullptr;
        for (eng::Node* child : item->getChildren())
            if (auto* clip =
                    child->getChildren().empty() ? nullptr : dynamic_cast<eng::ClippingNode*>(child->getChildren()[0]))
                return dynamic_cast<eng::Sprite*>(clip->getChildren().at(0));
        return nullptr;
    }
    // With a kept list the panel stands after this one frame; without one, this only sends the
    // list request.
    void open() {
        IconListCrossManager::getInstance()->crossListIcon();
        h::frames(1);
    }
    // The first opening: the list arrives, then the panel a moment later.
    void openAndWaitForTheList() {
        open();
        // An ASSERT in a helper leaves only the helper, so the calling test runs on after a
        // failure here.
        ASSERT_TRUE(deliverUntil([] { return !IconListCrossManager::getInstance()->iconList.empty(); }));
        // The wait is counted from the list's arrival; the extra 0.05 s covers rounding to whole
        // frames.
        h::advance(IconListCrossManager::waitAfterList + 0.05);
        ASSERT_NE(panel(), nullptr);
    }
    // A real tap, so it closes the panel only while the button is visible.
    void closePanel() {
        ASSERT_NE(closeButton(), nullptr);
        h::tap(h::centreOf(closeButton()));
    }
};

TEST_F(GameListPanelTest, TheFirstOpeningWaitsForTheListThenAMomentAndASecondOneSendsNoRequest) {
    serveList();
    cacheIcons({"a.png", "b.png", "c.png"});
    IconListCrossManager* manager = IconListCrossManager::getInstance();
    int closed = 0;
    manager->closeCallback = [&closed] { ++closed; };
    open();
    ASSERT_TRUE(deliverUntil([manager] { return !manager->iconList.empty(); }));
    EXPECT_EQ(panel(), nullptr);
    // No panel at 0.1 s after the list and a panel by 0.17 s, which brackets the delay from both
    // sides.
    h::advance(0.1);
    EXPECT_EQ(panel(), nullptr);
    h::advance(0.07);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(GameTest::countOf<CrossLoadingLayer>(), 1);
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->getItems().size(), 3u);
    EXPECT_TRUE(closeButton()->isVisible());  // every icon was cached
    // A global count of the icons drawn, here one for each of the three rows.
    EXPECT_EQ(iconNum, 3);
    // The list request alone: cached icons ask the server for nothing.
    EXPECT_EQ(server.received().size(), 1u);

    h::advance(1.2);
    // Set to false so that the true after closing must have been written by the close.
    HttpConst::setIsCanShowAd(false);
    closePanel();
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(GameTest::countOf<CrossLoadingLayer>(), 0);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(HttpConst::getIsCanShowAd());

    open();  // the kept list: built at once, nothing asked
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(requestsFor(kListPath), 1u);
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(GameListPanelTest, WithOneIconFailingTheCloseButtonShowsAfterEightSeconds) {
    serveList();
    cacheIcons({"a.png", "c.png"});  // b.png is not on the server: 404
    // Filling the list by hand skips the request and the delay after it, so the panel is built
    // inside open and its 8 s start there.
    IconListCrossManager::getInstance()->iconList = HttpConst::dealListData(listJson(
        {entryJson(0, "/l/a.png", "https://store.example/a"), entryJson(1, "/l/b.png", "https://store.example/b"),
         entryJson(2, "/l/c.png", "https://store.example/c")}));
    open();
    ASSERT_NE(panel(), nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(requestsFor("/pictures/l/b.png"), 1u);
    EXPECT_FALSE(closeButton()->isVisible());
    // The 404 is already delivered, yet the button stays hidden: a failed icon does not count as
    // arrived, and only the timer can show the button now.
    EXPECT_EQ(iconOf(1)->getTexture(), nullptr);  // its row has no icon
    EXPECT_NE(iconOf(0)->getTexture(), nullptr);
    h::tap(h::centreOf(closeButton()));  // not up yet: the tap does nothing
    EXPECT_NE(panel(), nullptr);
    // settle ran just a frame per delivery, so this is a little under 8 s after opening; the next
    // 0.3 s crosses the limit.
    h::advance(7.8);
    EXPECT_FALSE(closeButton()->isVisible());
    h::advance(0.3);
    EXPECT_TRUE(closeButton()->isVisible());
}

TEST_F(GameListPanelTest, TappingTheThirdRowOpensItsLinkAndClosingWritesTheFlagBack) {
    serveList();
    cacheIcons({"a.png", "b.png", "c.png"});
    openAndWaitForTheList();
    h::advance(1.2);  // the panel has popped up
    ASSERT_NE(list(), nullptr);
    h::tap(h::centreOf(list()->getItem(2)));
    EXPECT_EQ(eng::openedURLs(), (std::vector<std::string>{"https://store.example/c"}));
    // The row's tap leaves the flag false, and closing the panel sets it to true again.
    EXPECT_FALSE(HttpConst::getIsCanShowAd());
    closePanel();
    EXPECT_TRUE(HttpConst::getIsCanShowAd());
}

struct OrientationCase {
    const char* name;
    eng::Size frame;
    // Looked for inside the full texture path. Neither row's value contains the other, so the
    // wrong orientation's art cannot match.
    std::string art;
    float aboveCentre;
    eng::Size row;
};
const OrientationCase kOrientations[] = {
    {"Landscape", {960, 640}, "cross/h/bth_.png", 40, {650, 84}},
    {"Portrait", {640, 960}, "cross/bth_.png", 0, {500, 135}},
};

class GameListPanelOrientationTest : public GameListPanelTest, public ::testing::WithParamInterface<OrientationCase> {
protected:
    eng::Size frame() const override { return GetParam().frame; }
};

TEST_P(GameListPanelOrientationTest, TheArtAndPlaceFollowTheOrientation) {
    const OrientationCase& c = GetParam();
    serveList();
    // One entry with empty paths is enough for the layout: its row is still built, while its icon
    // is refused.
    IconListCrossManager::getInstance()->iconList = HttpConst::dealListData(listJson({entryJson(0, "", "")}));
    open();
    ASSERT_NE(panel(), nullptr);
    auto* background = dynamic_cast<eng::Sprite*>(panel());
    std::string file = eng::TextureCache::getInstance()->getTextureFilePath(background->getTexture());
    EXPECT_NE(file.find(c.art), std::string::npos) << file;
    eng::Director* director = eng::Director::getInstance();
    eng::Vec2 centre = director->getVisibleOrigin() +
                       eng::Vec2(director->getVisibleSize().width / 2, director->getVisibleSize().height / 2);
    // The panel's position is relative to its parent, so it is converted before being compared
    // with the centre of the visible area.
    eng::Vec2 at = panel()->getParent()->convertToWorldSpace(panel()->getPosition());
    EXPECT_NEAR(at.x, centre.x, 0.01f);
    EXPECT_NEAR(at.y, centre.y + c.aboveCentre, 0.01f);
    EXPECT_EQ(list()->getItem(0)->getContentSize(), c.row);
    EXPECT_TRUE(h::logged("refused"));  // the entry without an icon path
}

INSTANTIATE_TEST_SUITE_P(Orientations, GameListPanelOrientationTest, ::testing::ValuesIn(kOrientations), RowName());

TEST_F(GameListPanelTest, IconsOfAClosedPanelArrivingLateAreNeverDrawn) {
    serveList();
    for (const char* name : {"a.png", "b.png", "c.png"})
        serve(std::string("/pictures/l/") + name, picture(130, 130), 200, true);
    openAndWaitForTheList();
    ASSERT_TRUE(awaitRequests(4));  // the list and three held icons
    // Passes the 8 s timer, because with all three icons held nothing else would bring up the
    // close button.
    h::advance(8.1);
    closePanel();
    ASSERT_EQ(panel(), nullptr);
    h::frames(1);
    open();  // the second panel asks for the same icons again
    ASSERT_NE(panel(), nullptr);
    // One list request, three icons for the first panel and the same three again for the second;
    // nothing was cached in between, and the kept list is not asked for again.
    ASSERT_TRUE(awaitRequests(7));
    server.openGate();
    ASSERT_TRUE(settle());
    // All six icon answers arrive after the gate opens, so counting the late ones would give 6.
    EXPECT_EQ(iconNum, 3);  // only the open panel's icons were counted and drawn
    for (int row = 0; row < 3; ++row) EXPECT_NE(iconOf(row)->getTexture(), nullptr) << row;
    // Only a few frames have run since the second panel opened, so the button is up because its
    // icons arrived, not because of the timer.
    EXPECT_TRUE(closeButton()->isVisible());
}

}  // namespace
}  // namespace cross_test
