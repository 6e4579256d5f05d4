#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "studio/detail/ScenePictures.h"

// The pictures a tree names are what its screen is about to load, wherever the node kinds keep
// them; nested scenes and sounds, named under the same keys, are not pictures.
TEST(ScenePictures, EveryPictureKeyOfEveryNodeAndNothingElse) {
    rapidjson::Document tree;
    tree.Parse(R"({
        "type": "Node", "name": "root",
        "children": [
            {"type": "Sprite", "file": "stageart/a.png",
             "audio": {"file": "sounds/tap.mp3"}},
            {"type": "Button", "normal": "b.png", "pressed": "b_down.PNG", "disabled": "",
             "children": [{"type": "ProjectNode", "file": "Nested.csb"}]},
            {"type": "CheckBox", "background": "box.jpg", "cross": "tick.jpeg", "name": "not.png"},
            {"type": "Layout", "backgroundImage": "panel.png", "tag": 3}
        ]
    })");
    ASSERT_FALSE(tree.HasParseError());
    std::vector<std::string> pictures = eng::studio::picturesNamedIn(tree);
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(pictures, (std::vector<std::string>{"b.png", "b_down.PNG", "box.jpg", "panel.png", "stageart/a.png",
                                                  "tick.jpeg"}));
}

TEST(ScenePictures, ADeepTreeIsWalkedWithoutRecursion) {
    std::string text;
    constexpr int depth = 100000;  // far past what a recursive walk's stack would take under the sanitizers
    for (int i = 0; i < depth; ++i) text += R"({"children":[)";
    text += R"({"file":"deep.png"})";
    for (int i = 0; i < depth; ++i) text += "]}";
    rapidjson::Document tree;
    tree.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    ASSERT_FALSE(tree.HasParseError());
    EXPECT_EQ(eng::studio::picturesNamedIn(tree), std::vector<std::string>{"deep.png"});
}
