/*
 * Builds a node tree from a parsed scene file. readSceneTree loads a file and guards against
 * endless nesting, readNodeTree prepares the pictures and lays out the result, and readNode makes
 * one node and recurses into its children. A nested file comes back into readSceneTree through
 * createNodeOfKind, sharing the same ReadContext. Faults travel up as SceneFileError, picking up
 * the names of the nested files on the way.
 */
#include "studio/detail/NodeReader.h"

#include <algorithm>

#include "render/TextureCache.h"
#include "scene/Node.h"
#include "studio/AudioComponent.h"
#include "studio/LayoutRule.h"
#include "studio/detail/NodeKinds.h"
#include "studio/detail/PropertyReader.h"
#include "studio/detail/SceneDocument.h"
#include "studio/detail/ScenePictures.h"
#include "studio/detail/WidgetKinds.h"
#include "ui/Widget.h"

namespace eng::studio {

namespace {

// Counts the files open at once, the outermost included.
constexpr size_t kMaxNesting = 16;

// Runs before a PropertyReader has checked the value, so it must cope with something that is not
// an object or has a name that is not a string.
std::string describe(const rapidjson::Value& node) {
    if (node.IsObject() && node.HasMember("name") && node["name"].IsString())
        return std::string("node \"") + node["name"].GetString() + "\"";
    return "an unnamed node";
}

void readLayoutRule(PropertyReader& properties, Node* node) {
    const rapidjson::Value* layout = properties.object("layout");
    if (!layout) return;
    PropertyReader rule(*layout, properties.where() + " layout");
    LayoutRule* component = LayoutRule::create();
    Vec2 pair;
    float margin = 0;
    // read touches its output only when the key is present, so sharing one variable does not carry
    // a value into the next field. Absent keys leave their optional empty.
    if (rule.read("percentPosition", pair)) component->percentPosition = pair;
    if (rule.read("percentSize", pair)) component->percentSize = pair;
    if (rule.read("left", margin)) component->left = margin;
    if (rule.read("right", margin)) component->right = margin;
    if (rule.read("top", margin)) component->top = margin;
    if (rule.read("bottom", margin)) component->bottom = margin;
    // Must follow all the reads above, since a key not yet read counts as unknown.
    rule.finish();
    node->removeComponent(LayoutRule::NAME);  // a nested file's root takes its place's rule
    node->addComponent(component);
}

// The game finds a widget's sound on its child "Audio", in a component "Audio".
void readAudio(PropertyReader& properties, Node* node) {
    const rapidjson::Value* audio = properties.object("audio");
    if (!audio) return;
    PropertyReader sound(*audio, properties.where() + " audio");
    std::string file;
    if (!sound.read("file", file) || file.empty()) sound.fail("\"file\" is required");
    bool loop = sound.get("loop", false);
    sound.finish();
    Node* holder = Node::create();
    holder->setName(AudioComponent::NAME);
    holder->addComponent(AudioComponent::create(file, loop));
    node->addChild(holder);
}

// Sets what all kinds share, on top of what the factory made. For a nested file the node is that
// file's root, already filled in, so the values given at its place override the file's own.
void readCommonProperties(PropertyReader& properties, Node* node) {
    std::string name;
    if (properties.read("name", name)) node->setName(name);
    // The fallback is the node's current value, so an absent key changes nothing. The other get
    // calls here work the same way.
    node->setTag(properties.get("tag", node->getTag()));
    Size size;
    if (properties.read("size", size)) {
        // A widget given a size keeps it rather than taking its picture's.
        if (auto* widget = dynamic_cast<ui::Widget*>(node)) widget->ignoreContentAdaptWithSize(false);
        node->setContentSize(size);
    }
    Vec2 pair;
    if (properties.read("anchor", pair)) node->setAnchorPoint(pair);
    node->setIgnoreAnchorPointForPosition(properties.get("ignoreAnchor", node->isIgnoreAnchorPointForPosition()));
    if (properties.read("position", pair)) node->setPosition(pair);
    if (properties.readScale("scale", pair)) node->setScale(pair.x, pair.y);
    float number = 0;
    // Read after "scale" so that a single axis can override it: "scale": 2 with "scaleX": 3 gives
    // 3 by 2.
    if (properties.read("scaleX", number)) node->setScaleX(number);
    if (properties.read("scaleY", number)) node->setScaleY(number);
    if (properties.read("rotation", number)) node->setRotation(number);
    if (properties.read("skewX", number)) node->setSkewX(number);
    if (properties.read("skewY", number)) node->setSkewY(number);
    node->setLocalZOrder(properties.get("z", node->getLocalZOrder()));
    node->setVisible(properties.get("visible", node->isVisible()));
    int opacity = 0;
    if (properties.read("opacity", opacity)) {
        // Checked before narrowing, as 300 would otherwise wrap to 44.
        if (opacity < 0 || opacity > 255) properties.fail("\"opacity\" must be 0..255");
        node->setOpacity(static_cast<uint8_t>(opacity));
    }
    Color3B color;
    if (properties.read("color", color)) node->setColor(color);
    node->setCascadeOpacityEnabled(properties.get("cascadeOpacity", node->isCascadeOpacityEnabled()));
    node->setCascadeColorEnabled(properties.get("cascadeColor", node->isCascadeColorEnabled()));
    // Only attaches the rule. It is applied by doLayout once the whole tree stands.
    readLayoutRule(properties, node);
    readAudio(properties, node);
}

// One reader serves the factory, the common properties and the children, and remembers which keys
// were used. finish therefore comes last: it rejects whatever none of them asked for.
Node* readNode(const rapidjson::Value& value, ReadContext& context, bool isRoot) {
    PropertyReader properties(value, describe(value));
    // The root of a nested file counts as a root too, so a file with its own timeline can be
    // nested. On an inner node these keys are errors.
    if (isRoot) {
        // The timeline's keys, read by the timeline reader.
        properties.skip("fps");
        properties.skip("animations");
        properties.skip("timeline");
    }
    std::string type = properties.get<std::string>("type", "Node");
    Node* node = createNodeOfKind(type, properties, context);
    readCommonProperties(properties, node);
    if (const rapidjson::Value* children = properties.array("children")) {
        for (const rapidjson::Value& child : children->GetArray()) {
            // The child is complete, with its own children, before it is added.
            addChildOfKind(node, readNode(child, context, false), properties);
        }
    }
    properties.finish();
    return node;
}

}  // namespace

Node* readNodeTree(const rapidjson::Value& root, ReadContext& context) {
    TextureCache::getInstance()->preloadImages(picturesNamedIn(root));
    Node* node = readNode(root, context, true);
    // Waits for the full tree because rules need the parents' sizes. A nested tree is laid out at
    // its own size first and again from the outer root, whose file may have resized it.
    doLayout(node);
    return node;
}

Node* readSceneTree(const std::string& file, ReadContext& context) {
    // Only files still open are compared, so one file may be nested twice side by side, but not
    // inside itself.
    if (std::find(context.openFiles.begin(), context.openFiles.end(), file) != context.openFiles.end())
        throw SceneFileError("\"" + file + "\" nests itself");
    if (context.openFiles.size() >= kMaxNesting) throw SceneFileError("scene files nested too deeply");
    context.openFiles.push_back(file);
    Node* node = nullptr;
    try {
        rapidjson::Document document;
        loadSceneDocument(file, document);
        node = readNodeTree(document, context);
    } catch (const SceneFileError& error) {
        // The file leaves the stack on failure as on success; the test below relies on that.
        context.openFiles.pop_back();
        // An empty stack means the outermost file, whose name the caller logs, so its error goes
        // on unchanged. If a nests b and b nests c, a fault in c reads: in nested "b": in nested
        // "c": and then the fault.
        if (context.openFiles.empty()) throw;
        throw SceneFileError("in nested \"" + file + "\": " + error.what());
    }
    context.openFiles.pop_back();
    return node;
}

}  // namespace eng::studio
