/*
 * Shows a text as a row or column of pictures, one for each character that has one. The pictures
 * come from sprite frames or from file paths, and setting one source clears the other. setText
 * rebuilds the sprites and layout places them; a new space or direction just runs layout again.
 * New pictures reach the label at the next setText, so set them before the text.
 */
#include "kit/ImageLabel.h"

#include <algorithm>

#include "eng.h"

ImageLabel* ImageLabel::create(const std::map<char, std::string>& pictures) {
    ImageLabel* label = eng::create<ImageLabel>();
    if (label) label->setNodesPath(pictures);
    return label;
}

ImageLabel* ImageLabel::createWithPlist(const std::string& plist) {
    const eng::Value sheet = eng::readPlist(eng::FileUtils::getInstance()->getStringFromFile(plist));
    auto found = sheet.asValueMap().find("frames");
    if (found == sheet.asValueMap().end()) {
        eng::log("ImageLabel: \"%s\" holds no frames", plist.c_str());
        return nullptr;
    }
    auto* cache = eng::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(plist);
    std::map<char, eng::SpriteFrame*> frames;
    for (const auto& [name, frame] : found->second.asValueMap()) {
        const size_t slash = name.find_last_of('/');
        const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
        eng::SpriteFrame* picture = cache->getSpriteFrameByName(name);
        // The first character of the file name is the key: "ui/num/7.png" gives '7'. Of several
        // names with the same first character the first one met stays, as emplace doesn't
        // overwrite.
        if (!base.empty() && picture) frames.emplace(base[0], picture);
    }
    ImageLabel* label = eng::create<ImageLabel>();
    if (label) label->setNodes(frames);
    return label;
}

bool ImageLabel::init() { return Node::init(); }

void ImageLabel::setNodes(const std::map<char, eng::SpriteFrame*>& frames) {
    paths_.clear();
    frames_.clear();
    for (const auto& [c, frame] : frames)
        if (frame) frames_.emplace(c, frame);
}

void ImageLabel::setNodesPath(const std::map<char, std::string>& pictures) {
    frames_.clear();
    paths_ = pictures;
}

eng::Sprite* ImageLabel::pictureOf(char c) const {
    if (auto frame = frames_.find(c); frame != frames_.end())
        return eng::Sprite::createWithSpriteFrame(frame->second.get());
    if (auto path = paths_.find(c); path != paths_.end()) return eng::Sprite::create(path->second);
    return nullptr;
}

void ImageLabel::setText(const std::string& text) {
    text_ = text;
    // nodes_ holds bare pointers that the removal can leave dangling, so it is cleared right
    // after.
    for (eng::Sprite* node : nodes_) node->removeFromParent();
    nodes_.clear();
    // Goes byte by byte: a UTF-8 character outside ASCII comes as several bytes, each looked up
    // alone.
    for (char c : text) {
        eng::Sprite* picture = pictureOf(c);
        if (!picture) {
            eng::log("ImageLabel: no picture for '%c', it is left out", c);
            continue;
        }
        // layout sets bottom-left corners and relies on this anchor.
        picture->setAnchorPoint(eng::Vec2::ANCHOR_BOTTOM_LEFT);
        addChild(picture);
        nodes_.push_back(picture);
    }
    layout();
}

void ImageLabel::setSpace(float space) {
    space_ = space;
    layout();
}

void ImageLabel::setDirection(int direction) {
    direction_ = direction;
    layout();
}

// Left to right, or top to bottom; the content size is the whole text's.
void ImageLabel::layout() {
    float along = 0, across = 0;
    for (eng::Sprite* node : nodes_) {
        const eng::Size size = node->getContentSize();
        across = std::max(across, direction_ == kHorizontal ? size.height : size.width);
    }
    std::vector<float> starts;
    for (eng::Sprite* node : nodes_) {
        starts.push_back(along);
        along += (direction_ == kHorizontal ? node->getContentSize().width : node->getContentSize().height) + space_;
    }
    // The loop adds a space after each picture, and the last one comes off here. Widths 20, 30 and
    // 20 with space 5 start at 0, 25 and 60 and measure 80 in all.
    if (!nodes_.empty()) along -= space_;
    // Y grows upwards, so a column counts down from its full height: heights 20 and 30 with space
    // 5 make 55, the first at y = 35 and the second at 0.
    for (size_t i = 0; i < nodes_.size(); ++i) {
        if (direction_ == kHorizontal)
            nodes_[i]->setPosition(starts[i], 0);
        else
            nodes_[i]->setPosition(0, along - starts[i] - nodes_[i]->getContentSize().height);
    }
    setContentSize(direction_ == kHorizontal ? eng::Size{along, across} : eng::Size{across, along});
}
