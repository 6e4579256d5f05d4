#pragma once
// The yes/no questions of the shell (start over, leave the game): one open at a time, so a second
// back key or home button while a question is up asks nothing more.
#include <functional>
#include <string>

namespace eng {
class Node;
}
class MyDialog;

class QuestionDialog {
public:
    QuestionDialog() = delete;

    // Adds a two-button dialog with the text to the parent (the running scene when null) and
    // reports its answer (0 yes, 1 no). Null, asking nothing, while another question is open.
    static MyDialog* ask(const std::string& text, eng::Node* parent, std::function<void(int)> answer);
    static bool isOpen();
};
