/*
 * Photographs the eating step for the album pop-up and brings in the buttons that end the step.
 * The photo is drawn with the controls hidden and input off; input comes back through the pop-up,
 * or here if the pop-up can't be made. The end buttons may be asked for repeatedly, since the
 * visibility of "eat_again" tells whether it is already in.
 */
#include "common/BaseEatLayer.h"

#include "common/AblumLayer.h"
#include "common/SoundPlayer.h"
#include "common/helper/ActionHelper.h"
#include "common/helper/VoiceOver.h"

void BaseEatLayer::saveAbumle() {
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->setEnabled(false);  // the pop-up gives input back when it has come in
    eng::Node* ui = node("uiLayer");
    if (ui) ui->setVisible(false);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    eng::RenderTexture* photo =
        eng::RenderTexture::create(static_cast<int>(visible.width), static_cast<int>(visible.height),
                                   eng::Texture2D::PixelFormat::RGBA8888, GL_DEPTH24_STENCIL8);
    if (photo) {
        photo->begin();
        photo->visit(this);
        photo->end();
        // Flushes the queued drawing now, so the texture is filled before the pop-up gets it.
        eng::Renderer::getInstance()->render();
    }
    // Restored before the album check, so the controls return on the failure path too.
    if (ui) ui->setVisible(true);
    auto* album = photo ? eng::create<AblumLayer>() : nullptr;
    if (!album) {
        // Nobody would switch input back on: the screen would stay dead.
        eng::log("eating step: no album pop-up, input stays on");
        dispatcher->setEnabled(true);
        return;
    }
    addChild(album, albumZOrder);
    album->setMaskPath(photoMask);
    album->setRender(photo);
    SingleInstance<SoundPlayer>::getInstance()->playEffect(popUpSound);
}

void BaseEatLayer::playVoice() { VoiceOver::cheer(voiceCount); }

// The next button flies to where it stands at the call, so it must be at its resting place then.
// "eat_again" goes to `againPos`, which has to be set beforehand.
bool BaseEatLayer::bringInEndButtons() {
    if (eng::Node* next = node("btn_next")) {
        next->setVisible(true);
        ActionHelper::showBackInOut(next, next->getPosition(), ActionHelper::kShowFromRight);
    }
    eng::Node* again = node("eat_again");
    if (!again || again->isVisible()) return false;
    studioLayer->playNodeSound("eat_again");
    ActionHelper::showBackInOut(again, againPos, ActionHelper::kShowFromTop);
    again->setVisible(true);
    if (auto* widget = dynamic_cast<eng::ui::Widget*>(again)) widget->setEnabled(true);
    return true;
}
