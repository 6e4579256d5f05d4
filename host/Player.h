#pragma once
// The scripted player of the play-through: plays like a child through the harness, prints every
// scene change, and keeps a picture of every step.
#include <string>
#include <vector>

namespace host {

class Player {
public:
    explicit Player(std::string outDir);

    void advance(double seconds);
    // Advances until the running screen is the given layer class, at most `within` seconds.
    // False, with a line saying where the story stopped, when it never comes.
    bool waitFor(const std::string& layerClass, double within);
    bool tap(const std::string& name);
    void picture(const std::string& label);  // the screen now, as the next numbered step
    bool writeContactSheet() const;          // every step's picture on one sheet
    void fail(const std::string& why);
    bool failed() const { return failed_; }

private:
    void reportSceneChanges();
    std::string outDir_;
    std::vector<std::string> pictures_;
    size_t changesReported_ = 0;
    bool failed_ = false;
};

}  // namespace host
