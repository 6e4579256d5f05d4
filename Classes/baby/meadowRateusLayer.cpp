/*
 * Pops in the stars of the rating dialog one by one and opens the rating page on OK, leaving the
 * rest to MyDialog.
 */
#include "baby/meadowRateusLayer.h"

#include "common/Registration.h"
#include "common/systemfunction/GXSystemFunction.h"

REGISTER_CLASS(meadowRateusLayer);

meadowRateusLayer* meadowRateusLayer::create(const std::string& file) {
    return eng::create<meadowRateusLayer>(std::string(), file);
}

bool meadowRateusLayer::init() {
    if (!MyDialog::init()) return false;
    if (!getRootNode()) {
        // Nothing to show and no button to answer with: a dialog that could never close.
        eng::log("meadowRateusLayer: no scene file \"%s\"; no dialog", fileName.c_str());
        return false;
    }
    // star0 starts at 0.7 s and star4 at 1.9 s, full size by 2.35 s; a star the scene lacks leaves
    // its turn empty.
    for (int i = 0; i < starCount; ++i) {
        eng::Node* star = getNodeByName("star" + std::to_string(i));
        if (!star) continue;
        star->setScale(0);
        star->runAction(eng::Sequence::create(eng::DelayTime::create(firstStarDelay + starInterval * i),
                                              eng::EaseBackOut::create(eng::ScaleTo::create(starPopTime, 1.0f))));
    }
    return true;
}

// The rating request goes first, then MyDialog gets the same click, OK or not.
void meadowRateusLayer::clickBtn(eng::ui::Widget* widget) {
    if (widget && widget->getName() == okName) GXSystemFunction().rateUs();
    MyDialog::clickBtn(widget);
}
