/*
 * Loads a picture into an image and a texture, then changes regions by writing to the image's
 * bytes. A fill turns a world point into a column and row and works through a stack of seeds, one
 * horizontal run at a time, testing a pixel with fillable before setPixel writes it. The sprite
 * shows the result once updateImage has uploaded the image again.
 */
#include "kit/coloring/BoundaryFillNode.h"

const eng::Color4B BoundaryFillNode::BOUNDARY{0, 0, 0, 255};

BoundaryFillNode* BoundaryFillNode::create(const std::string& path) { return eng::create<BoundaryFillNode>(path); }

BoundaryFillNode::~BoundaryFillNode() {
    // init can fail with the image made and no texture yet, hence a test for each.
    if (image_) image_->release();
    if (texture_) texture_->release();
}

bool BoundaryFillNode::init(const std::string& path) {
    if (!Node::init()) return false;
    const std::string full = eng::FileUtils::getInstance()->fullPathForFilename(path);
    image_ = new eng::Image();
    if (full.empty() || !image_->initWithImageFile(full)) {
        eng::log("BoundaryFillNode: cannot read \"%s\"", path.c_str());
        return false;
    }
    // A texture of its own: the fill changes it, and the cache's copy belongs to every user.
    texture_ = new eng::Texture2D();
    if (!texture_->initWithImage(image_)) return false;
    sprite_ = eng::Sprite::createWithTexture(texture_);
    const eng::Size size = sprite_->getContentSize();
    eng::log("Size %f %f %s", size.width, size.height, path.c_str());
    setContentSize(size);
    sprite_->setPosition(size.width / 2, size.height / 2);
    addChild(sprite_);
    return true;
}

eng::Color4B BoundaryFillNode::getPixelColor(int x, int y) const {
    return image_ ? image_->getPixel(x, y) : eng::Color4B::TRANSPARENT_BLACK;
}

void BoundaryFillNode::setPixel(int x, int y, const eng::Color4B& colour) {
    // Four bytes a pixel and no range check, so callers test the coordinates first. In a picture
    // 10 wide, (3, 2) lies at byte (2 * 10 + 3) * 4 = 92.
    unsigned char* p = image_->getData() + (static_cast<size_t>(y) * image_->getWidth() + x) * 4;
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

bool BoundaryFillNode::fillable(int x, int y, const eng::Color4B& fill, const eng::Color4B& boundary) const {
    if (x < 0 || y < 0 || x >= getWidth() || y >= getHeight()) return false;
    const eng::Color4B c = image_->getPixel(x, y);
    return c != boundary && c != fill;
}

void BoundaryFillNode::fill(const eng::Color4B& colour, eng::Vec2 world) {
    if (!image_) return;
    const eng::Vec2 local = convertToNodeSpace(world);
    const int x = static_cast<int>(std::floor(local.x));
    // Node space counts up from the bottom, image rows down from the top: with a height of 100, a
    // local y of 0.5 is row 99.
    const int y = getHeight() - 1 - static_cast<int>(std::floor(local.y));
    if (x < 0 || y < 0 || x >= getWidth() || y >= getHeight()) return;
    boundarySeedFill(x, y, colour);
}

int BoundaryFillNode::fillLineLeft(int x, int y, const eng::Color4B& fill, const eng::Color4B& boundary) {
    while (fillable(x, y, fill, boundary)) setPixel(x--, y, fill);
    return x + 1;
}

int BoundaryFillNode::fillLineRight(int x, int y, const eng::Color4B& fill, const eng::Color4B& boundary) {
    while (fillable(x, y, fill, boundary)) setPixel(x++, y, fill);
    return x - 1;
}

void BoundaryFillNode::SearchLineNewSeed(std::vector<std::pair<int, int>>& seeds, int left, int right, int y,
                                         const eng::Color4B& fill, const eng::Color4B& boundary) const {
    if (y < 0 || y >= getHeight()) return;
    // One seed for each run of fillable pixels: its right end.
    for (int x = left; x <= right; ++x) {
        if (!fillable(x, y, fill, boundary)) continue;
        while (x + 1 <= right && fillable(x + 1, y, fill, boundary)) ++x;
        seeds.emplace_back(x, y);
    }
}

void BoundaryFillNode::ScanLineSeedFill(int x, int y, const eng::Color4B& fill, const eng::Color4B& boundary) {
    std::vector<std::pair<int, int>> seeds{{x, y}};
    while (!seeds.empty()) {
        const auto [sx, sy] = seeds.back();
        seeds.pop_back();
        // Another seed's run may have filled this pixel since it was pushed.
        if (!fillable(sx, sy, fill, boundary)) continue;
        const int right = fillLineRight(sx, sy, fill, boundary);
        // The run to the right has already filled the seed itself, so the left run starts one
        // column before it; if that pixel stops it at once, the result is sx.
        const int left = fillLineLeft(sx - 1, sy, fill, boundary);
        // Searching just the columns of the run keeps the fill four-connected: it does not slip
        // diagonally between two boundary pixels.
        SearchLineNewSeed(seeds, left, right, sy - 1, fill, boundary);
        SearchLineNewSeed(seeds, left, right, sy + 1, fill, boundary);
    }
}

void BoundaryFillNode::updateImage() {
    if (texture_ && image_) texture_->initWithImage(image_);
}
