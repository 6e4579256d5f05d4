/*
 * Answers the overlay's buttons by widget name: home puts a question on the running scene and acts
 * on the answer, more calls the system page.
 */
#include "french/frenchUILayer.h"

#include "common/MyDialog.h"
#include "common/Registration.h"
#include "common/SoundPlayer.h"
#include "eng.h"

REGISTER_CLASS(frenchUILayer);

void frenchUILayer::touchEnd(eng::ui::Widget* widget) {
    if (!widget) return;
    const std::string& name = widget->getName();
    if (name == homeButton) {
        eng::Node* holder = getScene();
        MyDialog* dialog = holder ? MyDialog::create(startOverText, MyDialog::twoBtnPath) : nullptr;
        if (!dialog) return;
        // The dialog keeps its callback, so the callback holds a reference that keeps this layer
        // alive until the answer comes.
        eng::RefPtr<frenchUILayer> self(this);
        dialog->answerCallback = [self](MyDialog*, int answer) {
            if (answer == 0) self->returnHome();
        };
        holder->addChild(dialog, MyDialog::dialogZOrder);
    } else if (name == moreButton) {
        systemFunction.showMoreGame();
    }
}

void frenchUILayer::returnHome() { SingleInstance<SoundPlayer>::getInstance()->stopAllEffect(); }
