/*
 * Shows one promoted picture full screen over the running scene. showCrossImg puts up an invisible
 * frame with a loading overlay and asks for the record; createImg then adds the surroundings and
 * the close button, and createHttpImg gets the picture from the cache or the network. showPicture
 * is where the frame becomes visible. Late callbacks are told apart by a weak pointer to
 * openFrame, and isShown tells the give-up timer whether a picture arrived in time.
 */
#include "cross/ImgCrossManager.h"

#include <algorithm>

#include "common/component/TouchNodeComponent.h"
#include "common/helper/ActionHelper.h"
#include "cross/CrossArt.h"
#include "cross/CrossLoadingLayer.h"
#include "cross/CrossPaths.h"
#include "cross/CrossPictureFile.h"
#include "cross/CrossStorePage.h"
#include "cross/HttpConst.h"
#include "cross/HttpManager.h"
#include "cross/ShieldLayer.h"

ImgCrossManager* ImgCrossManager::m_pInstance = nullptr;

namespace {

constexpr int kHolderZ = 100;
constexpr int kFrameZ = 100;
constexpr int kOverlayZ = 50;
constexpr int kDecorZ = 100;
constexpr int kPictureZ = 70;
constexpr int kBehindZ = -1;
constexpr uint8_t kDimOpacity = 180;
// The picture and its close callback belong to the scene it was shown on.
const eng::RelaunchReset resetPicture("full-screen cross picture", [] { ImgCrossManager::reset(); });

// The same frame turned on its side: the two sizes swap width and height with the orientation.
eng::Size frameSize() { return HttpConst::getIsDirect() == 1 ? eng::Size(715, 490) : eng::Size(490, 715); }

}  // namespace

ImgCrossManager* ImgCrossManager::getInstance() {
    if (!m_pInstance) m_pInstance = new ImgCrossManager();
    return m_pInstance;
}

void ImgCrossManager::reset() {
    if (!m_pInstance) return;
    ImgCrossManager& manager = *m_pInstance;
    manager.imgFrame.reset();
    manager.imgHolder.reset();
    manager.isShown = false;
    manager.closeCallback = nullptr;
    manager.openFrame.reset();
}

// Lets go of the frame without taking it out of the scene; the close handler removes the nodes
// itself before calling this. With imgFrame empty showCrossImg can open again, and with openFrame
// gone the pending callbacks stop.
void ImgCrossManager::stopCrossImg() {
    imgFrame.reset();
    imgHolder.reset();
    openFrame.reset();
}

// Reports the failure but does not take the frame down: imgFrame stays set until the close button,
// stopCrossImg or reset clears it.
void ImgCrossManager::failed() {
    if (closeCallback) closeCallback();
    HttpConst::setIsCanShowAd(true);
}

void ImgCrossManager::showCrossImg() {
    // One picture at a time: while a frame is held, further calls do nothing.
    if (imgFrame) return;
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return;
    isShown = false;
    openFrame = std::make_shared<int>(0);
    std::weak_ptr<int> frameToken = openFrame;

    eng::Node* holder = eng::Node::create();
    scene->addChild(holder, kHolderZ);
    imgHolder.reset(holder);

    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    eng::Node* frame = eng::Node::create();
    frame->setName("cross_frame");
    frame->setContentSize(frameSize());
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(director->getVisibleOrigin() + eng::Vec2(visible.width / 2, visible.height / 2));
    // At scale 0 the frame hides everything later added to it, including the dimming and the close
    // button, until showPicture scales it up. The overlay is a child of the holder instead and so
    // can be seen meanwhile.
    frame->setScale(0);
    holder->addChild(frame, kFrameZ);
    imgFrame.reset(frame);
    if (CrossLoadingLayer* overlay = CrossLoadingLayer::create()) holder->addChild(overlay, kOverlayZ);

    HttpManager::getInstance()->sendGetRequest(
        HttpConst::getFullImgUrl(), HttpManager::jsonTag,
        [this, frameToken](const std::string& body) {
            if (frameToken.expired()) return;
            eng::log("网络请求json%s", HttpConst::forLog(body).c_str());
            ImgData record = HttpConst::dealImgData(body);
            if (eng::Scene* running = eng::Director::getInstance()->getRunningScene())
                ActionHelper::delayFunc(waitAfterRecord, running, [this, record, frameToken] {
                    // Tested again after the wait, since the frame may have been let go in the
                    // meantime.
                    if (!frameToken.expired()) createImg(record);
                });
            // The time to give up starts with the reply, not with the request; a request that
            // fails outright goes to the failure callback below.
            if (imgHolder)
                ActionHelper::delayFunc(giveUpAfter, imgHolder.get(), [this] {
                    if (!isShown) failed();
                });
        },
        [this, frameToken] {
            if (!frameToken.expired()) failed();
        });
}

void ImgCrossManager::createImg(const ImgData& record) {
    if (!imgFrame) return;
    eng::Node* frame = imgFrame.get();
    const eng::Size size = frame->getContentSize();
    const float W = size.width, H = size.height;

    eng::Sprite* hint = cross_art::sprite(cross_art::downloadHint);
    hint->setAnchorPoint({0.5f, 0});
    hint->setPosition({W * 0.5f, 50});
    frame->addChild(hint, kDecorZ);
    hint->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.5f, 1.1f), eng::ScaleTo::create(0.5f, 1.0f))));

    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    eng::LayerColor* dim = eng::LayerColor::create({0, 0, 0, kDimOpacity}, visible.width, visible.height);
    dim->setIgnoreAnchorPointForPosition(false);
    dim->setAnchorPoint({0.5f, 0.5f});
    // No position is set, so the layer is centred on the frame's lower left corner, and doubling
    // it makes it reach across the screen. With 640 x 1136 visible and the portrait frame, that
    // corner is at x = 75 and the layer spans -565 to 715.
    dim->setScale(2);
    frame->addChild(dim, kBehindZ);
    if (ShieldLayer* shield = ShieldLayer::create()) frame->addChild(shield, kBehindZ);

    createHttpImg(record);

    eng::Sprite* closer = cross_art::sprite(cross_art::closeCross);
    closer->setName("cross_close");
    closer->setAnchorPoint({0.8f, 0.8f});
    closer->setPosition({W - 10, H - 10});
    frame->addChild(closer, kDecorZ);
    if (auto* tap = eng::create<TouchNodeComponent>()) {
        closer->addComponent(tap);
        std::weak_ptr<int> frameToken = openFrame;
        tap->addListners(ComponentTouchBegan, [this, frameToken](ZRComponent* raising, OperateListner*) {
            raising->setEnabled(false);
            if (frameToken.expired()) return;  // the manager let go of this frame already
            // These references keep both nodes alive until the handler returns, after the members
            // have been cleared.
            eng::RefPtr<eng::Node> keepFrame = imgFrame, keepHolder = imgHolder;  // the tap came from inside
            if (imgFrame) imgFrame->removeFromParent();
            if (imgHolder) imgHolder->removeFromParent();
            // Comes before the callback, so that a callback which calls showCrossImg is not turned
            // away by its imgFrame test.
            stopCrossImg();
            if (closeCallback) closeCallback();
        });
    }
}

void ImgCrossManager::createHttpImg(const ImgData& record) {
    // The orientation is read again here, so the file follows the screen as it is now, while the
    // frame keeps the size it was created with.
    const std::string& path = HttpConst::getIsDirect() == 1 ? record.hfilePath : record.vfilePath;
    const cross_paths::PictureSource source = cross_paths::pictureSource(HttpConst::fernImgHead, path);
    if (!source.usable()) {  // logged; no usable picture is a failed download
        failed();
        return;
    }
    eng::log("%s", cross_paths::cacheName(path).c_str());
    eng::log("图片保存路径%s", source.file.c_str());
    std::weak_ptr<int> frameToken = openFrame;
    if (cross_picture::showCached(source.file,
                                  [&](eng::Texture2D* cached) { showPicture(cached, record, frameToken); }))
        return;
    eng::log("%s", source.url.c_str());
    HttpManager::getInstance()->sendGetImage(
        source.url, HttpManager::imageTag,
        [this, record, frameToken](eng::Texture2D* picture) { showPicture(picture, record, frameToken); },
        [this, frameToken] {
            if (!frameToken.expired() && closeCallback) closeCallback();
        },
        source.file);
}

void ImgCrossManager::showPicture(eng::Texture2D* picture, const ImgData& record, const std::weak_ptr<int>& frame) {
    // A picture that arrives after its frame was closed, replaced or taken off the running scene
    // is dropped, and isShown stays as it was.
    if (frame.expired() || !imgFrame || !imgFrame->isRunning()) return;
    isShown = true;
    eng::Node* target = imgFrame.get();
    const eng::Size size = target->getContentSize();
    const eng::Size have = picture->getContentSize();
    eng::Sprite* shown = eng::Sprite::createWithTexture(
        picture, {0, 0, std::min(size.width, have.width), std::min(size.height, have.height)});
    shown->setAnchorPoint({0.5f, 0.5f});
    shown->setPosition({size.width / 2, size.height / 2});
    shown->setName("cross_picture");
    target->addChild(shown, kPictureZ);
    // In landscape the frame ends enlarged, 715 x 490 becoming 858 x 588, and everything inside it
    // grows along.
    const float finalScale = HttpConst::getIsDirect() == 1 ? 1.2f : 1.0f;
    target->runAction(eng::Sequence::create(eng::EaseElasticOut::create(eng::ScaleTo::create(0.5f, 1.1f), 0.3f),
                                            eng::ScaleTo::create(0.15f, finalScale)));
    if (auto* tap = eng::create<TouchNodeComponent>()) {
        target->addComponent(tap);
        // Copied out because `record` is only a reference, while the listener lives as long as the
        // frame's component.
        const std::string link = record.storeurl;
        // The tap is not switched off here, so the picture stays up and can open the store page
        // again.
        tap->addListners(ComponentTouchBegan, [link](ZRComponent*, OperateListner*) {
            eng::log("%s", link.c_str());
            cross_store::openPage(link);
        });
    }
}
