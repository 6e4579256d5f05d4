#pragma once
// The scripted player of the play-through: plays like a child through the harness, prints every
// scene change, and keeps a picture of every step.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Boot.h"
#include "Child.h"
#include "PictureWriter.h"

namespace host {

class Player {
public:
    // Without pictures the story plays the same, and only its scene changes are printed. The
    // library is booted at `frame`, the device's screen in pixels.
    explicit Player(std::string outDir, bool pictures = true, eng::Size frame = PHONE_FRAME);

    void advance(double seconds);
    // Advances until the running screen is the given layer class, at most `within` seconds.
    // False, with a line saying where the story stopped, when it never comes.
    bool waitFor(const std::string& layerClass, double within);
    bool tap(const std::string& name);
    void picture(const std::string& label);  // the screen now, as the next numbered step
    // Waits until every picture is on disk (a picture that could not be written fails the story);
    // before anything reads the pictures back.
    bool finishPictures();
    bool writeContactSheet();  // every step's picture on one sheet, after finishing them
    // A picture the game wrote (in its writable folder), kept as the next numbered step, its
    // transparency over white.
    void keepPicture(const std::string& label, const std::string& fileName);
    void fail(const std::string& why);
    // A child whose waits advance this player and whose moments are its pictures.
    script::Child child();
    // The script's result; a stuck one fails the story with its reason, and so does a touch the
    // harness refused since the last look, since a child could not have made it.
    bool played(const script::Result& result);
    bool touchesLanded();  // false, failing the story, when a touch was refused since the last look
    bool failed() const { return failed_; }
    const std::string& outDir() const { return outDir_; }  // where the pictures go
    eng::Size frame() const { return frame_; }

private:
    void reportSceneChanges();
    std::string nextPicturePath(const std::string& label) const;  // numbered in play order
    void handOverStartedPicture();  // the oldest screen picture GL has been drawing, to the writer
    std::string outDir_;
    eng::Size frame_;
    std::vector<std::string> pictures_;
    std::unique_ptr<PictureWriter> writer_;  // none without pictures
    // GL draws the screen pictures while the story plays on (pictures often come a few at once);
    // each is read back only when the next would find GL's queue full, or at the end.
    struct Started {
        std::string path;
        size_t index;
    };
    std::deque<Started> started_;
    size_t changesReported_ = 0;
    size_t refusedReported_ = 0;
    bool failed_ = false;
};

}  // namespace host
