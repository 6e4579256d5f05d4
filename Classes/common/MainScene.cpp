/*
 * Keeps a table of layer factories by name, shows it as a list of buttons and opens the layer of
 * the tapped one. RegistHelp objects fill the table; init reads it once, so later registrations do
 * not reach a menu already built. goToMainScene opens the menu and, when no check exists, starts
 * one that keeps adding a corner button to the running scene; that button leads to goToMainScene
 * again. A relaunch drops the check and its owner but keeps the table.
 */
#include "common/MainScene.h"

#include "common/OpenLayer.h"

std::map<std::string, MainScene::LayerFactory>* MainScene::sceneCreates;
CheckMainBtn* CheckMainBtn::instance;

namespace {
eng::Director* director() { return eng::Director::getInstance(); }

// A launch has not opened the menu, and the old launch's check went with its schedules.
const eng::RelaunchReset resetMenuCheck("CheckMainBtn", [] {
    if (!CheckMainBtn::instance) return;
    // The object is the key its schedule is stored under, so the schedule goes before the object
    // is released. The null pointer afterwards makes the next goToMainScene start a new check.
    director()->getScheduler()->unscheduleAllForTarget(CheckMainBtn::instance);
    CheckMainBtn::instance->release();
    CheckMainBtn::instance = nullptr;
});
}  // namespace

std::map<std::string, MainScene::LayerFactory>& MainScene::sceneList() {
    // Zero-initialised before any constructor runs, so an early registration still finds null.
    if (!sceneCreates) sceneCreates = new std::map<std::string, LayerFactory>();
    return *sceneCreates;
}

void MainScene::registScene(const std::string& name, LayerFactory factory) {
    if (!factory) return;
    sceneList().emplace(name, std::move(factory));
}

const std::map<std::string, MainScene::LayerFactory>& MainScene::getSceneCreates() { return sceneList(); }

eng::Layer* MainScene::createListedLayer(const std::string& name) {
    auto& list = sceneList();
    // A find instead of operator[], which would add an empty factory under an unknown name and so
    // a dead button to the menu.
    auto found = list.find(name);
    return found == list.end() ? nullptr : found->second();
}

void MainScene::goToMainScene() {
    if (!CheckMainBtn::instance) {
        CheckMainBtn::instance = new CheckMainBtn();  // never freed: the check runs for good
        // Repeats forever because each new scene arrives without the button. The null test above
        // keeps a second visit to the menu from starting a second check.
        director()->getScheduler()->schedule([](float) { createMainSceneBtn(); }, CheckMainBtn::instance, 0,
                                             eng::Scheduler::REPEAT_FOREVER, CHECK_DELAY, false, CHECK_KEY);
    }
    // Popping first leaves one scene on the stack, which openLayer then replaces by its default
    // entrance, so nothing old stays beneath the menu.
    director()->popToRootScene();
    openLayer("MainScene", MainScene::create());
}

eng::Scene* MainScene::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (MainScene* layer = MainScene::create()) scene->addChild(layer);
    return scene;
}

bool MainScene::init() {
    if (!eng::Layer::init()) return false;
    // Nothing was registered: the layer is still valid, just empty.
    if (!sceneCreates) return true;
    const eng::Size visible = director()->getVisibleSize();
    eng::ui::ListView* list = eng::ui::ListView::create();
    list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    // The list is anchored at its bottom left, so the 80 cut from the height stays free at the
    // top: a visible height of 640 gives a list of 560.
    list->setContentSize({visible.width, visible.height - LIST_HEIGHT_CUT});
    list->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
    list->setPosition(director()->getVisibleOrigin());
    list->setGravity(eng::ui::ListView::Gravity::CENTER_HORIZONTAL);
    list->setItemsMargin(LIST_MARGIN);
    addChild(list);
    // The map is sorted, so the buttons come in name order, whatever the order of registration.
    for (const auto& entry : *sceneCreates) {
        eng::ui::Button* button = eng::ui::Button::create();
        // touchFunc looks the factory up by this name, so it has to be the exact key of the table.
        button->setName(entry.first);
        button->setTitleText(entry.first);
        button->setTitleColor(eng::Color3B::RED);
        button->setTitleFontSize(TITLE_SIZE);
        button->addTouchEventListener(
            [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { touchFunc(sender, type); });
        list->pushBackCustomItem(button);
    }
    return true;
}

void MainScene::touchFunc(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    auto* widget = dynamic_cast<eng::ui::Widget*>(sender);
    if (type != eng::ui::Widget::TouchEventType::ENDED || !widget) return;
    const std::string name = widget->getName();
    auto found = sceneList().find(name);
    if (found == sceneList().end()) return;
    // Made before the stack is touched, so that a factory returning null can still leave the menu
    // running.
    eng::Layer* layer = found->second();
    if (!layer) {
        eng::log("MainScene: \"%s\" made no layer, nothing opens", name.c_str());
        return;  // the menu stays
    }
    director()->popToRootScene();
    openLayer("MainScene", layer, {.debugPhysics = true});
}

void MainScene::createMainSceneBtn() {
    eng::Scene* running = director()->getRunningScene();
    // The button's name is the mark that tells a later check it is already there; without it every
    // check would add another.
    if (!running || running->getChildByName(BUTTON_NAME)) return;
    eng::ui::Button* button = eng::ui::Button::create();
    button->setName(BUTTON_NAME);
    button->setTitleText(BUTTON_NAME);
    button->setTitleFontSize(TITLE_SIZE);
    button->setTitleColor(eng::Color3B::BLACK);
    const eng::Size size = button->getContentSize();
    const eng::Size visible = director()->getVisibleSize();
    // Placed by its centre: a 100 by 40 button under a visible height of 640 lands at x = 50 + 20
    // = 70, y = 640 - 20 - 20 = 600.
    button->setPosition(size.width / 2 + BUTTON_INSET, visible.height - size.height / 2 - BUTTON_INSET);
    button->addTouchEventListener([](eng::Ref*, eng::ui::Widget::TouchEventType type) {
        if (type == eng::ui::Widget::TouchEventType::ENDED) goToMainScene();
    });
    running->addChild(button, BUTTON_Z);
}

RegistHelp::RegistHelp(const std::string& name, MainScene::LayerFactory factory) {
    MainScene::registScene(name, std::move(factory));
}
