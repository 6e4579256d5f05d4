#pragma once
// A line of sauce blobs squeezed along the finger's path over a food. Blobs over the food sink
// onto it and pile up; blobs beside it drop away and fade. The screen routes touches to the
// handlers (or calls paint and paintEnd): the node listens to nothing itself.
#include <string>
#include <vector>

#include "eng.h"

class hamburgerAddSauce : public eng::Node {
public:
    static constexpr float BLOB_SPACING = 3;  // points between blobs along the stroke
    static constexpr float SINK_SPEED = 90;   // points a second
    static constexpr float OUTLINE_SCALE = 1.3f;

    static hamburgerAddSauce* create();
    bool init() override;
    virtual std::string getSaucePath() const { return saucePath_; }
    virtual void setSaucePath(const std::string& path) { saucePath_ = path; }

    // Captures the parent's silhouette over an area of that size.
    void caculatePos(eng::Size size);
    void caculatePos();  // the parent's content size
    void paint(eng::Vec2 world);
    void paintEnd();

    bool touchBegan(eng::Touch* touch, eng::Event* event);
    void touchMove(eng::Touch* touch, eng::Event* event);
    void touchEnded(eng::Touch* touch, eng::Event* event);
    void touchCancel(eng::Touch* touch, eng::Event* event);

    float getSauceLevel() const { return level_; }
    bool isDrawing() const { return drawing_; }
    eng::Node* getFallOutlines() const { return fallOutlines_; }
    eng::Node* getFallBlobs() const { return fallBlobs_; }
    eng::Node* getCurrentOutlines() const { return outlines_; }
    eng::Node* getCurrentBlobs() const { return blobs_; }

private:
    // `onFood` also asks the blob to lie on or above the food's lower edge at its column.
    void stroke(eng::Vec2 inParent, float levelBelowTop, bool onFood);
    void squeeze(eng::Vec2 at, bool onFood);
    bool staysAt(eng::Vec2 at, bool onFood) const;
    void startContainers();
    void sink(eng::Node* blob, eng::Vec2 position);

    std::string saucePath_;
    std::vector<int> top_, bottom_;
    eng::Size area_;
    eng::Rect target_;
    eng::Node* fallOutlines_ = nullptr;  // children
    eng::Node* fallBlobs_ = nullptr;
    eng::Node* outlines_ = nullptr;  // children, once a stroke has started
    eng::Node* blobs_ = nullptr;
    bool drawing_ = false;
    eng::Vec2 last_;
    float level_ = 0;
};
