#pragma once
// The game's modal pop-up: a scene file with a text and one button ("btn_ok") or two ("btn_yes",
// "btn_no"). It comes in with "in" and the sound of "showAudio", goes out with "out", removes
// itself and reports: 0 for yes or OK, 1 for no, close or the back key.
#include <functional>
#include <string>

#include "common/StudioLayer.h"

class MyDialog : public StudioLayer {
public:
    static constexpr int dialogZOrder = 600;
    static constexpr float textAreaWidth = 380;
    static constexpr float textAreaHeight = 130;
    static std::string oneBtnPath;
    static std::string twoBtnPath;
    static std::string okName;
    static std::string yesName;
    static std::string noName;
    static std::string closeName;
    static std::string lableName;
    static std::string bgName;

    static MyDialog* create(const std::string& text, const std::string& file);
    // Every dialog's set-up through eng::create: the text and scene file before the scene file
    // is loaded, the dialog z-order after.
    bool init(const std::string& text, const std::string& file);
    bool init() override;

    void show();
    void dismiss();
    void clickBtn(eng::ui::Widget* widget) override;
    virtual bool onBack();  // always takes the key
    void actionEnd(float elapsed);

    void onEnterTransitionDidFinish() override;

    int getAnswer() const { return answer; }
    eng::ui::Widget* getBgWidget() const { return bgWidget; }

    std::function<void(MyDialog*, int)> answerCallback;

protected:
    ENG_CREATE_FRIEND
    MyDialog() = default;
    int answer = -1;
    std::string contentText;
    eng::ui::Widget* bgWidget = nullptr;  // a node of the loaded tree
    bool backKeyRegistered = false;
};
