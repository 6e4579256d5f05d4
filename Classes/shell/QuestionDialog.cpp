/*
 * Puts up a two-button dialog and keeps a shared reference to it, so a second request is turned
 * away while the first is still on a running scene.
 */
#include "shell/QuestionDialog.h"

#include "common/MyDialog.h"
#include "eng.h"

namespace {
// Held so a question whose scene went without an answer still reads as closed, never dangles.
eng::RefPtr<MyDialog> openQuestion;
const eng::RelaunchReset resetQuestion("open question", [] { openQuestion.reset(); });

eng::Node* currentScene() {
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    // During a transition the running scene is the transition itself, so the dialog goes to the
    // scene coming in.
    if (auto* transition = dynamic_cast<eng::TransitionScene*>(running)) return transition->getInScene();
    return running;
}
}  // namespace

bool QuestionDialog::isOpen() { return openQuestion && openQuestion->isRunning(); }

MyDialog* QuestionDialog::ask(const std::string& text, eng::Node* parent, std::function<void(int)> answer) {
    if (isOpen()) return nullptr;
    eng::Node* holder = parent ? parent : currentScene();
    if (!holder) return nullptr;
    MyDialog* dialog = MyDialog::create(text, MyDialog::twoBtnPath);
    if (!dialog) return nullptr;
    dialog->answerCallback = [answer = std::move(answer)](MyDialog* from, int value) {
        // Cleared before the answer runs, so the answer may itself ask a new question.
        if (openQuestion.get() == from) openQuestion.reset();
        if (answer) answer(value);
    };
    openQuestion.reset(dialog);
    holder->addChild(dialog);
    return dialog;
}
