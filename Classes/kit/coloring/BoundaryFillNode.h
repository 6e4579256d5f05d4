#pragma once
// A picture kept both as a sprite and as its pixels (RGBA, rows from the top) that a scan-line
// flood fill colours in up to a black boundary.
#include <string>
#include <utility>
#include <vector>

#include "eng.h"

class BoundaryFillNode : public eng::Node {
public:
    static const eng::Color4B BOUNDARY;  // opaque black

    static BoundaryFillNode* create(const std::string& path);
    BoundaryFillNode() = default;  // public for the create pattern
    ~BoundaryFillNode() override;
    using eng::Node::init;
    virtual bool init(const std::string& path);

    // The pixel at a column and a row from the top; transparent outside.
    eng::Color4B getPixelColor(int x, int y) const;
    // Fills the region under a world point; a point outside the picture fills nothing.
    void fill(const eng::Color4B& colour, eng::Vec2 world);
    void updateImage();  // the pixels back into the sprite's texture
    eng::Sprite* getSprite() const { return sprite_; }
    eng::Image* getImage() const { return image_; }
    int getWidth() const { return image_ ? image_->getWidth() : 0; }
    int getHeight() const { return image_ ? image_->getHeight() : 0; }

    // --- the fill's steps, on pixel coordinates (row from the top)
    // Fills from a seed; pixels of the boundary or the fill colour stop it, so it always ends.
    void ScanLineSeedFill(int x, int y, const eng::Color4B& fill, const eng::Color4B& boundary);
    void boundarySeedFill(int x, int y, const eng::Color4B& fill) { ScanLineSeedFill(x, y, fill, BOUNDARY); }
    int fillLineLeft(int x, int y, const eng::Color4B& fill, const eng::Color4B& boundary);   // the leftmost filled
    int fillLineRight(int x, int y, const eng::Color4B& fill, const eng::Color4B& boundary);  // the rightmost filled
    void SearchLineNewSeed(std::vector<std::pair<int, int>>& seeds, int left, int right, int y,
                           const eng::Color4B& fill, const eng::Color4B& boundary) const;

protected:
    bool fillable(int x, int y, const eng::Color4B& fill, const eng::Color4B& boundary) const;
    void setPixel(int x, int y, const eng::Color4B& colour);

    eng::Sprite* sprite_ = nullptr;      // a child
    eng::Image* image_ = nullptr;        // owned
    eng::Texture2D* texture_ = nullptr;  // retained: its own, not the cache's
};
