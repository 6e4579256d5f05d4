/*
 * Fills an icon list from the picked category, passes clicks on its icons to freeClick, and
 * renders nodes into picture files. creatIcon swaps the list's adapter and pushes its container
 * 400 units aside; showCatagore plays the show animation and slides it back, so the two work as a
 * pair, in that order. The selection mark is a single node that moves from icon to icon, held by
 * reference so that it survives while it has no parent.
 */
#include "common/BaseDecorationLayer.h"

#include "common/CheckBoxListView.h"
#include "common/MyDialog.h"
#include "common/SoundPlayer.h"
#include "common/ZOrder.h"
#include "common/component/TouchScaleRoteComponent.h"
#include "common/helper/ActionHelper.h"

namespace {

bool isVertical(const QTP::MyScollView* list) {
    return list->getDirection() == eng::extension::ScrollView::Direction::VERTICAL;
}

}  // namespace

QTP::MyBaseAdapter* BaseDecorationLayer::createAdapter(const std::string& category) {
    return QTP::MyBaseAdapter::create(getIconPath(category));
}

std::vector<std::string> BaseDecorationLayer::getIconPath(const std::string& category) {
    return CategoryReader::getIconPath(category);
}

// The mark comes off first because it may sit inside an icon of the adapter about to be replaced.
void BaseDecorationLayer::creatIcon(unsigned long index) {
    if (selectionMark) selectionMark->removeFromParent();
    // A box that is not a direct child of the row reports the all-bits index: no category.
    if (index >= categories.size()) return;
    // Recorded before the list and adapter checks, so getCurrentCategory changes even when no
    // icons can be shown.
    currentCategory = categories[index];
    if (!iconList) return;
    QTP::MyBaseAdapter* adapter = createAdapter(currentCategory);
    if (!adapter) return;
    iconList->changeAdapter(adapter);
    // A vertical list starts 400 higher, another one 400 further left; showCatagore takes the same
    // distance back.
    if (eng::Node* container = iconList->getContainer())
        container->setPosition(container->getPosition() +
                               (isVertical(iconList) ? eng::Vec2(0, iconSlide) : eng::Vec2(-iconSlide, 0)));
    adapter->setItemClick(
        [this](QTP::EventSprite* item, unsigned long i, QTP::MyScollView* view) { catagoreClick(item, i, view); });
}

void BaseDecorationLayer::showCatagore() {
    if (!studioLayer) return;
    // The scene layer is our child and keeps the callback: holding this here would be a cycle.
    studioLayer->playAction(showAnimation, [this] {
        // Taken only when the animation has ended, this reference keeps the layer alive through
        // the half-second slide and goes with the action.
        eng::RefPtr<BaseDecorationLayer> self(this);
        QTP::MyScollView* list = iconList;
        if (list && list->getContainer()) {
            // MoveBy is relative: a container that creatIcon moved from y 0 to 400 returns to 0,
            // while a second call without a new creatIcon would carry it on to -400.
            const eng::Vec2 back = isVertical(list) ? eng::Vec2(0, -iconSlide) : eng::Vec2(iconSlide, 0);
            list->getContainer()->runAction(
                eng::Sequence::create(eng::MoveBy::create(iconSlideSeconds, back), eng::CallFunc::create([self] {
                                          // Checked again because the slide takes half a second,
                                          // and the list member may have been cleared by then.
                                          if (!self->bounceIcons || !self->iconList) return;
                                          for (const auto& icon : self->iconList->getItems())
                                              icon->runAction(ActionHelper::getScaleBtnAction());
                                      })));
        }
        // Runs as the slide starts, not when it ends, and also when there is no list.
        self->showEnd();
    });
}

void BaseDecorationLayer::hideCatagore() {
    if (!studioLayer) return;
    studioLayer->playAction(hideAnimation, [this] { hideEnd(); });
}

// The mark is centred in the icon's own coordinates, so an icon of 120 by 80 gets it at (60, 40).
// Without a mark or an item that step is skipped, but the sound and freeClick still follow.
void BaseDecorationLayer::catagoreClick(QTP::EventSprite* item, unsigned long index, QTP::MyScollView* view) {
    if (selectionMark && item) {
        selectionMark->removeFromParent();
        const eng::Size size = item->getContentSize();
        selectionMark->setPosition(size.width / 2, size.height / 2);
        item->addChild(selectionMark.get(), ZOrder::behind);
    }
    SingleInstance<SoundPlayer>::getInstance()->playEffect(selectionSound);
    freeClick(item, index, view);
}

void BaseDecorationLayer::touchEnd(eng::ui::Widget* widget) {
    if (!widget || widget->getName() != resetName) return;
    MyDialog* dialog = MyDialog::create(resetQuestion, MyDialog::twoBtnPath);
    eng::Scene* scene = getScene();
    if (!dialog || !scene) return;
    // The dialog may be answered much later; its callback holds the layer so that reset never runs
    // on a destroyed one. Answer 0 resets, other answers change nothing.
    eng::RefPtr<BaseDecorationLayer> self(this);
    dialog->answerCallback = [self](MyDialog*, int answer) {
        if (answer == 0) self->reset();
    };
    scene->addChild(dialog, MyDialog::dialogZOrder);
}

void BaseDecorationLayer::stopPrompt() {
    BaseStepLayer::stopPrompt();
    if (eng::Node* down = node("down")) {
        down->stopAllActions();
        down->setVisible(false);
    }
}

void BaseDecorationLayer::onEnterTransitionDidFinish() {
    BaseStepLayer::onEnterTransitionDidFinish();
    if (eng::Node* next = node("btn_next")) next->stopAllActions();
}

// Walks the whole subtree, so handles on decorations nested at any depth are hidden too.
void BaseDecorationLayer::hideUi(eng::Node* node) {
    if (!node) return;
    if (auto* handles = dynamic_cast<TouchScaleRoteComponent*>(node->getComponent("TouchScaleRoteComponent")))
        handles->hideUI();
    for (eng::Node* child : node->getChildren()) hideUi(child);
}

// The handles stay hidden afterwards, while position and anchor are put back even if no texture
// could be created. With both at zero the node's lower left corner meets the picture's, so what
// lies beyond `size` is cut off.
bool BaseDecorationLayer::renderToFile(eng::Node* node, const eng::Size& size, const std::string& fileName) {
    if (!node) return false;
    hideUi(node);
    const eng::Vec2 position = node->getPosition(), anchor = node->getAnchorPoint();
    node->setPosition(eng::Vec2::ZERO);
    node->setAnchorPoint(eng::Vec2::ZERO);
    eng::RenderTexture* picture =
        eng::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                   eng::Texture2D::PixelFormat::RGBA8888, GL_DEPTH24_STENCIL8);
    if (picture) {
        picture->begin();
        picture->visit(node);
        picture->end();
    }
    node->setPosition(position);
    node->setAnchorPoint(anchor);
    return picture && picture->saveToFile(fileName, true);
}

void BaseDecorationLayer::saveImage(eng::Node* node, const eng::Size& size, const std::string& fileName) {
    if (!node) return;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string path = files->getWritablePath() + fileName;
    // The cached texture is dropped under the full path; otherwise a later load of that path could
    // still get the old pixels after a good save.
    eng::TextureCache::getInstance()->removeTextureForKey(path);
    files->removeFile(path);
    if (!renderToFile(node, size, fileName))
        eng::log("BaseDecorationLayer: \"%s\" could not be saved", fileName.c_str());
}
