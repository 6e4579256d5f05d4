/*
 * Runs the opening of the decorating step as a chain of timed callbacks, then answers its buttons.
 * The falling fries lead from showUI through landFries to fillBox, and flyInCategories then hands
 * over to addCompoent as a button arrives. Taps come in through touchEnd, where clickArmed holds
 * back a second tap for a moment. On the way to the eating step savePicture writes the box to a
 * file, and that has to come before the new layer opens, because the picture reaches it through
 * the disk. leftForEating remembers this departure for when the scene comes on top again.
 */
#include "french/frenchFriesDecLayer.h"

#include "common/DecorationStep.h"
#include "common/OpenLayer.h"
#include "common/Registration.h"
#include "common/SoundPlayer.h"
#include "common/ZOrder.h"
#include "common/helper/ActionHelper.h"
#include "eng.h"
#include "french/frenchFriesEatLayer.h"
#include "french/frenchHelp.h"

REGISTER_SCREEN(frenchFriesDecLayer);

bool frenchFriesDecLayer::init() {
    if (!BaseStepLayer::init()) return false;
    leaveCornerButtonsAsPlaced();
    clickArmed = true;
    curCategory.clear();
    selectedMark = nullptr;
    if (!decorationStep::loadScene(this, sceneFile,
                                   {"icon_bg", "sauce_ui", "box_ui", "tages_ui", "incline", "box_down", "btn_more"},
                                   [this] { showUI(); }))
        return false;
    parkOffScreen("btn_back");
    for (const char* name : {"sauce_temp", "cup_temp", "extras_temp"})
        if (eng::Node* holder = node(name)) {
            holder->setOpacity(0);
            holder->setCascadeOpacityEnabled(false);  // what it holds stays fully visible
        }
    itemList = studioLayer->getNodeByName<eng::ui::ListView*>("listview");
    if (itemList)
        itemList->addEventListener(
            [this](eng::Ref* sender, eng::ui::ListView::EventType type) { selectedItemEvent(sender, type); });
    // Raised by fallHeight here and lowered by the same amount in showUI, so the fries land
    // exactly where the scene file put them. Changing one of the two moves alone would shift their
    // resting place.
    for (int n = 0; n < looseFries; ++n)
        if (eng::Node* fries = node(french::numbered("fries_%d", n))) {
            fries->setVisible(false);
            fries->setPositionY(fries->getPositionY() + fallHeight);
        }
    return true;
}

// leftForEating is still false on the first entry, so the buttons stay usable then. After
// savePicture has set it, a return from the eating step locks them again, and this has to follow
// the base call.
void frenchFriesDecLayer::onEnterTransitionDidFinish() {
    BaseStepLayer::onEnterTransitionDidFinish();
    // The scene file's layer unlocks its buttons whenever it comes on top again.
    if (leftForEating) studioLayer->setIsChange(true);
}

void frenchFriesDecLayer::showUI() {
    SingleInstance<SoundPlayer>::getInstance()->playEffect(spillSound);
    for (int n = looseFries - 1; n >= 0; --n) {
        eng::Node* fries = node(french::numbered("fries_%d", n));
        if (!fries) continue;
        // The delay also lengthens the fall. Number 13 gives 13 % 9 = 4, so it waits 0.32 s, falls
        // for 0.92 s and lands after 1.24 s; number 0 lands first, after 0.6 s.
        const float delay = static_cast<float>(n % 9) * 0.08f;
        fries->runAction(
            eng::Sequence::create(eng::DelayTime::create(delay), eng::Show::create(),
                                  eng::EaseSineIn::create(eng::MoveBy::create(delay + 0.6f, {0, -fallHeight})),
                                  eng::CallFunc::create([this, n] { landFries(n); })));
    }
}

void frenchFriesDecLayer::landFries(int number) {
    if (number == 10 || number == 20) SingleInstance<SoundPlayer>::getInstance()->playEffect(spillSound);
    // Number 0 carries the sequence on: without a "fries_0" node in the scene, neither the box nor
    // the category buttons would be started from here.
    if (number == 0) ActionHelper::delayFunc(0.9f, this, [this] { fillBox(); });
}

void frenchFriesDecLayer::fillBox() {
    if (eng::Node* box = node("box_down")) {
        // Transparent before it is made visible, so that FadeIn starts from nothing while the
        // loose fries fade out over the same 0.1 s.
        box->setOpacity(0);
        box->setVisible(true);
        box->runAction(eng::FadeIn::create(0.1f));
    }
    for (int n = looseFries - 1; n >= 0; --n)
        if (eng::Node* fries = node(french::numbered("fries_%d", n))) fries->runAction(eng::FadeOut::create(0.1f));
    ActionHelper::delayFunc(0.53f, this, [this] { flyInCategories(); });
}

void frenchFriesDecLayer::flyInCategories() {
    for (int a = 0; a < 3; ++a) {
        // The buttons set off at 0, 0.3 and 0.6 s. The loop counter is captured by value, as the
        // loop is long over when the later callbacks run. addCompoent is called once per button
        // that lands, so it has to cope with repeated calls.
        ActionHelper::delayFunc(static_cast<float>(a) * 0.3f, this, [this, a] {
            eng::Node* button = node(categories[a] + "_ui");
            if (!button) return;
            button->setVisible(true);
            SingleInstance<SoundPlayer>::getInstance()->playEffect(flyInSound);
            ActionHelper::showEaseElastic(
                button, button->getPosition(), ActionHelper::kShowFromLeft, [this] { addCompoent(); }, 0.9f);
        });
    }
}

void frenchFriesDecLayer::touchEnd(eng::ui::Widget* widget) {
    if (!widget || !clickArmed) return;
    // The lock is taken before the name is looked at, so a tap on any widget that reports here
    // blocks the others too for buttonLock seconds.
    clickArmed = false;
    ActionHelper::delayFunc(buttonLock, this, [this] { clickArmed = true; });
    const std::string& name = widget->getName();
    eng::log("%s", name.c_str());
    if (name == "btn_next") {
        savePicture();
        openLayer("frenchFriesDecLayer", frenchFriesEatLayer::create(),
                  {SceneEntrance::Fade, pushFade, pushColour, true});
    } else if (isContain(name)) {
        curCategory = name;
        hideDecBg("");
        SingleInstance<SoundPlayer>::getInstance()->playEffect(otherCategorySound);
    } else if (name == "btn_reset") {
        askReset();
    }
}

void frenchFriesDecLayer::savePicture() {
    leftForEating = true;
    studioLayer->setIsChange(true);  // nothing on this step answers any more, even back on top
    const std::string path = eng::FileUtils::getInstance()->getWritablePath() + pictureFile;
    // The cache is keyed by path and the file name is the same each time, so an old entry would
    // hide a newly written picture.
    eng::TextureCache::getInstance()->removeTextureForKey(path);  // the eating step loads the new one
    eng::Node* box = node("box_up");
    if (!box) return;
    // The box is moved to the origin at scale 1 with its anchor in the lower left corner, so that
    // it fills a texture of its own content size. The old values are kept to put it back
    // afterwards.
    const eng::Vec2 position = box->getPosition(), anchor = box->getAnchorPoint();
    const float scaleX = box->getScaleX(), scaleY = box->getScaleY();
    box->setScale(1);
    box->setPosition(0, 0);
    box->setAnchorPoint({0, 0});
    const eng::Size size = box->getContentSize();
    eng::RenderTexture* texture =
        eng::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                   eng::Texture2D::PixelFormat::RGBA8888, GL_DEPTH24_STENCIL8);
    if (texture) {
        // Cleared to full transparency, so whatever the box does not cover stays see-through in
        // the saved picture.
        texture->beginWithClear(0, 0, 0, 0);
        texture->visit(box);
        texture->end();
        // Drawing is only queued until the renderer runs, so it is run here to fill the texture
        // before it is read.
        eng::Renderer::getInstance()->render();
    }
    // Restored before the null check below, so the box returns to its place even when no texture
    // could be created.
    box->setPosition(position);
    box->setAnchorPoint(anchor);
    box->setScaleX(scaleX);
    box->setScaleY(scaleY);
    if (!texture) return;
    // The bare name is resolved against the writable path, which matches the path built above.
    // Saving is queued as well, hence the second render call.
    texture->saveToFile(pictureFile, true);
    eng::Renderer::getInstance()->render();
    eng::log("%s", path.c_str());
}

void frenchFriesDecLayer::askReset() {
    decorationStep::askReset(this, [] { openLayer("frenchFriesDecLayer", frenchFriesDecLayer::create()); });
}

bool frenchFriesDecLayer::isContain(const std::string& name) { return decorationStep::isCategory(name); }

void frenchFriesDecLayer::showTouchPrompt() {
    eng::Node* down = node("down");
    if (!down || !finger) return;
    // The finger and "down" may have different parents, so the place goes through world
    // coordinates into the finger's own space.
    finger->setPosition(NodalHelper::getNodePosLocation(finger, down->convertToWorldSpaceAR({0, 0})));
    finger->runAction(ActionHelper::createUpDownPrompt());
    finger->setVisible(true);
    down->setScale(0);
    // One round takes 0.9 s: wait 0.3, grow for 0.5, hold for 0.1, then jump back to 0.3. Only the
    // first round grows from 0.
    down->runAction(
        eng::RepeatForever::create(eng::Sequence::create(eng::DelayTime::create(0.3f), eng::ScaleTo::create(0.5f, 1),
                                                         eng::DelayTime::create(0.1f), eng::ScaleTo::create(0, 0.3f))));
}
