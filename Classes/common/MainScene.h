#pragma once
// The developer scene list and its menu: scene names with the factory of their layer, filled at
// load time. The menu lists them as buttons and opens the tapped one alone in a physics scene with
// all debug drawing on; from then on a "MainScene" button in the corner of every scene leads back.
// No screen of this game opens the menu.
#include <functional>
#include <map>
#include <string>

#include "eng.h"

class MainScene : public eng::Layer {
public:
    using LayerFactory = std::function<eng::Layer*()>;

    static constexpr float LIST_MARGIN = 20;
    static constexpr float LIST_HEIGHT_CUT = 80;
    static constexpr float TITLE_SIZE = 30;
    static constexpr float BUTTON_INSET = 20;
    static constexpr int BUTTON_Z = 9999;
    static constexpr float CHECK_DELAY = 0.7f;
    static inline const std::string BUTTON_NAME = "MainScene";
    static inline const std::string CHECK_KEY = "CheckMainBtn";

    ENG_CREATE_FUNC(MainScene)
    bool init() override;

    // An empty factory is ignored; the first registration of a name wins.
    static void registScene(const std::string& name, LayerFactory factory);
    // The list, built on first use, so registrations from any file in any order land in it.
    static const std::map<std::string, LayerFactory>& getSceneCreates();
    // A new layer of a listed scene, or null for a name that is not listed.
    static eng::Layer* createListedLayer(const std::string& name);

    // Opens the menu in place of everything on the scene stack; the first time, it also starts
    // the check that keeps the back button on every scene.
    static void goToMainScene();
    static eng::Scene* createScene();
    // Opens the tapped scene's layer, once the touch ends on a listed name.
    void touchFunc(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    // The back button on the running scene, unless it has one.
    static void createMainSceneBtn();

private:
    static std::map<std::string, LayerFactory>* sceneCreates;
    static std::map<std::string, LayerFactory>& sceneList();
};

// The owner of the back-button check, made with the menu's first opening and never freed.
class CheckMainBtn : public eng::Ref {
public:
    static CheckMainBtn* instance;
};

// A static object whose only job is to put a scene into the developer scene list (written through
// the macros of "common/Registration.h").
struct RegistHelp {
    RegistHelp(const std::string& name, MainScene::LayerFactory factory);
};
