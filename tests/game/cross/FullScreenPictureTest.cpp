// The full-screen picture: one at a time, popping up after its record, sized for the
// orientation, what a tap and a close write, giving up, and the shield over the screen below.
#include "CrossFixture.h"
#include "RowName.h"
#include "common/component/TouchNodeComponent.h"
#include "cross/CrossLoadingLayer.h"

namespace cross_test {
namespace {

// The fixture maps the API base to the loopback server's root, so this path is what the server
// sees; requestsFor cuts the query off before comparing.
const char* const kRecordPath = "/project/getNewFullImg";

// The first path goes into hfilePath and the second into vfilePath. The text is joined without
// escaping, so no argument may hold a quote or a backslash.
std::string recordJson(const std::string& landscape, const std::string& portrait,
                       const std::string& store = "https://store.example/full") {
    return "{\"ret\":0,\"data\":{\"id\":9,\"storeurl\":\"" + store +
           "\",\"platform\":32,\"studio\":\"TWB\",\"bundleId\":\"b\",\"netcross\":0,\"hfilePath\":\"" + landscape +
           "\",\"vfilePath\":\"" + portrait + "\"}}";
}

class FullScreenPictureTest : public CrossTest {
protected:
    void SetUp() override {
        CrossTest::SetUp();
        // Counts each run of the callback, both after a tap on the close button and after giving
        // up.
        manager->closeCallback = [this] { ++closed; };
    }
    void open() {
        manager->showCrossImg();
        h::frames(1);
    }
    // Waits on the log line and not on the screen, because the picture shows up only a moment
    // after the record. Few frames run here, so the delays that tests measure afterwards start
    // close to the delivery.
    bool recordArrived() {
        return deliverUntil([] { return h::logged("网络请求json"); });
    }
    static eng::Node* frameNode() { return h::find("cross_frame"); }
    // Null both before the picture is drawn and after the frame is gone; frameNode tells the two
    // apart.
    static eng::Sprite* shown() { return dynamic_cast<eng::Sprite*>(h::find("cross_picture")); }

    ImgCrossManager* manager = ImgCrossManager::getInstance();
    int closed = 0;
};

TEST_F(FullScreenPictureTest, ACachedPicturePopsUpAMomentAfterItsRecordAndASecondShowDoesNothing) {
    serve(kRecordPath, recordJson("full/h.png", "full/v.png"));
    // The cache name is the last piece of the server path, so "full/h.png" is found as "h.png" and
    // no picture request is needed.
    putInCache("h.png", picture(800, 600));
    open();
    open();
    ASSERT_TRUE(recordArrived());
    EXPECT_EQ(requestsFor(kRecordPath), 1u);
    EXPECT_EQ(GameTest::countOf<CrossLoadingLayer>(), 1);
    ASSERT_NE(frameNode(), nullptr);
    EXPECT_FLOAT_EQ(frameNode()->getScale(), 0);
    // 0.1 s and then 0.07 s more bracket the delay: no picture at 0.1 s after the record, a
    // picture by 0.17 s.
    h::advance(0.1);
    EXPECT_EQ(shown(), nullptr);
    h::advance(0.07);
    ASSERT_NE(shown(), nullptr);
    // An 800 x 600 source ends up 715 x 490, so the shown size is set by the layout and not by the
    // file.
    EXPECT_EQ(shown()->getContentSize(), eng::Size(715, 490));
    EXPECT_EQ(frameNode()->getContentSize(), eng::Size(715, 490));
    h::advance(0.7);
    EXPECT_FLOAT_EQ(frameNode()->getScale(), 1.2f);
    h::advance(6.0);  // the check after 6 s finds the picture shown
    EXPECT_EQ(closed, 0);
    // The test itself put h.png there; a written flag would add a second file to the list.
    EXPECT_TRUE(h::filesWritten() == std::vector<std::string>{"h.png"});  // no flag written either
}

class FullScreenPicturePortraitTest : public FullScreenPictureTest {
protected:
    eng::Size frame() const override { return {640, 960}; }
};

TEST_F(FullScreenPicturePortraitTest, PortraitAsksForThePortraitPictureAndShowsItAtItsOwnSize) {
    serve(kRecordPath, recordJson("full/h.png", "full/v.png"));
    serve("/pictures/full/v.png", picture(600, 800));
    open();
    ASSERT_TRUE(recordArrived());
    // The picture is requested only after the short delay. Without this step settle could find
    // nothing in flight and return before that request was even sent.
    h::advance(0.2);
    ASSERT_TRUE(settle());
    EXPECT_EQ(requestsFor("/pictures/full/v.png"), 1u);
    EXPECT_EQ(requestsFor("/pictures/full/h.png"), 0u);
    ASSERT_NE(shown(), nullptr);
    // The landscape 715 x 490 with its sides swapped; the source was 600 x 800.
    EXPECT_EQ(shown()->getContentSize(), eng::Size(490, 715));
    h::advance(0.7);
    EXPECT_FLOAT_EQ(frameNode()->getScale(), 1.0f);
    EXPECT_TRUE(cached("v.png"));
}

TEST_F(FullScreenPictureTest, ATapOnThePictureWritesTheFlagFalseAndClosingLeavesItAlone) {
    serve(kRecordPath, recordJson("full/h.png", "full/v.png"));
    putInCache("h.png", picture(800, 600));
    open();
    ASSERT_TRUE(recordArrived());
    // Past the delay and the pop-up (about 0.17 s + 0.7 s), so the frame has its full scale when
    // it is tapped.
    h::advance(1.0);
    h::tap(h::centreOf(shown()));
    EXPECT_EQ(eng::openedURLs(), (std::vector<std::string>{"https://store.example/full"}));
    EXPECT_FALSE(HttpConst::getIsCanShowAd());
    h::tap(h::centreOf(shown()));  // every tap opens it again
    EXPECT_EQ(eng::openedURLs().size(), 2u);

    // One tap on the close button takes away the frame and the overlay together and runs the
    // callback once. The flag keeps the false that the picture tap wrote, unlike the list panel,
    // where closing sets it to true.
    h::tap(h::centreOf(h::find("cross_close")));
    EXPECT_EQ(frameNode(), nullptr);
    EXPECT_EQ(GameTest::countOf<CrossLoadingLayer>(), 0);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(HttpConst::getIsCanShowAd());
    EXPECT_EQ(eng::openedURLs().size(), 2u);
    open();  // closed: a new one may open
    // The picture came from the cache, so the only two requests are the two records.
    ASSERT_TRUE(awaitRequests(2));
    EXPECT_EQ(requestsFor(kRecordPath), 2u);
}

struct GiveUpCase {
    const char* name;
    std::string record;
    int status;
    // Counted in seconds from the record's completion; 0 means the callback has run by the time
    // the answer is delivered.
    double after;  // when closeCallback has run
};
// HeldPicture waits out the 6 s check. A 404 or a nonzero ret gives up on delivery. The last two
// rows have a good record but a landscape path that cannot be fetched, so they fail when the
// picture is asked for; the portrait path in NoUsablePath is not used as a substitute.
const GiveUpCase kGiveUps[] = {
    {"HeldPicture", recordJson("full/slow.png", "full/slow.png"), 200, 6.0},
    {"Record404", "", 404, 0},
    {"RetNot0", "{\"ret\":5}", 200, 0},
    {"NoUsablePath", recordJson("", "full/v.png"), 200, 0.2},
    {"APathToAnotherHost", recordJson("//evil.example/h.png", ""), 200, 0.2},
};

class GiveUpTest : public FullScreenPictureTest, public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(GiveUpTest, AFailedRecordAndAPictureThatNeverComesGiveUpWithTheFlagTrue) {
    const GiveUpCase& c = GetParam();
    serve(kRecordPath, c.record, c.status);
    serve("/pictures/full/slow.png", picture(800, 600), 200, true);
    // An unwritten flag reads true, so it is set to false first; the true at the end can then only
    // come from giving up.
    HttpConst::setIsCanShowAd(false);
    open();
    // This log line appears for every row, the 404 included.
    ASSERT_TRUE(deliverUntil([] { return h::logged("completed"); }));
    if (c.after > 0) {
        // Checks just before and just after the limit: for HeldPicture the flag is still false at
        // 5.9 s and true at 6.1 s.
        h::advance(c.after - 0.1);
        EXPECT_FALSE(HttpConst::getIsCanShowAd());
        h::advance(0.2);
    }
    EXPECT_GE(closed, 1);
    EXPECT_TRUE(HttpConst::getIsCanShowAd());
    EXPECT_EQ(shown(), nullptr);
    server.openGate();  // the frame stays until it is closed from outside
    // The held request finishes only once the gate is open; before that, settle would run into its
    // 20 s limit.
    ASSERT_TRUE(settle());
}

INSTANTIATE_TEST_SUITE_P(Failures, GiveUpTest, ::testing::ValuesIn(kGiveUps), RowName());

TEST_F(FullScreenPictureTest, TheShieldSwallowsATouchMeantForTheScreenBelow) {
    eng::Sprite* below = eng::Sprite::create("cross/download.png");
    below->setPosition({200, 200});
    screen->addChild(below);
    int touched = 0;
    auto* tap = eng::create<TouchNodeComponent>();
    below->addComponent(tap);
    tap->addListners(ComponentTouchBegan, [&touched](ZRComponent*, OperateListner*) { ++touched; });
    h::tap(eng::Vec2(200, 200));
    // Proves the sprite does receive touches with nothing above it, so an unchanged count later
    // means the tap was swallowed.
    ASSERT_EQ(touched, 1);

    serve(kRecordPath, recordJson("full/slow.png", "full/slow.png"));
    serve("/pictures/full/slow.png", picture(800, 600), 200, true);
    open();
    ASSERT_TRUE(recordArrived());
    h::advance(0.2);  // decorated, the picture still on its way
    h::tap(eng::Vec2(200, 200));
    EXPECT_EQ(touched, 1);
    EXPECT_TRUE(h::logged("ShieldLayer"));
}

}  // namespace
}  // namespace cross_test
