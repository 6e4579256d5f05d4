// A text of pictures: one per character, side by side with a space, a character without a
// picture left out.
#include "KitTest.h"
#include "kit/ImageLabel.h"

using namespace kit_test;
using eng::Vec2;

namespace {

class ImageLabelTest : public KitTest {};

TEST_F(ImageLabelTest, CharactersStandSideBySideAndOnesWithoutAPictureAreLeftOut) {
    ImageLabel* label = ImageLabel::create({{'1', picture("one.png", 10, 20)}, {'2', picture("two.png", 14, 16)}});
    screen->addChild(label);
    label->setSpace(3);
    label->setText("1x2");
    ASSERT_EQ(label->getNodes().size(), 2u);
    EXPECT_TRUE(h::logged("no picture for 'x'"));
    EXPECT_EQ(label->getNodes()[0]->getPosition(), Vec2::ZERO);
    EXPECT_EQ(label->getNodes()[1]->getPosition(), (Vec2{13, 0}));
    EXPECT_EQ(label->getContentSize(), (eng::Size{27, 20}));
    label->setDirection(ImageLabel::kVertical);
    EXPECT_EQ(label->getNodes()[0]->getPosition(), (Vec2{0, 19})) << "the first on top";
    EXPECT_EQ(label->getNodes()[1]->getPosition(), Vec2::ZERO);
    EXPECT_EQ(label->getContentSize(), (eng::Size{14, 39}));
}

TEST_F(ImageLabelTest, ASheetsFramesStandForTheirFirstCharacters) {
    ImageLabel* label = ImageLabel::createWithPlist("PNG/6/sprinkle/Plist.plist");
    ASSERT_TRUE(label);
    label->setText("ss");  // both frames of the sheet are "sprinkle...": the first in name order is the s
    EXPECT_EQ(label->getNodes().size(), 2u);
    EXPECT_EQ(ImageLabel::createWithPlist("no/such.plist"), nullptr);
}

// Frames in place of picture files, and back: each source replaces the other for the next text.
TEST_F(ImageLabelTest, FramesAndPictureFilesReplaceEachOther) {
    ImageLabel* label = ImageLabel::create({{'1', picture("one.png", 10, 20)}});
    screen->addChild(label);
    const std::string sheet = picture("digits.png", 40, 30);
    eng::SpriteFrame* seven = eng::SpriteFrame::create(sheet, {0, 0, 12, 30});
    eng::SpriteFrame* eight = eng::SpriteFrame::create(sheet, {12, 0, 16, 30});
    label->setNodes({{'7', seven}, {'8', eight}, {'9', nullptr}});
    label->setText("1789");
    ASSERT_EQ(label->getNodes().size(), 2u) << "the picture files went, and a missing frame is no picture";
    EXPECT_EQ(label->getNodes()[0]->getContentSize(), (eng::Size{12, 30}));
    EXPECT_EQ(label->getNodes()[1]->getPosition(), (Vec2{12, 0}));
    EXPECT_EQ(label->getContentSize(), (eng::Size{28, 30}));
    label->setNodesPath({{'1', picture("one.png", 10, 20)}});
    label->setText("178");
    ASSERT_EQ(label->getNodes().size(), 1u);
    EXPECT_EQ(label->getContentSize(), (eng::Size{10, 20}));
}

}  // namespace
