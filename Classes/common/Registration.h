#pragma once
// One registration line per class, at file scope in the class's source file:
//
//   REGISTER_SCREEN(MapLayer);                 // made by name, and in the developer scene list
//   REGISTER_SCREEN(frenchFriesStep1Layer, ScreenNeeds::PhysicsScene);  // the same, opened in a physics scene
//   REGISTER_CLASS(frenchCutComponent);        // made by name (components, overlays)
//   REGISTER_LISTED_SCREEN(HomeLayer);         // in the scene list only; nothing opens it by name
//
// REGISTER_SCREEN and REGISTER_CLASS need DYN_DECLARE_CLASS in the class body; screens also need
// a static create(). openLayer (common/OpenLayer.h) gives a screen the scene its line asks for.
#include "common/DynObject.h"
#include "common/MainScene.h"
#include "common/OpenLayer.h"

#define REGISTER_CLASS(Type) DynClassInfo Type::_classInfo(#Type, &Type::createObject)

#define REGISTER_LISTED_SCREEN(Type) \
    static const RegistHelp Type##_registHelp(#Type, [] { return static_cast<eng::Layer*>(Type::create()); })

#define REGISTER_SCREEN(Type, ...) \
    REGISTER_CLASS(Type);          \
    REGISTER_LISTED_SCREEN(Type);  \
    static const ScreenSceneNeed Type##_sceneNeed(#Type __VA_OPT__(, ) __VA_ARGS__)
