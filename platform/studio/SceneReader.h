#pragma once
// Scene files: a node tree and its timeline, as JSON under the name the game asks for (the
// ".csb" name is kept), found through the search paths. A file that is missing or malformed
// gives null and one log line naming the file and the fault.
#include <string>

namespace eng {
class Node;
}

namespace eng::studio {

class Timeline;

class SceneReader {
public:
    // The file's node tree (autoreleased), laid out for the root's size in the file.
    static Node* createNode(const std::string& file);
    // The file's timeline (autoreleased); empty when the file animates nothing. Run it on the
    // tree from createNode to bind its tracks.
    static Timeline* createTimeline(const std::string& file);
    // Nothing to forget: every load reads its file afresh.
    static void clearTimelineCache() {}
};

}  // namespace eng::studio
