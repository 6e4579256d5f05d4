/*
 * Creates UI widgets and fills them from the JSON properties of a scene node. Each reader creates
 * its widget, applies the touch and enabled flags common to widgets, then reads the keys of its
 * own kind; a widget that cannot be created is returned as null before its setters are called. All
 * reads go through the one PropertyReader of the node, which remembers the keys it was asked for,
 * so a key that no reader asks for counts as a mistake. addChildOfKind later attaches finished
 * nodes to their parent.
 */
#include "studio/detail/WidgetKinds.h"

#include <initializer_list>
#include <utility>

#include "studio/detail/PropertyReader.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "ui/TextBMFont.h"

namespace eng::studio {

namespace {

using ui::Widget;
using PictureSource = Widget::TextureResType;

// An absent key gives the fallback, but a present key with an unknown word is an error. The loop
// gathers the words it has passed, so the message can list them all: "up" as a loading bar's
// direction fails with "must be one of left, right". No return follows because fail() never
// returns.
template <class Enum>
Enum readChoice(PropertyReader& properties, const char* key,
                std::initializer_list<std::pair<const char*, Enum>> choices, Enum fallback) {
    std::string name;
    if (!properties.read(key, name)) return fallback;
    std::string known;
    for (const auto& [choice, value] : choices) {
        if (name == choice) return value;
        known += known.empty() ? choice : std::string(", ") + choice;
    }
    properties.fail(std::string("\"") + key + "\" must be one of " + known);
}

// Pictures are files, or frames of the sprite-frame cache when the node says so.
PictureSource pictureSource(PropertyReader& properties) {
    // One flag covers all pictures of a node, so a widget cannot mix files and cached frames.
    return properties.get("fromFrameCache", false) ? PictureSource::PLIST : PictureSource::LOCAL;
}

// A missing picture becomes an empty name. Single-picture callers skip loading then; the button
// and check box pass the empty names on.
std::string picture(PropertyReader& properties, const char* key) { return properties.get<std::string>(key, ""); }

// Each setter runs only when its key is present, so the widget's own defaults survive. Sharing one
// flag is fine, as it is used only right after a successful read.
Widget* withWidgetProperties(PropertyReader& properties, Widget* widget) {
    bool flag = false;
    if (properties.read("touchEnabled", flag)) widget->setTouchEnabled(flag);
    if (properties.read("enabled", flag)) widget->setEnabled(flag);
    if (properties.read("swallowTouches", flag)) widget->setSwallowTouches(flag);
    return widget;
}

// For kinds whose create() takes no arguments; the two text kinds need their text and font at
// creation and call withWidgetProperties themselves.
template <class T>
T* createWidget(PropertyReader& properties) {
    T* widget = T::create();
    if (widget) withWidgetProperties(properties, widget);
    return widget;
}

// A template because the button, image view and loading bar are handled through the same two
// setters. "scale9": false leaves the widget as it was created rather than switching the mode off.
template <class NineSliced>
void readNineSlice(PropertyReader& properties, NineSliced* widget) {
    if (properties.get("scale9", false)) widget->setScale9Enabled(true);
    Rect insets;
    if (properties.read("capInsets", insets)) widget->setCapInsets(insets);
}

void readLayoutProperties(PropertyReader& properties, ui::Layout* layout) {
    // Clipping is set even when the key is absent, so the scene file's default of false overrides
    // whatever the layout started with.
    layout->setClippingEnabled(properties.get("clip", false));
    Color3B color;
    if (properties.read("backgroundColor", color)) {
        // A colour alone is enough in the file: naming one also selects the solid background type.
        layout->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
        layout->setBackGroundColor(color);
    }
    int opacity = 255;
    if (properties.read("backgroundOpacity", opacity)) {
        // Checked before the cast, because 256 would wrap to 0 in a uint8_t.
        if (opacity < 0 || opacity > 255) properties.fail("\"backgroundOpacity\" must be 0..255");
        layout->setBackGroundColorOpacity(static_cast<uint8_t>(opacity));
    }
    std::string image = picture(properties, "backgroundImage");
    // "fromFrameCache" is read only when there is an image; without one the key stays unread here,
    // and finish() refuses unread keys.
    if (!image.empty()) layout->setBackGroundImage(image, pictureSource(properties));
    layout->setBackGroundImageScale9Enabled(properties.get("backgroundScale9", false));
}

void readScrollProperties(PropertyReader& properties, ui::ScrollView* view) {
    using Direction = ui::ScrollView::Direction;
    // The fallbacks in this function are the view's current settings, so absent keys change
    // nothing and a list view can keep defaults different from a scroll view's.
    view->setDirection(readChoice(properties, "direction",
                                  {{"vertical", Direction::VERTICAL},
                                   {"horizontal", Direction::HORIZONTAL},
                                   {"both", Direction::BOTH},
                                   {"none", Direction::NONE}},
                                  view->getDirection()));
    Size inner;
    if (properties.read("innerSize", inner)) view->setInnerContainerSize(inner);
    view->setBounceEnabled(properties.get("bounce", view->isBounceEnabled()));
    view->setInertiaScrollEnabled(properties.get("inertia", view->isInertiaScrollEnabled()));
    view->setScrollBarEnabled(properties.get("scrollBar", view->isScrollBarEnabled()));
}

// T must be both a layout and a scroll view, since the same object is passed to both readers.
template <class T>
T* createScrolling(PropertyReader& properties) {
    T* view = createWidget<T>(properties);
    if (!view) return nullptr;
    readLayoutProperties(properties, view);
    readScrollProperties(properties, view);
    return view;
}

}  // namespace

Node* readButton(PropertyReader& properties, ReadContext&) {
    auto* button = createWidget<ui::Button>(properties);
    if (!button) return nullptr;
    button->loadTextures(picture(properties, "normal"), picture(properties, "pressed"), picture(properties, "disabled"),
                         pictureSource(properties));
    readNineSlice(properties, button);
    std::string text;
    // The string is reused for the font name below, which is fine because it is used only after a
    // successful read.
    if (properties.read("title", text)) button->setTitleText(text);
    Color3B color;
    if (properties.read("titleColor", color)) button->setTitleColor(color);
    float size = 0;
    if (properties.read("titleSize", size)) button->setTitleFontSize(size);
    if (properties.read("titleFont", text)) button->setTitleFontName(text);
    button->setPressedActionEnabled(properties.get("pressedAction", button->isPressedActionEnabled()));
    return button;
}

Node* readCheckBox(PropertyReader& properties, ReadContext&) {
    auto* box = createWidget<ui::CheckBox>(properties);
    if (!box) return nullptr;
    box->loadTextures(picture(properties, "background"), picture(properties, "backgroundSelected"),
                      picture(properties, "cross"), picture(properties, "backgroundDisabled"),
                      picture(properties, "crossDisabled"), pictureSource(properties));
    box->setSelected(properties.get("selected", false));
    return box;
}

Node* readImageView(PropertyReader& properties, ReadContext&) {
    auto* image = createWidget<ui::ImageView>(properties);
    if (!image) return nullptr;
    std::string file = picture(properties, "file");
    // Without a file the image view is still created, just with no picture loaded.
    if (!file.empty()) image->loadTexture(file, pictureSource(properties));
    readNineSlice(properties, image);
    return image;
}

Node* readText(PropertyReader& properties, ReadContext&) {
    // Text and font default to empty and the size to 20, so a text node with none of these keys is
    // still valid.
    ui::Text* text = ui::Text::create(properties.get<std::string>("text", ""), properties.get<std::string>("font", ""),
                                      properties.get("fontSize", 20.0f));
    if (!text) return nullptr;
    withWidgetProperties(properties, text);
    Color3B color;
    // Scene colours have three channels, so the text is made fully opaque here.
    if (properties.read("textColor", color)) text->setTextColor({color.r, color.g, color.b, 255});
    return text;
}

Node* readTextBMFont(PropertyReader& properties, ReadContext&) {
    ui::TextBMFont* text =
        ui::TextBMFont::create(properties.get<std::string>("text", ""), properties.get<std::string>("font", ""));
    // The null check comes first because withWidgetProperties calls setters on the widget.
    return text ? withWidgetProperties(properties, text) : nullptr;
}

Node* readLoadingBar(PropertyReader& properties, ReadContext&) {
    auto* bar = createWidget<ui::LoadingBar>(properties);
    if (!bar) return nullptr;
    std::string file = picture(properties, "file");
    if (!file.empty()) bar->loadTexture(file, pictureSource(properties));
    readNineSlice(properties, bar);
    using Direction = ui::LoadingBar::Direction;
    bar->setDirection(
        readChoice(properties, "direction", {{"left", Direction::LEFT}, {"right", Direction::RIGHT}}, Direction::LEFT));
    // An absent "percent" sets the bar to 0 instead of keeping the widget's own value.
    bar->setPercent(properties.get("percent", 0.0f));
    return bar;
}

Node* readLayout(PropertyReader& properties, ReadContext&) {
    auto* layout = createWidget<ui::Layout>(properties);
    if (layout) readLayoutProperties(properties, layout);
    return layout;
}

Node* readScrollView(PropertyReader& properties, ReadContext&) { return createScrolling<ui::ScrollView>(properties); }

Node* readListView(PropertyReader& properties, ReadContext&) {
    // The layout and scroll keys are applied first, then those that only lists have.
    auto* list = createScrolling<ui::ListView>(properties);
    if (!list) return nullptr;
    list->setItemsMargin(properties.get("margin", 0.0f));
    // A Rect merely carries four numbers here: [5, 10, 15, 20] means left 5, top 10, right 15,
    // bottom 20, not a position and a size.
    Rect padding;  // left, top, right, bottom
    if (properties.read("padding", padding))
        list->setPadding(padding.origin.x, padding.origin.y, padding.size.width, padding.size.height);
    using Gravity = ui::ListView::Gravity;
    // Tested first so that setGravity is not called at all without the key; the fallback passed to
    // readChoice is therefore never used.
    if (properties.has("gravity"))
        list->setGravity(readChoice(properties, "gravity",
                                    {{"left", Gravity::LEFT},
                                     {"right", Gravity::RIGHT},
                                     {"centerHorizontal", Gravity::CENTER_HORIZONTAL},
                                     {"top", Gravity::TOP},
                                     {"bottom", Gravity::BOTTOM},
                                     {"centerVertical", Gravity::CENTER_VERTICAL}},
                                    Gravity::CENTER_HORIZONTAL));
    return list;
}

// The child must not be null and should already have its name and z-order, as both are read here.
// List items are appended, so the order of calls is the order in the list and the z-order is not
// passed on. A child that is not a widget is reported through the parent's reader, which places
// the mistake at the list view.
void addChildOfKind(Node* parent, Node* child, PropertyReader& parentProperties) {
    if (auto* list = dynamic_cast<ui::ListView*>(parent)) {
        auto* item = dynamic_cast<Widget*>(child);
        if (!item)
            parentProperties.fail("the items of a list view must be widgets, \"" + child->getName() + "\" is not");
        list->pushBackCustomItem(item);
        return;
    }
    // Passing the child's own z-order keeps the value it was given before being attached.
    parent->addChild(child, child->getLocalZOrder());
}

}  // namespace eng::studio
