#pragma once
// A text made of pictures, one per character, laid side by side (or one under the other).
#include <map>
#include <string>
#include <vector>

#include "eng.h"

class ImageLabel : public eng::Node {
public:
    enum Direction { kHorizontal = 0, kVertical = 1 };

    // Character to picture path.
    static ImageLabel* create(const std::map<char, std::string>& pictures);
    // The frames of a sprite-frame sheet, each standing for the first character of its name
    // ("7.png" is the 7).
    static ImageLabel* createWithPlist(const std::string& plist);
    bool init() override;

    // The pictures of the characters, from frames or from picture files; either replaces the
    // other, and the next setText draws with them.
    void setNodes(const std::map<char, eng::SpriteFrame*>& frames);
    void setNodesPath(const std::map<char, std::string>& pictures);
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setSpace(float space);
    void setDirection(int direction);
    const std::vector<eng::Sprite*>& getNodes() const { return nodes_; }

    ImageLabel() = default;

private:
    eng::Sprite* pictureOf(char c) const;
    void layout();

    std::map<char, eng::RefPtr<eng::SpriteFrame>> frames_;
    std::map<char, std::string> paths_;
    std::string text_;
    float space_ = 0;
    int direction_ = kHorizontal;
    std::vector<eng::Sprite*> nodes_;  // children
};
