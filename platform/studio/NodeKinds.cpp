/*
 * Makes the bare node for a type name in a scene file. createNodeOfKind looks the name up in a
 * table of factories, and the chosen factory reads just the keys special to its kind from the
 * shared PropertyReader. Name, placement, color and children are left to the caller, which goes on
 * with the same reader. Failures leave as exceptions, so the caller gets a node or nothing at all.
 */
#include "studio/detail/NodeKinds.h"

#include "particles/ParticleSystem.h"
#include "scene/LayerColor.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "studio/detail/NodeReader.h"
#include "studio/detail/PropertyReader.h"
#include "studio/detail/WidgetKinds.h"

namespace eng::studio {

namespace {

using KindFactory = Node* (*)(PropertyReader&, ReadContext&);

Node* plainNode(PropertyReader&, ReadContext&) { return Node::create(); }
Node* layer(PropertyReader&, ReadContext&) { return Layer::create(); }

// The node's own "color" and "opacity" give the fill.
Node* layerColor(PropertyReader&, ReadContext&) { return LayerColor::create(Color4B::BLACK); }

// A missing picture leaves an empty sprite (the texture cache names the file), not a broken screen.
Node* sprite(PropertyReader& properties, ReadContext&) {
    std::string file;
    // An absent key, an empty name and a picture that cannot be made all end in the same fallback,
    // the empty sprite.
    Sprite* node = properties.read("file", file) && !file.empty() ? Sprite::create(file) : nullptr;
    if (!node) node = Sprite::create();
    if (node) {
        node->setFlippedX(properties.get("flipX", false));
        node->setFlippedY(properties.get("flipY", false));
    }
    return node;
}

// A nested scene file: its tree stands here, under this node's own name and placement.
Node* projectNode(PropertyReader& properties, ReadContext& context) {
    std::string file;
    // fail throws, so readSceneTree is never asked for an empty name.
    if (!properties.read("file", file) || file.empty()) properties.fail("\"file\" (the nested scene file) is required");
    // The context is passed on because it holds the files now being read; that is how a file
    // nesting itself is noticed.
    return readSceneTree(file, context);
}

Node* particle(PropertyReader& properties, ReadContext&) {
    std::string file;
    if (!properties.read("file", file) || file.empty()) properties.fail("\"file\" (the particle file) is required");
    return ParticleSystem::create(file);
}

struct Kind {
    const char* type;
    KindFactory factory;
};

// Type names are matched exactly, case included. A factory may return null; createNodeOfKind turns
// that into an error.
constexpr Kind kKinds[] = {
    {"Node", plainNode},
    {"Layer", layer},
    {"LayerColor", layerColor},
    {"Sprite", sprite},
    {"Particle", particle},
    {"Button", readButton},
    {"CheckBox", readCheckBox},
    {"ImageView", readImageView},
    {"Text", readText},
    {"TextBMFont", readTextBMFont},
    {"LoadingBar", readLoadingBar},
    {"Layout", readLayout},
    {"ScrollView", readScrollView},
    {"ListView", readListView},
    {"ProjectNode", projectNode},
};

}  // namespace

Node* createNodeOfKind(const std::string& type, PropertyReader& properties, ReadContext& context) {
    for (const Kind& kind : kKinds)
        if (type == kind.type) {
            Node* node = kind.factory(properties, context);
            // Callers use the result without a null test, so a failed factory has to stop the load
            // here.
            if (!node) properties.fail("cannot make a \"" + type + "\"");
            return node;
        }
    // Throws, which is why no return follows.
    properties.fail("unknown node type \"" + type + "\"");
}

}  // namespace eng::studio
