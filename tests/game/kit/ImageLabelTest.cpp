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

}  // namespace
