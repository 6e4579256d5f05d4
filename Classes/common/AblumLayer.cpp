/*
 * Shows a picture of the finished food in a pop-up and saves or mails it once storage access is
 * granted. setRender takes an image for saving and mailing, and puts a sprite of the same texture
 * on screen. A button leads through askPermission to onPermissionGrantedResult, which starts
 * saveToAlbum or share. Input is switched off for the whole game while the pop-up enters, closes
 * or saves, and inputSwitchedOff remembers this so that leaving early can switch it on again.
 */
#include "common/AblumLayer.h"

#include "common/FilePathUtil.h"
#include "common/MyDialog.h"
#include "common/Registration.h"
#include "common/RuntimePermission/RuntimePermissionManager.h"
#include "common/SoundPlayer.h"
#include "common/helper/ActionHelper.h"
#include "eng.h"

std::string AblumLayer::mailTitle;
std::string AblumLayer::mailcontent = AblumLayer::defaultMailContent;

REGISTER_CLASS(AblumLayer);

namespace {
// The launch sets the share texts again after a fresh launch.
const eng::FreshLaunchReset resetShareTexts("AblumLayer", [] {
    AblumLayer::mailTitle.clear();
    AblumLayer::mailcontent = AblumLayer::defaultMailContent;
});

constexpr float kMaskAlphaThreshold = 0.01f;
constexpr int kMaskedPhotoZOrder = -1;

eng::Vec2 middleOf(const eng::Node* node) {
    return {node->getContentSize().width / 2, node->getContentSize().height / 2};
}

// A sprite of the texture's picture, flipped the right way up, scaled to cover the size.
eng::Sprite* photoSprite(eng::RenderTexture* texture, const eng::Size& cover, float extraScale) {
    eng::Sprite* photo = eng::Sprite::createWithSpriteFrame(texture->getSprite()->getSpriteFrame());
    if (!photo) return nullptr;
    const eng::Size own = photo->getContentSize();
    // The larger ratio wins, so no edge stays bare: a 400 x 300 photo for a 200 x 200 frame takes
    // 0.67, not 0.5, and its width overlaps. A photo without a size keeps its scale, as there is
    // nothing to divide by.
    if (own.width > 0 && own.height > 0)
        photo->setScale(std::max(cover.width / own.width, cover.height / own.height) * extraScale);
    photo->setFlippedY(true);
    return photo;
}
}  // namespace

AblumLayer::~AblumLayer() {
    if (photo) photo->release();
}

AblumLayer* AblumLayer::create(const std::string& csbPath) { return eng::create<AblumLayer>(csbPath); }

bool AblumLayer::init() {
    if (!BaseStepLayer::init()) return false;
    studioLayer = StudioLayer::create(csbPath);
    if (!studioLayer) return false;
    addChild(studioLayer);
    return true;
}

// The mask path must be set before this call, which tries the masked form first and falls back to
// the frame. A null texture leaves the earlier photo in place.
void AblumLayer::setRender(eng::RenderTexture* texture) {
    if (!texture) {
        eng::log("AblumLayer: no picture to show");
        return;
    }
    if (photo) photo->release();
    photo = texture->newImage();
    if (!showMasked(texture)) showInFrame(texture);
}

void AblumLayer::showInFrame(eng::RenderTexture* texture) {
    eng::Node* frame = studioLayer ? studioLayer->getNodeByName("contanier") : nullptr;
    if (!frame) {
        eng::log("AblumLayer: no \"contanier\" to show the photo in");
        return;
    }
    if (eng::Sprite* picture = photoSprite(texture, frame->getContentSize(), 1.0f)) {
        picture->setPosition(middleOf(frame));
        frame->addChild(picture);
    }
}

// False means nothing was added to the pop-up, so setRender can still use the frame: the checks
// all come before the clip is attached.
bool AblumLayer::showMasked(eng::RenderTexture* texture) {
    if (maskPath.empty()) return false;
    eng::Sprite* mask = eng::Sprite::create(maskPath);
    eng::Node* background = studioLayer ? studioLayer->getNodeByName("popup_bg") : nullptr;
    if (!mask || !background) return false;  // shown unmasked in the frame instead
    eng::ClippingNode* clip = eng::ClippingNode::create();
    // With scaleMask 1, a 300 x 300 mask gets a photo of at least 310 x 310, reaching 5 past each
    // edge.
    const eng::Size target{mask->getContentSize().width + maskMargin, mask->getContentSize().height + maskMargin};
    eng::Sprite* picture = photoSprite(texture, target, scaleMask);
    if (!clip || !picture) return false;
    clip->setAlphaThreshold(kMaskAlphaThreshold);
    picture->setPosition(middleOf(background));
    mask->setPosition(middleOf(background));
    clip->setStencil(mask);
    clip->addChild(picture);
    background->addChild(clip, kMaskedPhotoZOrder);
    return true;
}

// Acts on the shared event dispatcher, so other layers go deaf too; each switching off needs a
// switching on.
void AblumLayer::switchInput(bool on) {
    eng::Director::getInstance()->getEventDispatcher()->setEnabled(on);
    inputSwitchedOff = !on;
}

void AblumLayer::onEnterTransitionDidFinish() {
    BaseStepLayer::onEnterTransitionDidFinish();
    // Input stays off until "in" ends, so no button can be pressed while the pop-up is still
    // moving.
    switchInput(false);
    ActionHelper::delayFunc(enterDelay, this, [this] {
        SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/button_camera.mp3");
        // Without its scene file there is no "in" whose end would give input back.
        if (!studioLayer || !studioLayer->getAction()) {
            switchInput(true);
            return;
        }
        studioLayer->playNodeSound("showAudio");
        studioLayer->playAction("in", [this] { switchInput(true); });
    });
}

void AblumLayer::onExitTransitionDidStart() {
    BaseStepLayer::onExitTransitionDidStart();
    RuntimePermissionManager::getInstance()->permissionCallback = nullptr;  // a late answer reaches nobody
    // Whichever way the pop-up leaves (closed, or its scene replaced mid-animation), the game hears again.
    if (inputSwitchedOff) switchInput(true);
}

void AblumLayer::touchEnd(eng::ui::Widget* widget) {
    if (!widget) return;
    const std::string& name = widget->getName();
    if (name == "btn_ablum")
        askPermission(albumRequest);
    else if (name == "btn_share")
        askPermission(shareRequest);
    else if (name == "btn_close")
        close();
}

void AblumLayer::askPermission(int requestCode) {
    // A new request replaces the callback; the code that comes back tells album from share.
    RuntimePermissionManager::getInstance()->permissionCallback = [this](int code, bool granted) {
        onPermissionGrantedResult(code, granted);
    };
    RuntimePermissionManager::getInstance()->requestRuntimePermissions(requestCode, storagePermission);
}

void AblumLayer::close() {
    // Off before "out" starts, so a second tap cannot start the closing again.
    switchInput(false);
    if (!studioLayer) return;
    studioLayer->playAction("out", [this] {
        // removeFromParent may drop the last other reference, yet closeCallback and
        // inputSwitchedOff are read after it.
        eng::RefPtr<AblumLayer> keep(this);
        removeFromParent();
        if (closeCallback) closeCallback();
        if (inputSwitchedOff) switchInput(true);
    });
}

void AblumLayer::onPermissionGrantedResult(int requestCode, bool granted) {
    if (!granted) {
        eng::log("-------->anroid runtime permisson was not  granted,requestcode = %d", requestCode);
        return;
    }
    // The work runs as an action of the pop-up, not inside the permission's callback.
    runAction(eng::Sequence::create(eng::DelayTime::create(0), eng::CallFunc::create([this, requestCode] {
                                        if (requestCode == albumRequest) saveToAlbum();
                                        if (requestCode == shareRequest) share();
                                    })));
    eng::log("-------->anroid runtime permisson was granted,requestcode = %d", requestCode);
}

void AblumLayer::saveToAlbum() {
    switchInput(false);
    systemFunction.saveToAlbum(
        photo,
        [this](bool saved) {
            MyDialog* dialog = MyDialog::create(saved ? savedText : failedText, MyDialog::oneBtnPath);
            if (dialog) {
                // A dialog placed on the scene does not go away with the pop-up.
                if (eng::Scene* scene = getScene())
                    scene->addChild(dialog);
                else
                    addChild(dialog);
            }
            // Reached for a saved and a failed picture alike, even when no dialog could be made;
            // without it the game would stay deaf.
            switchInput(true);
        },
        mailTitle);
}

// The first share writes the file and later ones reuse its path. Without a photo or a written file
// no mail is opened.
void AblumLayer::share() {
    if (!photo) {
        eng::log("AblumLayer: no photo to share");
        return;
    }
    if (sharePath.empty()) {
        // Kept only once written, so a failed copy is tried again and no mail points at nothing.
        const std::string path = newSharePath();
        if (path.empty() || !photo->saveToFile(path, true)) {
            eng::log("AblumLayer: the share copy \"%s\" could not be written, no mail", path.c_str());
            return;
        }
        sharePath = path;
    }
    systemFunction.sendEmailAndFilePic(mailTitle.c_str(), mailcontent.c_str(), sharePath.c_str());
}

std::string AblumLayer::newSharePath() { return FilePathUtil::newSharePath(); }
