/*
 * Runs the decorating of the burger from the first category button to the saved picture. A tapped
 * icon becomes a sprite that flies in the layer's own space and, once landed, moves into the
 * container, where it can be dragged a little. The next button ends this: the pieces are fixed in
 * place, the top bun flies in, and dragging it below the highest piece saves the container as a
 * picture and opens the eating step. Input is switched off during flights, so each path that
 * switches it off needs one that gives it back.
 */
#include "hamburger/hamburgerHamburgerDecorationLayer.h"

#include <algorithm>
#include <cstdlib>

#include "common/OpenLayer.h"
#include "common/Registration.h"
#include "common/RuntimePermission/EventMotionCotrol.h"
#include "common/SoundPlayer.h"
#include "common/component/TouchLineComonent.h"
#include "common/component/TouchMoveComponent.h"
#include "common/helper/ActionHelper.h"
#include "common/helper/NodalHelper.h"
#include "common/helper/VoiceOver.h"
#include "hamburger/hamburgerHamburgerEatLayer.h"
#include "hamburger/hamburgerHamburgerFoodData.h"
#include "hamburger/hamburgerparticleLayer.h"

REGISTER_LISTED_SCREEN(hamburgerHamburgerDecorationLayer);

namespace {

const std::string flyIn = "sound/general/ingredients_fly_in.mp3";
const std::string decorationSuffix = "dec";

}  // namespace

hamburgerDecorationAdapter* hamburgerDecorationAdapter::create(const std::vector<std::string>& paths) {
    return eng::create<hamburgerDecorationAdapter>(paths);
}

// The background is a child of the item at order -2, so it is drawn behind the icon and shrinks
// with it to 0.7. If its picture cannot be loaded, the item is still returned, only without a
// background.
QTP::EventSprite* hamburgerDecorationAdapter::getItem(unsigned long index) {
    QTP::EventSprite* item = QTP::MyBaseAdapter::getItem(index);
    if (!item) return nullptr;
    if (eng::Sprite* background = eng::Sprite::create("UI/ui_dec/icon.png")) {
        const eng::Size size = item->getContentSize();
        background->setPosition(size.width / 2, size.height / 2);
        item->addChild(background, -2);
    }
    item->setScale(0.7f);
    return item;
}

hamburgerHamburgerDecorationLayer::hamburgerHamburgerDecorationLayer() { leaveCornerButtonsAsPlaced(); }

// This switches the Director's dispatcher, not one of this layer, so while it is off no touch gets
// through anywhere, the corner buttons included.
void hamburgerHamburgerDecorationLayer::setInput(bool on) {
    eng::Director::getInstance()->getEventDispatcher()->setEnabled(on);
}

bool hamburgerHamburgerDecorationLayer::init() {
    if (!BaseDecorationLayer::init()) return false;
    selectionMark.reset(eng::Sprite::create("UI/ui_dec/icon_.png"));
    hamburgerHamburgerFoodData::clearDecoration();
    studioLayer = StudioLayer::create(sceneFile);
    if (!studioLayer) return false;
    addChild(studioLayer);
    if (eng::Node* sceneFinger = node("finger")) finger = sceneFinger;
    // The flavour is part of the file name, so a flavour of "beef" loads patty_beef.png. A new
    // flavour needs a picture named the same way.
    if (auto* patty = dynamic_cast<eng::Sprite*>(node("meat")))
        patty->setTexture("Hamburger/PNG/hamburger_6/patty_" + hamburgerHamburgerFoodData::getFlavor() + ".png");
    container = node("eatContainer");
    // The burger and the top bun that waits among the decorations to cover them: back to this
    // many children, nothing placed is left.
    burgerParts = container ? container->getChildrenCount() : 0;
    if (eng::Node* iconBg = node("icon_bg")) {
        iconList = QTP::MyScollView::create(iconBg->getContentSize().width + 10, 320);
        if (iconList) {
            iconList->setSpace(20);
            iconList->setMarginLeft(10);
            iconList->setDirection(eng::extension::ScrollView::Direction::VERTICAL);
            // The list is placed by its anchor, its middle.
            const eng::Size size = iconBg->getContentSize();
            iconList->setPosition(eng::Vec2(size.width / 2, size.height / 2) - eng::Vec2(10, 0));
            iconBg->addChild(iconList);
        }
    }
    if (auto* row = dynamic_cast<eng::ui::ScrollView*>(node("ScrollView"))) row->setScrollBarOpacity(0);
    // These come back at different times: the panel when the step is entered, the icon background
    // once the category buttons have popped in or one is selected, and the two buttons when a
    // decoration lands.
    for (const char* name : {"btn_next", "btn_reset", "icon_bg", "decBg"})
        if (eng::Node* hidden = node(name)) hidden->setVisible(false);
    if (eng::Node* row = node("ScrollView"))
        for (eng::Node* box : CheckBoxListView::childrenOf(row)) {
            // The names of the check boxes serve as category keys: they are what removeCategory
            // checks the current category against. The scale of 0 is the starting point from which
            // popCategories grows the boxes.
            categories.push_back(box->getName());
            box->setScale(0);
        }
    // Both callbacks hold a bare this, which is enough because categoryRow is a member and goes
    // away together with the layer.
    categoryRow.selectCallBack = [this](eng::ui::CheckBox* box, unsigned long index) { select(box, index); };
    categoryRow.secondClickCallBack = [this](eng::ui::CheckBox* box, unsigned long index) { unSelect(box, index); };
    bounceIcons = false;
    return true;
}

void hamburgerHamburgerDecorationLayer::onEnterTransitionDidFinish() {
    eng::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    BaseDecorationLayer::onEnterTransitionDidFinish();
    eng::Node* row = node("ScrollView");
    categoryRow.setContainer(row);
    setInput(false);
    SingleInstance<SoundPlayer>::getInstance()->playEffect(flyIn);
    // The counted reference keeps the layer alive until the panel's callback has run and been
    // dropped.
    eng::RefPtr<hamburgerHamburgerDecorationLayer> self(this);
    if (eng::Node* panel = node("decBg")) {
        ActionHelper::showBackInOut(panel, panel->getPosition(), ActionHelper::kShowFromBottom,
                                    [self] { self->popCategories(); });
        panel->setVisible(true);
    } else {
        popCategories();
    }
    if (row) row->setVisible(true);
}

// The category buttons pop in, the last one first; input comes back with the first one.
void hamburgerHamburgerDecorationLayer::popCategories() {
    eng::Node* row = node("ScrollView");
    const std::vector<eng::Node*> boxes = CheckBoxListView::childrenOf(row);
    // Input is normally given back by the first box, so with no boxes it has to be given back
    // here.
    if (boxes.empty()) {
        setInput(true);
        return;
    }
    eng::RefPtr<hamburgerHamburgerDecorationLayer> self(this);
    for (size_t i = 0; i < boxes.size(); ++i) {
        eng::Node* box = boxes[i];
        // With five boxes, index 4 starts at once and index 0 after 0.6 s. Growing takes another
        // 0.3 s, so input returns about 0.9 s after the start.
        const float delay = static_cast<float>(boxes.size() - 1 - i) * 0.15f;
        // Only index 0 ends the entrance. The other boxes get a delay of zero in the same slot, so
        // that one sequence serves them all.
        eng::FiniteTimeAction* then = i == 0 ? static_cast<eng::FiniteTimeAction*>(eng::CallFunc::create([self] {
            if (eng::Node* iconBg = self->node("icon_bg")) iconBg->setVisible(true);
            setInput(true);
        }))
                                             : eng::DelayTime::create(0);
        box->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                             eng::EaseExponentialOut::create(eng::ScaleTo::create(0.3f, 1)), then,
                                             ActionHelper::getScaleBtnAction()));
    }
}

void hamburgerHamburgerDecorationLayer::onExitTransitionDidStart() {
    BaseDecorationLayer::onExitTransitionDidStart();
    // Undoes the multi-touch that addDecoration switches on, so that it does not carry over into
    // the next step.
    EventMotionCotrol::setMultTouch(false);
}

QTP::MyBaseAdapter* hamburgerHamburgerDecorationLayer::createAdapter(const std::string& category) {
    return hamburgerDecorationAdapter::create(getIconPath(category));
}

std::vector<std::string> hamburgerHamburgerDecorationLayer::getIconPath(const std::string& category) {
    return hamburgerHamburgerFoodData::getIconPath(category);
}

void hamburgerHamburgerDecorationLayer::select(eng::ui::CheckBox*, unsigned long index) {
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/select.mp3");
    if (eng::Node* iconBg = node("icon_bg")) iconBg->setVisible(true);
    creatIcon(index);
    showCatagore();
}

void hamburgerHamburgerDecorationLayer::unSelect(eng::ui::CheckBox*, unsigned long) { hideCatagore(); }

// The first icon of a list is the one that clears the category, and the others stand for
// decorations. Once the top bun has been called, taps on icons change nothing, because the height
// of the stack has already been measured.
void hamburgerHamburgerDecorationLayer::freeClick(QTP::EventSprite* item, unsigned long index, QTP::MyScollView*) {
    if (finishing) return;
    if (index == 0)
        removeCategory();
    else
        addDecoration(item, index);
}

void hamburgerHamburgerDecorationLayer::removeCategory() {
    if (!container || std::find(categories.begin(), categories.end(), currentCategory) == categories.end()) return;
    // Decorations of one category share one name, so "cheese" gives "cheesedec" for each piece.
    // The search returns one match at a time, and the loop runs until none is left.
    const std::string name = currentCategory + decorationSuffix;
    while (eng::Node* placed = container->getChildByName(name)) placed->removeFromParent();
    // Pieces of other categories keep the buttons up. If the burger starts with 4 children and 2
    // pieces of another category remain, the count is 6 and nothing is hidden; only at 4 again do
    // the buttons go.
    if (container->getChildrenCount() == burgerParts)
        for (const char* button : {"btn_next", "btn_reset"})
            if (eng::Node* hidden = node(button)) hidden->setVisible(false);
}

// Turns a tapped icon into a sprite flying to the bottom bun, and leaves the rest to landed. The
// flight takes place in the layer's space because the sprite is a child of the layer until it
// lands.
void hamburgerHamburgerDecorationLayer::addDecoration(QTP::EventSprite* item, unsigned long index) {
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/choose.mp3");
    stopPrompt();
    // Icon 0 is the clearing one, so icon 1 belongs to decoration 0, and index must be at least 1
    // here. freeClick sees to that.
    const std::vector<std::string> paths =
        hamburgerHamburgerFoodData::getDecorationPath(currentCategory, static_cast<int>(index) - 1);
    eng::Node* bun = node("food0");
    eng::Sprite* decoration = paths.empty() ? nullptr : eng::Sprite::create(paths.front());
    // A picture that cannot be loaded is not placed, and input stays on.
    if (!decoration || !bun || !item) {
        eng::log("hamburgerHamburgerDecorationLayer: no decoration picture for %s %lu", currentCategory.c_str(), index);
        return;
    }
    playVoice();
    setInput(false);
    EventMotionCotrol::setMultTouch(true);
    decoration->setName(currentCategory + decorationSuffix);
    decoration->setScale(0.2f);
    const eng::Size iconSize = item->getContentSize();
    // The middle of the icon is carried through world space, so the flight starts from where the
    // icon is seen even when the list has been scrolled.
    const eng::Vec2 start = convertToNodeSpace(item->convertToWorldSpace({iconSize.width / 2, iconSize.height / 2}));
    decoration->setPosition(start);
    addChild(decoration, 1);
    // The remainders scatter the landing around the bun's position: x by -25 to 24 and y by 25 to
    // 74, so pieces of one kind do not all end on the same spot.
    const int r1 = std::rand(), r2 = std::rand();
    const eng::Vec2 end = convertToNodeSpace(bun->getParent()->convertToWorldSpace(bun->getPosition())) +
                          eng::Vec2(static_cast<float>(r1 % 50 - 25), static_cast<float>(r2 % 50 + 25));
    eng::BezierConfig curve;
    // Both control points are the same, which gives one arch. From (500, 200) to (320, 400) it
    // lies at (410, 550), since 200 + 300 is below the floor of 550; from a start height of 400 it
    // would lie at 700.
    curve.controlPoint_1 = curve.controlPoint_2 = {(start.x + end.x) / 2, std::max(start.y + 300, 550.0f)};
    curve.endPosition = end;
    eng::RefPtr<hamburgerHamburgerDecorationLayer> self(this);
    // Growing from 0.2 to full size takes as long as the flight, so the piece has its final size
    // when landed takes over.
    decoration->runAction(eng::Spawn::create(
        eng::Sequence::create(eng::BezierTo::create(flightSeconds, curve),
                              eng::CallFunc::create([self, decoration] { self->landed(decoration); })),
        eng::ScaleTo::create(flightSeconds, 1)));
}

void hamburgerHamburgerDecorationLayer::landed(eng::Sprite* decoration) {
    setInput(true);
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/decoration_others.mp3");
    // The position is read while the decoration is still a child of the layer. After the move to
    // the container, the same numbers would mean another place.
    const eng::Vec2 landing = decoration->getPosition();
    addParicle(landing);
    if (container) NodalHelper::reAddNode(decoration, container);
    // The box is reckoned where the decoration now moves: in the container's space.
    const eng::Vec2 local =
        decoration->getParent() ? decoration->getParent()->convertToNodeSpace(convertToWorldSpace(landing)) : landing;
    if (auto* drag = eng::create<TouchMoveComponent>()) {
        drag->setBrintTop(false);
        // The decoration is ours and keeps its listener: holding this here would be a cycle.
        drag->addListners(ComponentTouchMove, [this, local](ZRComponent* component, OperateListner*) {
            stopPrompt();
            eng::Node* moved = component->getOwner();
            if (!moved) return;
            // The limits come from the landing place, captured by value, so repeated drags cannot
            // make the box creep. For a 100 by 60 piece landed at (200, 300), the corners passed
            // on are (150, 190) and (270, 330).
            const eng::Size size = moved->getContentSize();
            NodalHelper::nodeMoveLimit(moved, {local.x - size.width / 2, local.y - 50 - size.height},
                                       {local.x + 120 - size.width / 2, local.y + 90 - size.height});
        });
        decoration->addComponent(drag);
    }
    // The visibility test lets the buttons slide in for the first piece only. After removeCategory
    // has hidden them, the next landing brings them in again.
    if (eng::Node* next = node("btn_next"); next && !next->isVisible()) {
        ActionHelper::showBackInOut(next, next->getPosition(), ActionHelper::kShowFromRight);
        next->setVisible(true);
    }
    if (eng::Node* reset = node("btn_reset"); reset && !reset->isVisible()) {
        ActionHelper::showBackInOut(reset, reset->getPosition(), ActionHelper::kShowFromLeft);
        reset->setVisible(true);
    }
}

// The point must be in the layer's space, because the sparkle becomes a child of the layer.
// Callers holding a position from another parent convert it first, as finish does.
void hamburgerHamburgerDecorationLayer::addParicle(const eng::Vec2& point) {
    if (eng::ParticleSystemQuad* sparkle = eng::ParticleSystemQuad::create("particles/decorateParticle.plist")) {
        sparkle->setBlendFunc({GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA});
        sparkle->setPosition(point);
        addChild(sparkle, 30);
    }
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/general/draw_success.mp3");
}

void hamburgerHamburgerDecorationLayer::playVoice() { VoiceOver::cheer(voiceCounter); }

void hamburgerHamburgerDecorationLayer::stopPrompt() { BaseDecorationLayer::stopPrompt(); }

void hamburgerHamburgerDecorationLayer::reset() {
    SingleInstance<SoundPlayer>::getInstance()->playEffect("sound/7.reset.mp3");
    // Starting over replaces the step with a new instance, so the pieces, the counters and the
    // hidden buttons need no clearing one by one.
    openLayer("hamburgerHamburgerDecorationLayer", create());
}

void hamburgerHamburgerDecorationLayer::touchEnd(eng::ui::Widget* widget) {
    BaseDecorationLayer::touchEnd(widget);
    if (widget && widget->getName() == "btn_next") showbreadUp();
}

void hamburgerHamburgerDecorationLayer::showbreadUp() {
    if (finishing || !container) return;  // one top bun
    finishing = true;
    float top = lowestTop;
    // The waiting top bun is one of these sprites; the scene file keeps it at the lowest top.
    for (eng::Node* child : container->getChildren()) {
        if (!dynamic_cast<eng::Sprite*>(child)) continue;
        // Heights are cut to whole numbers, and the start value is the least the result can be.
        // Sprites at 150, 210.7 and 188 give 210, the height the top bun has to be pushed below.
        top = std::max(top, static_cast<float>(static_cast<int>(child->getPositionY())));
        // The drag of a piece is a component, so taking the components off fixes the pieces where
        // they are and keeps the measured height true.
        child->removeAllComponents();
    }
    if (eng::Node* ui = node("uiLayer")) ui->setVisible(false);
    eng::Node* bun = node("food0");
    eng::Node* topBun = node("food1");
    if (!bun || !topBun) return;
    // The 320 here and the 320 in the target below belong together: if only one is changed, the
    // top bun no longer comes down over the middle of the bottom one.
    bun->runAction(eng::MoveTo::create(0, {320, bun->getPositionY()}));
    eng::RefPtr<hamburgerHamburgerDecorationLayer> self(this);
    eng::Node* topParent = topBun->getParent();
    topBun->setLocalZOrder(501);
    topBun->setVisible(true);
    // For an unscaled bun, position less anchor is its lower left corner. Adding half the size and
    // then 210 gives a point 210 above its middle, so there is a way left for the child to press
    // it down.
    const eng::Size size = bun->getContentSize();
    // Where the bun will be once its move of 0 s has run.
    const eng::Vec2 bunWorld =
        bun->getParent()->convertToWorldSpace(eng::Vec2(320, bun->getPositionY()) - bun->getAnchorPointInPoints() +
                                              eng::Vec2(size.width / 2, size.height / 2 + 210));
    const eng::Vec2 target = container->convertToNodeSpace(bunWorld);
    // The flight needs the target in the space of the top bun's own parent. When that parent is
    // the container, the two conversions cancel out.
    const eng::Vec2 inParent =
        topParent ? topParent->convertToNodeSpace(container->convertToWorldSpace(target)) : target;
    ActionHelper::showBezier(topBun, inParent, ActionHelper::kShowFromLeft, [self, top] { self->pressTopBun(top); });
    topBun->runAction(eng::EaseExponentialOut::create(eng::RotateBy::create(0.65f, 360)));
    SingleInstance<SoundPlayer>::getInstance()->playEffect(flyIn);
}

void hamburgerHamburgerDecorationLayer::pressTopBun(float top) {
    eng::Node* topBun = node("food1");
    if (!topBun) return;
    if (eng::Node* hint = node("ya")) {
        hint->setVisible(true);
        hint->runAction(eng::RepeatForever::create(ActionHelper::createUpDownPrompt()));
    }
    auto* line = eng::create<TouchLineComonent>();
    if (!line) return;
    line->setDirection({0, 1});
    line->addListners(ComponentTouchMove, [this, top](ZRComponent* component, OperateListner* listener) {
        eng::Node* moving = component->getOwner();
        if (!moving || !component->isEnabled()) return;
        const eng::Vec2 next = moving->getPosition() + listener->getData().value<eng::Vec2>();
        // The bun follows the finger while it stays at or above the limit. With top at 210 and the
        // bun at 214, a move of -3 puts it at 211; another -3 would give 208, so the bun stays at
        // 211 and the step finishes.
        if (next.y >= top) {
            const eng::Size size = moving->getContentSize();
            const eng::Vec2 corner =
                moving->getParent()
                    ? moving->getParent()->convertToWorldSpace(next + eng::Vec2(size.width / 2, size.height / 2))
                    : next;
            // Upward moves that would carry the bun's middle past the top of the layer are
            // dropped, so it cannot be lost off the screen.
            if (corner.y <= getContentSize().height) moving->setPosition(next);
            return;
        }
        // Switching the component off makes the test at the start of this listener turn away later
        // moves, so finish runs only once.
        component->setEnabled(false);
        finish();
    });
    topBun->addComponent(line);
}

void hamburgerHamburgerDecorationLayer::finish() {
    if (eng::Node* bun = node("food0"))
        addParicle(convertToNodeSpace(bun->getParent()->convertToWorldSpace(bun->getPosition())));
    if (eng::Node* hint = node("ya")) {
        hint->stopAllActions();
        hint->setVisible(false);
    }
    // The old picture goes first, so a failed save hands the eating step no earlier burger.
    saveImage(container, container->getContentSize(), pictureName);
    if (hamburgerparticleLayer* overlay = hamburgerparticleLayer::create()) addChild(overlay);
    // The overlay has 1.8 s on screen before the fade to the eating step begins.
    ActionHelper::delayFunc(toEatingDelay, this, [] {
        openLayer("hamburgerHamburgerDecorationLayer", hamburgerHamburgerEatLayer::create(),
                  {SceneEntrance::Fade, fadeSeconds, eng::Color3B::WHITE});
    });
}

void hamburgerHamburgerDecorationLayer::showTouchPrompt() {
    eng::Node* down = node("down");
    if (!finger || !down) return;
    finger->setPosition(NodalHelper::getLocationPosByOtherNode(finger, down));
    finger->runAction(eng::RepeatForever::create(ActionHelper::createUpDownPrompt()));
    // The first round grows from 0, later ones from 0.3. One round takes 0.9 s: 0.3 s of waiting,
    // 0.5 s of growing, 0.1 s at full size, then the jump back.
    down->setScale(0);
    down->runAction(
        eng::RepeatForever::create(eng::Sequence::create(eng::DelayTime::create(0.3f), eng::ScaleTo::create(0.5f, 1),
                                                         eng::DelayTime::create(0.1f), eng::ScaleTo::create(0, 0.3f))));
    finger->setVisible(true);
    down->setVisible(true);
}
