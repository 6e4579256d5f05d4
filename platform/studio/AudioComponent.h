#pragma once
// A widget's own sound from its scene file. The reader puts it, named "Audio", on a child node
// named "Audio" of the widget, where the game looks for it.
#include <string>

#include "scene/Component.h"

namespace eng::studio {

class AudioComponent : public Component {
public:
    static constexpr const char* NAME = "Audio";

    static AudioComponent* create(const std::string& file, bool loop);
    using Component::init;
    bool init(const std::string& file, bool loop);

    const std::string& getFile() const { return file_; }
    void setFile(const std::string& file) { file_ = file; }
    bool isLoop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    unsigned playEffect();  // the effect id; 0 when the file is empty
    void stopEffect();      // the effect this component played last

private:
    std::string file_;
    bool loop_ = false;
    unsigned lastEffect_ = 0;
};

}  // namespace eng::studio
