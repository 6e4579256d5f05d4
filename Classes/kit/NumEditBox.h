#pragma once
// An edit box that keeps only text matching its pattern (whole digits unless told otherwise): a
// change the pattern refuses leaves the text as it was. While the keyboard is up for it, the box
// rises so that it stands MARGIN points above the keyboard.
#include <memory>
#include <string>

#include "eng.h"

class NumEditBox : public eng::ui::EditBox {
public:
    static inline const std::string DEFAULT_PATTERN = "[0-9]*";
    static constexpr float MARGIN = 10;

    static NumEditBox* create(const eng::Size& size, const std::string& background);

    // False, with a log line, for an expression that is not one; the pattern before stays.
    bool setPattern(const std::string& expression);
    const std::string& getPattern() const { return pattern_; }
    // False also when matching gives up (an expression too costly for the text), with a log line.
    bool accepts(const std::string& text) const;

    // A box that takes the keyboard over from another rises as the keyboard stands.
    void openKeyboard() override;
    void keyboardWillShow(eng::KeyboardNotice& notice) override;
    void keyboardWillHide(eng::KeyboardNotice& notice) override;
    void keyboardDetached() override;  // another box took the keyboard: back to its place
    float getLift() const { return lift_; }

    NumEditBox();
    ~NumEditBox() override;

protected:
    void changeText(const std::string& text) override;

private:
    struct Filter;  // the compiled pattern, kept out of the header: <regex> is slow to compile
    std::string pattern_ = DEFAULT_PATTERN;
    std::unique_ptr<Filter> filter_;
    float lift_ = 0;  // how far the box stands above its own place
};
