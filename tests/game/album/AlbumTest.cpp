// The album and share pop-up, opened the way an eating step's camera button opens it: the step
// drawn, buttons hidden, into a texture of the visible size, the pop-up added at z-order 30 and
// given the picture. The permission's answer is given by calling the stored callback.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "GameTest.h"
#include "RowName.h"
#include "common/AblumLayer.h"
#include "common/BaseStepLayer.h"
#include "common/MyDialog.h"
#include "common/RVVisibleRect.h"
#include "common/RuntimePermission/RuntimePermissionManager.h"
#include "eng.h"
#include "harness/Harness.h"
#include "harness/JavaPart.h"

namespace {

namespace h = eng::harness;

// A step with a camera button, as the two eating steps have.
class CameraStep : public BaseStepLayer {
public:
    static CameraStep* create(const std::string& mask) { return eng::create<CameraStep>(mask); }
    // Keeps the mask path until openAlbum hands it to the pop-up, then runs the plain init. An
    // empty path means the pop-up is never given a mask.
    bool init(const std::string& photoMask) {
        mask = photoMask;
        return init();
    }
    // Fails when the fixture scene gives no layer, because touchEnd and openAlbum use studioLayer
    // without testing it again.
    bool init() override {
        if (!BaseStepLayer::init()) return false;
        leaveCornerButtonsAsPlaced();
        studioLayer = StudioLayer::create(TEST_FIXTURE_DIR "/album/CameraStep.csb");
        if (!studioLayer) return false;
        addChild(studioLayer);
        return true;
    }
    void touchEnd(eng::ui::Widget* widget) override {
        if (widget && widget->getName() == "btn_camer") openAlbum();
    }

    // Order matters here: the buttons are hidden before the visit so that they stay out of the
    // picture, and shown again once it is drawn. The mask and its scale are handed over before the
    // picture, as the picture comes last.
    void openAlbum() {
        const char* const buttons[] = {"btn_camer", "btn_next"};
        for (const char* name : buttons) studioLayer->getNodeByName(name)->setVisible(false);
        const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
        picture = eng::RenderTexture::create(static_cast<int>(visible.width), static_cast<int>(visible.height));
        // Clears to full transparency; what is visited between this call and end lands in the
        // texture instead of on the screen.
        picture->beginWithClear(0, 0, 0, 0);
        picture->visit(this);
        picture->end();
        for (const char* name : buttons) studioLayer->getNodeByName(name)->setVisible(true);
        album = eng::create<AblumLayer>();
        addChild(album, 30);
        if (!mask.empty()) album->setMaskPath(mask);
        album->setScaleMask(scaleMask);
        album->setRender(picture.get());
    }

    std::string mask;
    // Copied into the pop-up by openAlbum, so a change after the camera button was tapped has no
    // effect.
    float scaleMask = 1.0f;
    // Null until the camera button has been tapped. It is a plain pointer to a child node, so a
    // test that looks at the pop-up after its removal must hold a reference of its own.
    AblumLayer* album = nullptr;
    eng::RefPtr<eng::RenderTexture> picture;
};

class AlbumTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A static, so it outlives a single pop-up. The tests below find it again as the folder of
        // a saved picture and as the first argument of a mail.
        AblumLayer::mailTitle = "Snack Alley";
    }

    // The step on screen, its camera button tapped; the pop-up in and listening when `settle`.
    AblumLayer* openPopUp(const std::string& mask = "", float scaleMask = 1.0f, bool settle = true) {
        step = CameraStep::create(mask);
        // Has to be set before the tap, since openAlbum reads it while it handles the touch.
        step->scaleMask = scaleMask;
        h::runLayer(step);
        h::advance(0.1);
        EXPECT_TRUE(h::tap("btn_camer"));
        // Half a second is longer than the "in" animation, which keeps the input off while it
        // plays.
        if (settle) h::advance(0.5);
        // Still null when the tap did not reach openAlbum.
        return step->album;
    }
    // Asks the dispatcher that the whole game shares, so false means that no node gets input, not
    // just the pop-up.
    static bool inputOn() { return eng::Director::getInstance()->getEventDispatcher()->isEnabled(); }
    // Gives an empty string both when there is no dialog and when pop_Text is some other kind of
    // node, so a comparison with the expected text fails in either case.
    static std::string dialogText() {
        auto* text = dynamic_cast<eng::ui::TextBMFont*>(h::find("pop_Text"));
        return text ? text->getString() : "";
    }
    // Looks at direct children only and gives the last sprite among them, or null when there is
    // none. The parent must exist.
    static eng::Sprite* onlySprite(eng::Node* parent) {
        eng::Sprite* found = nullptr;
        for (eng::Node* child : parent->getChildren())
            if (auto* sprite = dynamic_cast<eng::Sprite*>(child)) found = sprite;
        return found;
    }
    // A masked photo is a clipping node directly under popup_bg. Null means there is no such node,
    // or no background on screen.
    static eng::ClippingNode* maskedPhoto() {
        eng::Node* background = h::find("popup_bg");
        for (eng::Node* child : background ? background->getChildren() : std::vector<eng::Node*>{})
            if (auto* clip = dynamic_cast<eng::ClippingNode*>(child)) return clip;
        return nullptr;
    }
    // Stands in for the platform's reply. The callback is copied first, so the call stays valid
    // even if the manager's own one is cleared or replaced while it runs. A failed assertion
    // leaves only this helper; the test itself goes on.
    static void answer(int code, bool granted) {
        auto callback = RuntimePermissionManager::getInstance()->permissionCallback;
        ASSERT_TRUE(callback);
        callback(code, granted);
    }

    CameraStep* step = nullptr;
};

TEST_F(AlbumTest, WithoutAMaskTheFlippedPhotoCoversTheFrame) {
    AblumLayer* album = openPopUp();
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->getParent(), step);
    EXPECT_EQ(album->getLocalZOrder(), 30);
    eng::Node* frame = h::find("contanier");
    ASSERT_NE(frame, nullptr);
    eng::Sprite* photo = onlySprite(frame);
    ASSERT_NE(photo, nullptr);
    // A render texture holds its rows bottom up, so the sprite must be flipped to show the step
    // upright.
    EXPECT_TRUE(photo->isFlippedY());
    EXPECT_FLOAT_EQ(photo->getScale(), 0.5f);  // 480 x 320 over 960 x 640
    EXPECT_EQ(photo->getPosition(), eng::Vec2(240, 160));
    // At half scale the 960 x 640 picture is exactly 480 x 320. Centred on (240, 160) it runs from
    // 0 to 480 and from 0 to 320, so no strip of the frame stays bare; a larger photo would pass
    // as well.
    const eng::Rect box = photo->getBoundingBox();
    EXPECT_LE(box.getMinX(), 0);
    EXPECT_LE(box.getMinY(), 0);
    EXPECT_GE(box.getMaxX(), frame->getContentSize().width);
    EXPECT_GE(box.getMaxY(), frame->getContentSize().height);
    EXPECT_EQ(maskedPhoto(), nullptr);
    EXPECT_TRUE(h::find("btn_camer")->isVisible());  // the step's buttons are back
}

struct MaskCase {
    const char* name;
    const char* mask;
    float scaleMask;
    float photoScale;
};

class AlbumMaskTable : public AlbumTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(AlbumMaskTable, TheMaskedPhotoIsClippedInTheBackgroundScaledToCoverTheMaskAndTen) {
    const MaskCase& row = GetParam();
    openPopUp(row.mask, row.scaleMask);
    eng::ClippingNode* clip = maskedPhoto();
    ASSERT_NE(clip, nullptr);
    // A negative z-order draws the photo before the background itself, so the background's picture
    // lies over it.
    EXPECT_EQ(clip->getLocalZOrder(), -1);
    // The photo shows only where the mask's alpha is above this threshold, so the mask's shape
    // cuts it and not its rectangle.
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.01f);
    auto* mask = dynamic_cast<eng::Sprite*>(clip->getStencil());
    ASSERT_NE(mask, nullptr);
    eng::Sprite* photo = onlySprite(clip);
    ASSERT_NE(photo, nullptr);
    // The ten is added before the mask is scaled. The burger mask is 300 x 200, so at scale 2 the
    // height asks for (200 + 10) * 2 / 640 = 0.65625 and the width for 310 * 2 / 960, about 0.646;
    // the larger wins. Adding ten after scaling would give 410 / 640 = 0.640625.
    EXPECT_FLOAT_EQ(photo->getScale(), row.photoScale);
    EXPECT_TRUE(photo->isFlippedY());
    const eng::Size background = h::find("popup_bg")->getContentSize();
    EXPECT_EQ(photo->getPosition(), eng::Vec2(background.width / 2, background.height / 2));
    EXPECT_EQ(mask->getPosition(), photo->getPosition());
    // The photo goes to one place only: with a mask, the frame stays empty.
    EXPECT_EQ(onlySprite(h::find("contanier")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, AlbumMaskTable,
    ::testing::Values(MaskCase{"TheBurgersMask", "UI/photo_mask.png", 1.0f, 0.328125f},  // max(310/960, 210/640)
                      MaskCase{"TheBurgersMaskTwiceAsBig", "UI/photo_mask.png", 2.0f, 0.65625f},
                      MaskCase{"AWiderThanTallMask", "niu/cloud.png", 1.0f, 0.25f}),  // max(230/960, 160/640)
    RowName());

TEST_F(AlbumTest, AMissingMaskFallsBackToTheFrame) {
    openPopUp("UI/no_such_mask.png");
    EXPECT_EQ(maskedPhoto(), nullptr);
    EXPECT_NE(onlySprite(h::find("contanier")), nullptr);
}

TEST_F(AlbumTest, EnteringPlaysTheCameraAndItsOwnSoundAndNothingGetsThroughUntilInEnds) {
    int backs = 0;
    // Counts the back keys that get through to the step. It is in place before the pop-up opens,
    // so a key that slips past during the animation would be seen.
    BaseStepLayer::keyBack = [&] {
        ++backs;
        return true;
    };
    const size_t mark = h::soundMark();
    AblumLayer* album = openPopUp("", 1.0f, false);
    bool closed = false;
    album->closeCallback = [&] { closed = true; };
    EXPECT_FALSE(inputOn());
    h::frames(2);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/button_camera.mp3"), 1);
    EXPECT_EQ(count(h::soundsSince(mark), "sound/general/pop_show.mp3"), 1);
    // The tap reports true although the input is off; that it had no effect is shown by the pop-up
    // still having its parent and by closed staying false.
    EXPECT_TRUE(h::tap("btn_close"));
    h::back();
    h::advance(0.1);
    EXPECT_EQ(backs, 0);
    EXPECT_FALSE(inputOn());
    h::advance(0.3);  // "in" is 18 frames
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(album->getParent(), step);
    EXPECT_FALSE(closed);
    // The same key now counts once, which proves that the zero above came from the blocked input
    // and not from a handler that never works.
    h::back();
    EXPECT_EQ(backs, 1);
}

TEST_F(AlbumTest, SavingAndSharingAskForTheStoragePermission) {
    h::answerPermissions(h::PermissionAnswer::Never);
    openPopUp();
    ASSERT_TRUE(h::tap("btn_ablum"));
    // The first argument is the request code, 1 for saving and 2 for sharing. It comes back with
    // the answer and tells the two apart.
    EXPECT_EQ(h::javaCallCount("PermissionJNI.requestRuntimePermissions(1, 8388608)"), 1);
    EXPECT_TRUE(RuntimePermissionManager::getInstance()->permissionCallback);
    ASSERT_TRUE(h::tap("btn_share"));
    EXPECT_EQ(h::javaCallCount("PermissionJNI.requestRuntimePermissions(2, 8388608)"), 1);
}

TEST_F(AlbumTest, ARefusedOrUnknownAnswerOnlyLogsAndAGrantedSaveShowsItsResultAndGivesInputBack) {
    h::answerPermissions(h::PermissionAnswer::Never);
    openPopUp();
    ASSERT_TRUE(h::tap("btn_ablum"));
    // Three answers follow on the same pop-up: a refusal of code 1, a grant for the unused code 7,
    // and a grant of code 1. Only the last may write a file or open the dialog.
    answer(1, false);
    h::advance(0.2);
    EXPECT_TRUE(h::logged("-------->anroid runtime permisson was not  granted,requestcode = 1"));
    EXPECT_EQ(h::find("pop_Text"), nullptr);
    EXPECT_TRUE(h::filesWritten().empty());

    answer(7, true);
    h::advance(0.2);
    EXPECT_TRUE(h::logged("-------->anroid runtime permisson was granted,requestcode = 7"));
    EXPECT_EQ(h::find("pop_Text"), nullptr);
    EXPECT_TRUE(h::filesWritten().empty());

    answer(1, true);
    h::frames(3);
    EXPECT_EQ(dialogText(), AblumLayer::savedText);
    EXPECT_TRUE(inputOn());
    const std::vector<std::string> files = h::filesWritten();
    // One file in all, so neither of the earlier answers left anything behind.
    ASSERT_EQ(files.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(files[0].rfind("Snack Alley/", 0), 0u) << files[0];
    EXPECT_NE(files[0].find(".jpg"), std::string::npos);
    // The writable path may or may not end in a slash. Both spellings are counted, and a sum of 1
    // means that the gallery was told of this file exactly once.
    EXPECT_EQ(h::javaCallCount("GXSystemFunction.refreshDCIM(" + h::writablePath() + files[0] + ")") +
                  h::javaCallCount("GXSystemFunction.refreshDCIM(" + h::writablePath() + "/" + files[0] + ")"),
              1);
}

TEST_F(AlbumTest, ASaveWithoutStorageShowsTheFailureAndGivesInputBack) {
    h::answerPermissions(h::PermissionAnswer::Never);
    openPopUp();
    ASSERT_TRUE(h::tap("btn_ablum"));
    // Unplugged between the request and its answer, so that only the saving itself meets the
    // missing storage.
    h::unplugJavaPart();  // no storage root from here on
    answer(1, true);
    h::frames(3);
    EXPECT_EQ(dialogText(), AblumLayer::failedText);
    EXPECT_TRUE(inputOn());
}

// The colour type in a PNG file's header: 2 RGB, 6 RGBA; -1 when unreadable.
int pngColourType(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return -1;
    // In a PNG, 8 signature bytes, 4 length bytes and 4 type bytes come before the header data.
    // Width and height take 8 more and the bit depth 1, which puts the colour type at 25, so 26
    // bytes are enough.
    unsigned char header[26] = {};
    const size_t read = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    return read == sizeof header && header[1] == 'P' ? header[25] : -1;
}

// The share copies and the mails the Java part was asked for.
std::vector<std::string> shareCopies() {
    std::vector<std::string> copies;
    for (const std::string& file : h::filesWritten())
        if (file.rfind("shareCache/share/", 0) == 0) copies.push_back(file);
    return copies;
}
// Keeps each call's whole text, arguments included, in the order made, so that two mails can be
// compared as strings.
std::vector<std::string> mails() {
    std::vector<std::string> sent;
    for (const std::string& call : h::javaCalls())
        if (call.rfind("GXSystemFunction.sendEmailAndFilePic(", 0) == 0) sent.push_back(call);
    return sent;
}

TEST_F(AlbumTest, ShareWritesOneCopyWithoutAlphaAndMailsItEachTime) {
    openPopUp();
    ASSERT_TRUE(h::tap("btn_share"));  // granted at the next frame
    h::frames(3);
    const std::vector<std::string> copies = shareCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(copies[0].find(".png"), std::string::npos);
    EXPECT_EQ(pngColourType(h::writablePath() + "/" + copies[0]), 2);  // RGB, no alpha
    ASSERT_EQ(mails().size(), 1u);
    const std::string mail = mails()[0];
    EXPECT_EQ(mail.rfind("GXSystemFunction.sendEmailAndFilePic(Snack Alley, " + AblumLayer::mailcontent + ", ", 0), 0u)
        << mail;
    EXPECT_NE(mail.find(copies[0] + ")"), std::string::npos) << mail;

    h::advance(1.0);
    ASSERT_TRUE(h::tap("btn_share"));
    h::frames(3);
    // The second share finds the same list of files, so it mails the copy made by the first.
    EXPECT_EQ(shareCopies(), copies);  // no second copy
    ASSERT_EQ(mails().size(), 2u);
    EXPECT_EQ(mails()[1], mail);
}

TEST_F(AlbumTest, AShareWhoseCopyCannotBeWrittenAsksForNoMailAndTheNextShareTriesAgain) {
    openPopUp();
    // A file where the share folder must go: the copy cannot be written.
    const std::string blocker = h::writablePath() + "/shareCache";
    std::fclose(std::fopen(blocker.c_str(), "w"));
    ASSERT_TRUE(h::tap("btn_share"));
    h::frames(3);
    EXPECT_TRUE(h::logged("could not be written, no mail"));
    EXPECT_TRUE(mails().empty());

    // The same pop-up stays open, so a copy now proves that the failed attempt was not remembered
    // as done.
    std::remove(blocker.c_str());
    ASSERT_TRUE(h::tap("btn_share"));
    h::frames(3);
    EXPECT_EQ(shareCopies().size(), 1u);
    EXPECT_EQ(mails().size(), 1u);
}

TEST_F(AlbumTest, CloseAnimatesOutRemovesThePopUpThenCallsBackAndALateAnswerReachesNobody) {
    h::answerPermissions(h::PermissionAnswer::Never);
    AblumLayer* album = openPopUp();
    // Keeps the pop-up alive after its parent lets go of it; the callback and the checks below
    // still read it.
    eng::RefPtr<AblumLayer> held(album);
    ASSERT_TRUE(h::tap("btn_ablum"));  // the answer comes too late
    bool afterRemoval = false;
    // Looks at the parent at the moment of the call, so it turns true only when the removal came
    // before the callback.
    album->closeCallback = [&] { afterRemoval = album->getParent() == nullptr; };
    ASSERT_TRUE(h::tap("btn_close"));
    EXPECT_FALSE(inputOn());
    h::advance(0.1);
    EXPECT_EQ(album->getParent(), step);
    h::advance(0.3);  // "out" is 12 frames
    EXPECT_EQ(album->getParent(), nullptr);
    EXPECT_TRUE(afterRemoval);
    EXPECT_TRUE(inputOn());
    // The stored callback is gone with the pop-up, so the answer still owed to the save request
    // has nobody to call.
    EXPECT_FALSE(RuntimePermissionManager::getInstance()->permissionCallback);
}

TEST_F(AlbumTest, APopUpLeavingMidAnimationLeavesTheInputOn) {
    openPopUp("", 1.0f, false);
    ASSERT_FALSE(inputOn());
    // The animation can no longer reach the end where it would turn the input on. Without a
    // clean-up on leaving, the next scene would get no touches at all.
    h::runLayer(eng::Layer::create());  // the step's scene goes while "in" plays
    h::frames(2);
    EXPECT_TRUE(inputOn());
}

}  // namespace
