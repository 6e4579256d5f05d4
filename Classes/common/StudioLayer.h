#pragma once
// A layer that shows one scene file with its timeline: nodes by name, named animations with a
// completion callback, picture swaps, and button handling (press squash, button sound, the
// released widget reported to the owner). Widgets are locked until the entering transition ends.
#include <functional>
#include <string>

#include "common/DynObject.h"
#include "eng.h"

namespace eng {
class Sprite;
class SpriteFrame;
class Texture2D;
}  // namespace eng

// Press feedback: 1 squashes a pressed button or check box, anything else gives none.
enum CLICK_BUTTON_ACTION : int32_t {
    kClickActionNone = 0,
    kClickActionScale = 1,
};

class StudioLayer : public eng::Layer, public DynObject {
    DYN_DECLARE_CLASS(StudioLayer)

public:
    static constexpr int pressActionTag = 521;
    static std::string generalBtnSound;

    static StudioLayer* create(const std::string& file);
    static StudioLayer* createNoLayout(const std::string& file);
    bool init() override;
    bool init(const std::string& file) {
        fileName = file;
        return init();
    }

    virtual bool getIsChange() const { return isChange; }
    virtual void setIsChange(bool locked) { isChange = locked; }
    virtual CLICK_BUTTON_ACTION getClickAction() const { return clickActionMode; }
    virtual void setClickAction(CLICK_BUTTON_ACTION mode) { clickActionMode = mode; }
    // The listener of every widget of the tree.
    virtual void touchBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    virtual void initWithFile(const std::string& file);          // sized to the visible area
    virtual void initWithFileNoLayout(const std::string& file);  // at the file's own size
    // Called first for every released widget (null when it is not a widget).
    virtual void clickBtn(eng::ui::Widget* widget) {}

    // Pre-order from the layer itself; the first match, or null.
    eng::Node* getNodeByName(const std::string& name);
    template <class T>
    T getNodeByName(const std::string& name) {
        return dynamic_cast<T>(getNodeByName(name));
    }
    eng::Vec2 getPosinWord(const std::string& name);  // (0, 0) when no node has the name
    eng::studio::Timeline* getAction() const { return timeline.get(); }
    eng::Node* getRootNode() const { return rootNode.get(); }
    const std::string& getFileName() const { return fileName; }

    // Plays a named animation. A callback runs once, at the end of the first pass, and replaces a
    // pending one; an empty one leaves the pending one waiting. Without a timeline nothing happens;
    // an unknown name plays nothing but still stores the callback for whatever ends next.
    void playAction(const std::string& name, std::function<void()> callback = nullptr, bool loop = false);

    void changeNode(const std::string& name, const std::string& picture);
    void changeNode(const std::string& name, eng::SpriteFrame* frame);
    void changeNode(const std::string& name, eng::Texture2D* texture);
    void changeNode(const std::string& name, eng::Sprite* sprite);

    // The effect of the named node's direct child "Audio"; -1 when there is none.
    int playNodeSound(const std::string& name);
    void clickAction(eng::Node* node);  // the press squash

    void registLisnter(eng::Node* root);
    void removeLesner(eng::Node* root);

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    std::function<void(eng::ui::Widget*)> clickCallback;

protected:
    StudioLayer() = default;
    ENG_CREATE_FRIEND
    void loadTree(const std::string& file, bool layoutToVisibleSize);

    bool isChange = true;
    CLICK_BUTTON_ACTION clickActionMode = kClickActionScale;
    std::function<void()> actionEndCallback;
    eng::RefPtr<eng::Node> rootNode;
    eng::RefPtr<eng::studio::Timeline> timeline;
    std::string fileName;
};
