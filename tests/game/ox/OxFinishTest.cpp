// The end of the station: the beef out of the ox, the burst, the next button and the way on behind
// the curtain; the list after the finish, odd check boxes, the hint ring during the cloud's
// opening, the start-over question in every state and the swipe loop when leaving mid-brush.
#include "OxFixture.h"
#include "common/MyDialog.h"
#include "common/ZR_adLoadingLayer.h"
#include "common/helper/NodalHelper.h"
#include "shell/GlobalControls.h"
#include "shell/QuestionDialog.h"

namespace ox_test {
namespace {

class OxFinishTest : public OxTest {
protected:
    // Four wishes met and the fifth's care done: the praise heart for the fifth has just started.
    void meetFourAndCareForTheFifth() {
        // Needs the first wish open. The four are forage, water, hairbrush and grass, after which
        // the cycle is back at forage for the fifth.
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(ox.meetWish());
        ASSERT_EQ(ox.wishShown(), "forage");
        ASSERT_TRUE(ox.choose("forage"));
        // Stops just past the end of the feeding, so callers can count the praise's length from
        // here.
        h::advance(ox.feed + ox.slack);
    }
    void playToNext() {
        openAtFirstWish();
        ASSERT_TRUE(ox.playToNext());
    }
    static bool curtainUp() { return AdLoadingLayerBase::s_currentInstance != nullptr; }
    static int particlesOn(eng::Node* parent) {
        int count = 0;
        // Looks at direct children only, so a burst on the layer and a trail on its studioLayer
        // are counted apart.
        for (eng::Node* child : parent->getChildren()) count += dynamic_cast<eng::ParticleSystem*>(child) ? 1 : 0;
        return count;
    }
};

TEST_F(OxFinishTest, TheBeefJumpsOutOfTheOxOntoItsPlacesThenTheBurstWinAndTheNextButton) {
    NiuMakeLayer* layer = open();
    ox.waitForFirstWish();
    eng::Node* beef0 = h::find("beef0");
    eng::Node* beef1 = h::find("beef1");
    // Read while the beef is still hidden and standing where it belongs; once it jumps, its
    // position starts at the ox.
    const eng::Vec2 place0 = beef0->getPosition(), place1 = beef1->getPosition();
    meetFourAndCareForTheFifth();
    const size_t mark = h::soundMark();
    h::advance(ox.praise - 0.1);
    // Waiting goes frame by frame over the end of the praise, so the checks below see the beef in
    // its first visible frame. Twenty frames is the limit if it never shows.
    for (int frame = 0; frame < 20 && !beef0->isVisible(); ++frame) h::frames(1);
    ASSERT_TRUE(beef0->isVisible());
    ASSERT_TRUE(beef1->isVisible());
    EXPECT_LT(beef0->getScale(), 0.1f);
    // Four wishes at 20 each; the fifth share is only now being added.
    EXPECT_FLOAT_EQ(barPercent(), 80);  // moving to 100 now
    // The ox's place is converted for comparison with the beef's own position, because the two
    // nodes needn't share a parent.
    const eng::Vec2 atOx = NodalHelper::getLocationPosByOtherNode(beef0, h::find("niuNode"));
    EXPECT_LT(beef0->getPosition().distance(atOx), 25);  // still by the ox

    // Two jumps of 150 points: high at a quarter of the flight, down again at half.
    h::advance(0.25);
    // The height the beef would have on a straight line at a quarter of the way. From 100 to 300
    // that is 150, and the top of the first jump then lies at 300.
    const float linearY = atOx.y + (place0.y - atOx.y) * 0.25f;
    EXPECT_NEAR(beef0->getPositionY() - linearY, 150, 12);
    h::advance(0.25);
    // The allowance is wider than at the top because the beef moves fastest where one jump meets
    // the next: two parabolas of 150 points in a second give about 20 points in a frame of 1/60 s.
    EXPECT_NEAR(beef0->getPositionY() - (atOx.y + (place0.y - atOx.y) * 0.5f), 0, 30);
    EXPECT_EQ(soundsOf(mark, "sound/win.mp3"), 0);

    h::advance(0.5 + ox.slack);
    EXPECT_EQ(beef0->getPosition(), place0);
    EXPECT_EQ(beef1->getPosition(), place1);
    EXPECT_FLOAT_EQ(beef0->getScale(), 1.0f);
    // Each piece makes one full turn, in opposite directions, so both end upright although the
    // angles aren't zero.
    EXPECT_FLOAT_EQ(beef0->getRotation(), 360);
    EXPECT_FLOAT_EQ(beef1->getRotation(), -360);
    EXPECT_FLOAT_EQ(barPercent(), 100);
    EXPECT_EQ(soundsOf(mark, "sound/win.mp3"), 1);
    EXPECT_EQ(particlesOn(layer), 1);  // the flower-heart burst, on the layer
    EXPECT_EQ(ox.wishShown(), "");

    eng::Node* next = h::find("btn_next");
    // Read while the button is hidden, before it is moved aside to slide in.
    const eng::Vec2 nextPlace = next->getPosition();
    h::advance(ox.nextAfterBeef - 0.1);
    EXPECT_FALSE(next->isVisible());
    h::advance(0.2);
    EXPECT_TRUE(next->isVisible());
    EXPECT_GT(next->getPositionX(), nextPlace.x);  // from the right
    h::advance(ox.nextIn);
    EXPECT_EQ(next->getPosition(), nextPlace);
}

// The list is uncovered with the fifth praise, but a tool would meet the fifth wish (forage) again
// and bring the beef, the burst and the next button a second time.
TEST_F(OxFinishTest, AfterTheFifthWishTheListIsUncoveredAndTakesNoMoreTaps) {
    openAtFirstWish();
    meetFourAndCareForTheFifth();
    h::advance(ox.praise + 0.1);
    EXPECT_FALSE(shown("scrollView_touch"));
    const size_t mark = h::soundMark();
    for (const char* tool : ox.tools) {
        const size_t tapped = h::soundMark();
        h::tap(h::centreOf(ox.toolBox(tool)));
        h::advance(ox.trail + 0.1);
        EXPECT_EQ(soundsOf(tapped, "sound/choose.mp3"), 0) << tool;
        EXPECT_EQ(soundsOf(tapped, "sound/done.mp3"), 0) << tool;
    }
    EXPECT_FALSE(shown("cloud"));
    EXPECT_FALSE(shown("manjer"));
    EXPECT_FALSE(shown("water"));
    h::advance(ox.feed + ox.praise + ox.beefFlight);
    EXPECT_EQ(soundsOf(mark, "sound/win.mp3"), 1);  // the one finish
    EXPECT_FLOAT_EQ(barPercent(), 100);
}

TEST_F(OxFinishTest, ACheckBoxThatIsNoneOfTheToolsIsIgnored) {
    NiuMakeLayer* layer = open();
    ox.waitForFirstWish();
    auto* odd = eng::ui::CheckBox::create();
    odd->setName("bucket");
    h::find("ScrollView")->addChild(odd);
    const size_t mark = h::soundMark();
    // The trail is a particle system on studioLayer, so an unchanged count there shows that none
    // has started.
    const int particles = particlesOn(layer->studioLayer);
    // Handed straight to touchEnd, so that no tap has to land on the odd box.
    layer->touchEnd(odd);
    EXPECT_FALSE(shown("scrollView_touch"));
    EXPECT_EQ(particlesOn(layer->studioLayer), particles);  // no trail
    EXPECT_TRUE(shown("cicleStar"));
    h::advance(ox.trail + 0.1);
    EXPECT_EQ(soundsOf(mark, "sound/choose.mp3"), 0);
    EXPECT_EQ(soundsOf(mark, "sound/done.mp3"), 0);
    EXPECT_EQ(ox.wishShown(), "forage");
}

TEST_F(OxFinishTest, AToolChosenWhileTheCloudOpensIsJudgedOnThatWishAndTheRingStaysDown) {
    openAtFirstWish();
    ASSERT_TRUE(ox.choose("grass"));  // wrong: the sign, then the wish for water opens
    // The sign has gone and the cover is down, but the cloud has not finished opening: the short
    // gap in which a tool can be tapped before its wish shows.
    h::advance(ox.wrongSign + 0.1);
    ASSERT_FALSE(shown("scrollView_touch"));
    ASSERT_EQ(ox.wishShown(), "");  // still opening
    const size_t mark = h::soundMark();
    h::tap(h::centreOf(ox.toolBox("water")));
    h::advance(ox.cloudOpen);
    EXPECT_EQ(ox.wishShown(), "water");
    // The end of the opening normally raises the ring, as at the first wish; with a tool already
    // on its way it has to stay hidden.
    EXPECT_FALSE(shown("cicleStar"));
    EXPECT_TRUE(shown("scrollView_touch"));
    // The flight began before the cloud had opened, so this is more than enough for the rest of it
    // and the whole drink.
    h::advance(ox.trail + ox.drink);
    EXPECT_FALSE(shown("cicleStar"));
    EXPECT_EQ(soundsOf(mark, "sound/drink.mp3"), 3);
    EXPECT_EQ(soundsOf(mark, "sound/big unicorn smile.mp3"), 1);
    EXPECT_EQ(soundsOf(mark, "sound/chijing.mp3"), 0);
}

TEST_F(OxFinishTest, WithTheStoryGoingOnTheNextButtonLeavesOnceThroughTheCurtainForTheMeatStep) {
    playToNext();
    ASSERT_TRUE(h::tap("btn_next"));
    EXPECT_FALSE(shown("btn_next"));
    h::tap(h::centreOf(h::find("btn_next")));  // hidden: nothing more
    h::frames(2);
    EXPECT_TRUE(curtainUp());
    h::advance(4.0);  // no ad answers: the curtain gives up after 3 s
    EXPECT_FALSE(curtainUp());
    EXPECT_FALSE(AdLoadingLayerBase::loadingDoneCallback);
    ASSERT_FALSE(h::sceneChanges().empty());
    EXPECT_EQ(h::sceneChanges().back().layerClass, "TouchMeatLayer");
    EXPECT_EQ(h::sceneChanges().back().transition, "Fade");
}

TEST_F(OxFinishTest, OnceTheStoryIsDoneTheNextButtonOpensTheMapWithAWhiteFade) {
    meadowFoodData::setIsDone(true);
    playToNext();
    const size_t changes = h::sceneChanges().size();
    ASSERT_TRUE(h::tap("btn_next"));
    h::frames(2);
    waitOutTheCurtain();
    std::optional<h::TransitionInfo> fade = h::transition();
    ASSERT_TRUE(fade.has_value());
    EXPECT_EQ(fade->kind, "Fade");
    EXPECT_FLOAT_EQ(fade->duration, 0.8f);
    EXPECT_EQ(fade->color, eng::Color3B::WHITE);
    h::advance(1.0);
    EXPECT_EQ(h::layerClass(), "MapLayer");
    EXPECT_EQ(h::sceneChanges().size(), changes + 1);
    EXPECT_EQ(h::sceneStack().size(), 1u);
}

TEST_F(OxFinishTest, UnderAFullScreenAdNoCurtainStartsAndTheCurtainOfTheReturnRunsTheWayOnOnce) {
    meadowFoodData::setIsDone(true);
    playToNext();
    h::adAnswers().fullScreenShowing = true;  // the Java part is putting a full-screen ad up
    const size_t changes = h::sceneChanges().size();
    ASSERT_TRUE(h::tap("btn_next"));
    h::advance(5.0);
    EXPECT_FALSE(curtainUp());
    EXPECT_EQ(h::layerClass(), "NiuMakeLayer");
    ASSERT_TRUE(returnFromTheFullScreenAd());
    h::advance(1.0);
    EXPECT_EQ(h::layerClass(), "MapLayer");
    EXPECT_EQ(h::sceneChanges().size(), changes + 1);
    h::advance(5.0);
    EXPECT_EQ(h::sceneChanges().size(), changes + 1);
}

// The start-over question, asked and answered no, by the back key or by "btn_home".
class OxStartOverTest : public OxTest {
protected:
    void SetUp() override {
        OxTest::SetUp();
        GlobalControls::install();
    }
    // The game runs on behind the question, and the two rounds take about two seconds together.
    // `state` is therefore the state at the first asking; the second comes a second later and may
    // find the next one.
    void expectQuestion(const std::string& state) {
        SCOPED_TRACE(state);
        for (bool byKey : {true, false}) {
            if (byKey)
                h::back();
            else
                ASSERT_TRUE(h::tap("btn_home"));
            h::frames(2);
            auto* text = dynamic_cast<eng::ui::TextBMFont*>(h::find("pop_Text"));
            ASSERT_NE(text, nullptr) << (byKey ? "back key" : "btn_home");
            EXPECT_EQ(text->getString(), GlobalControls::startOverQuestion);
            h::advance(0.5);
            // With the question open, the back key answers it with no and doesn't ask again.
            h::back();  // no
            h::advance(0.5);
            EXPECT_FALSE(QuestionDialog::isOpen());
        }
    }
};

TEST_F(OxStartOverTest, TheBackKeyAndHomeAskToStartOverInEveryState) {
    open();
    h::advance(1.0);
    expectQuestion("walking in");
    h::advance(ox.walkIn + ox.cloudOpen);
    expectQuestion("waiting for a tool");
    h::tap(h::centreOf(ox.toolBox("water")));
    expectQuestion("tool flying");  // a wrong tool: the sign follows
    h::advance(0.5);
    expectQuestion("wrong-tool sign");
    h::advance(ox.wrongSign);
    ASSERT_EQ(ox.wishShown(), "water");
    ASSERT_TRUE(ox.choose("water"));
    expectQuestion("caring");
    // The questions have used up about 2 s of the drink. For a drink of 3 s this waits 1.2 s more,
    // which ends about 0.2 s into the praise.
    h::advance(ox.drink - 2.0 + 0.2);
    expectQuestion("praising");
    h::advance(ox.praise + ox.cloudOpen);
    // The wish for water was the first one met, as forage was answered wrongly. These four,
    // hairbrush, grass, forage and water, make up the five that finish the station.
    ASSERT_TRUE(ox.meetWish());  // hairbrush
    ASSERT_TRUE(ox.meetWish());
    ASSERT_TRUE(ox.meetWish());
    ASSERT_TRUE(ox.meetWish());
    h::advance(ox.beefFlight + ox.nextAfterBeef + ox.nextIn);
    ASSERT_TRUE(shown("btn_next"));
    expectQuestion("finished");
}

TEST_F(OxStartOverTest, StartingOverInTheMiddleOfABrushingStopsTheSwipe) {
    openAtFirstWish();
    // The wrong tool and the met wish move the cycle from forage over water to the brush.
    ASSERT_TRUE(ox.chooseWrong("water"));
    ASSERT_TRUE(ox.meetWish());
    ASSERT_EQ(ox.wishShown(), "hairbrush");
    ASSERT_TRUE(ox.choose("hairbrush"));
    ox.pressBrush();
    ox.brushOntoOx();
    ox.rub(0.5);
    ASSERT_EQ(swipesSounding(), 1);
    h::back();  // the other hand, while the brush still rubs the ox
    h::frames(2);
    ASSERT_TRUE(QuestionDialog::isOpen());
    GlobalControls::goHome();  // what the question's yes does
    h::frames(2);
    // The transition is still running, so the loop has to stop when the leaving begins and not
    // when the old layer is finally gone.
    ASSERT_TRUE(h::transition().has_value());
    EXPECT_EQ(swipesSounding(), 0);
    // The finger lifts only after the leaving has begun; neither that nor the brush's spring back
    // may start the swipe again.
    ox.releaseBrush();
    h::advance(2.0);
    EXPECT_EQ(swipesSounding(), 0);
    EXPECT_EQ(h::layerClass(), "HomeLayer");
}

}  // namespace
}  // namespace ox_test
