// The button layer every room carries: the map, camera and more-games buttons and the heart bar,
// which follows "HeartChange" for as long as it lives.
#include "baby/meadowBabyCareLogic.h"
#include "baby/meadowBabyText.h"
#include "common/AblumLayer.h"
#include "common/LoadingTo.h"
#include "common/SoundPlayer.h"
#include "common/helper/NodalHelper.h"
#include "common/systemfunction/GXSystemFunction.h"

namespace {

constexpr float kBarFillTime = 0.3f;
constexpr const char* kPhotoMask = "UI/photo_mask.png";

// A listener of "HeartChange" that ends with the node it updates.
void followHearts(eng::Node* node, std::function<void(int hearts)> update) {
    // The hearts are read from the current instance when the event fires, not captured here, so
    // the listener stays right after reset() has replaced the rules.
    auto* listener = eng::EventListenerCustom::create(
        meadowBabyCareLogic::heartChangeEvent,
        [update](eng::EventCustom*) { update(meadowBabyCareLogic::getInstance()->getCoin()); });
    // Scene graph priority ties the listener to the node: it is removed together with it, which is
    // why the updates below may capture their node as a plain pointer.
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

void showUiLayers(eng::Node* scene, bool visible) {
    NodalHelper::visitAllNode(scene, [visible](eng::Node* node) {
        if (node->getName() == "uiLayer") node->setVisible(visible);
    });
}

// The room as the child sees it, without its "uiLayer" nodes, in the album pop-up.
void takePhoto(eng::ui::Widget* button) {
    // A button that is no longer part of a scene has nothing to photograph.
    eng::Scene* scene = button->getScene();
    if (!scene) return;
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    eng::RenderTexture* photo =
        eng::RenderTexture::create(static_cast<int>(visible.width), static_cast<int>(visible.height),
                                   eng::Texture2D::PixelFormat::RGBA8888, GL_DEPTH24_STENCIL8);
    // Leaving here is harmless to the room, because the button layers have not been hidden yet.
    if (!photo) {
        eng::log("meadowBabyCareLogic: no picture for the photo");
        return;
    }
    // The order matters: hide, draw, show. Visibility is looked at during the visit, so the
    // buttons come back within the same call and the player does not see them vanish.
    showUiLayers(scene, false);
    photo->beginWithClear(0, 0, 0, 0);
    photo->visit(scene);
    photo->end();
    showUiLayers(scene, true);
    auto* album = eng::create<AblumLayer>();
    if (!album) {
        eng::log("meadowBabyCareLogic: the album pop-up could not be made");
        return;
    }
    album->setMaskPath(kPhotoMask);
    // Added only after the picture is taken, so the album does not appear in its own photo.
    scene->addChild(album, meadowBabyCareLogic::photoZOrder);
    album->setRender(photo);
    SoundPlayer* sound = SingleInstance<SoundPlayer>::getInstance();
    sound->playEffect("sound/general/pop_up_open.mp3");
    sound->playEffect("sound/button_camera.mp3");
}

void onButton(eng::ui::Widget* button) {
    if (!button) return;
    const std::string& name = button->getName();
    if (name == "btn_camer")
        takePhoto(button);
    else if (name == "btn_more")
        GXSystemFunction().showMoreGame();
    // "btn_map", "btn_home" and "btn_next" belong to the room screens.
}

}  // namespace

void meadowBabyCareLogic::addUILayer(StudioLayer* layer) {
    if (!layer) {
        eng::log("meadowBabyCareLogic: no room for the button layer");
        return;
    }
    // The buttons come as a layer of their own, placed above the room's content; without that
    // layer the room is left as it was.
    StudioLayer* buttons = StudioLayer::create(buttonLayerFile);
    if (!buttons) return;
    if (!buttons->getRootNode()) eng::log("meadowBabyCareLogic: \"%s\" holds no buttons", buttonLayerFile);
    layer->addChild(buttons, buttonLayerZOrder);
    if (eng::Node* growUp = layer->getNodeByName("Armature_growup_00_1")) growUp->setVisible(false);
    // During the guide the child cannot leave by the map. The button stays hidden until a step
    // ends with the guide over, when endOneStep shows it.
    if (eng::Node* map = buttons->getNodeByName("btn_map"); map && getIsGuide()) map->setVisible(false);
    if (eng::Node* next = buttons->getNodeByName("btn_next")) next->setVisible(false);

    const int hearts = getCoin();
    eng::Node* counter = layer->getNodeByName("pop_Text");
    // The counter follows later changes only if it accepted the first text; a node that cannot
    // show text gets no listener.
    if (counter && baby_text::setText(counter, std::to_string(hearts)))
        followHearts(counter, [counter](int now) { baby_text::setText(counter, std::to_string(now)); });
    if (auto* bar = buttons->getNodeByName<eng::ui::LoadingBar*>("heartLoading")) {
        // The opening value is set at once; only later changes are animated.
        bar->setPercent(heartPercent(hearts));
        followHearts(bar, [bar](int now) {
            // Ends a fill still under way, so that two quick changes do not pull the bar in
            // different directions.
            bar->stopAllActions();
            bar->runAction(LoadingTo::create(kBarFillTime, heartPercent(now)));
        });
    }
    // A plain function that captures neither the room nor this instance, so it stays valid after
    // reset() deletes the rules.
    buttons->clickCallback = onButton;
}
